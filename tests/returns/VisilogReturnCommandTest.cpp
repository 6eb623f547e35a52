/*
 * Drives the return-processing button of the main screen from click to stored rows. The fixture
 * stores the Visilog account in the company parameters, points the Visilog host at a sandbox
 * server configured with the same account, and installs an error handler that records each message
 * and how many import forms were open when it arrived. Each test scripts the sandbox answer and
 * the confirmation dialog, then clicks B_ProcessarRetorno. It then checks, right after the click,
 * the dialogs shown, the modal windows the ModalWatcher saw, the rows written and the register
 * query.
 */
#include "fixtures/ModalWatcher.h"
#include "fixtures/SandboxServer.h"
#include "fixtures/ScriptedDialogs.h"
#include "platform/db/Query.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"
#include "returns/ImportFixture.h"
#include "routing/visilog/widgets/ImportacaoVisilogRotas.h"
#include "screen/MainScreenFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QToolButton>

using namespace rot;
using namespace rot::test;

namespace {

// Warning expected when the answer holds no routes; expectMessage compares the text, so it must
// match the screen's message exactly.
const QString kSemRotas = QStringLiteral("Não foi Encontrada rotas Ativas nesse Período!");

// The main screen on company 1, layout Visilog, its account and the sandbox as the service.
class VisilogReturnCommand : public MainScreenFixture {
protected:
    VisilogReturnCommand()
    {
        // Links the session user to company 1, selects export layout 2 and stores the account; it
        // matches the sandbox account set below, so a changed password makes the service answer a
        // fault.
        db.exec("insert into orvex.usuario_empresa values (session_user, 1);"
                "update orvex_ven.parametros set layout_exportacao_dados = 2, usuario_ws_visilog = 'visilog.boamesa',"
                " senha_ws_visilog = 'segredo-1' where codigo_empresa = 1");
        // VisilogServiceTest shows the default endpoint takes its host from this variable, so this
        // sends the screen's requests to the sandbox.
        qputenv("ROTEIRIZACAO_VISILOG_HOST", sandbox.baseUrl().toUtf8());
        sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", "segredo-1"}, {"result", "T:[]"}});
        // formsAtError adds up the import forms alive at each error, so a total of 0 shows every
        // error arrived after the form was gone.
        ui::ErrorHandler::install([this](QObject *, const QString &message) {
            errors << message;
            formsAtError += screen->findChildren<TF_ImportacaoVisilogRotas *>().size();
        });
        showScreen(1);
        QApplication::processEvents();
    }
    // Removes the handler so the lambda holding this does not outlive the fixture.
    ~VisilogReturnCommand() override { ui::ErrorHandler::install({}); }

    // Presses the button as the user does: errors go through the event guard.
    void press(const nlohmann::json &routes)
    {
        // A string goes out as the raw answer text, prefix included; a JSON array goes as "routes"
        // for the sandbox to build the answer from.
        if (routes.is_string())
            sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", "segredo-1"}, {"result", routes}});
        else
            sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", "segredo-1"}, {"routes", routes}});
        // The click asks for a confirmation first; answering yes lets the run reach the service.
        dialogs.answerConfirm(true);
        screen->B_ProcessarRetorno()->click();
    }
    // The register list of processed returns that the screen shows.
    db::Query &registro() { return screen->query(QStringLiteral("qryRetorno")); }

    SandboxServer sandbox;
    ReturnRows rows{db};
    ScriptedDialogs dialogs;
    QStringList errors;
    int formsAtError = 0;
};

TEST_F(VisilogReturnCommand, AnEmptyAnswerWarnsAndImportsNothing)
{
    // Plain "[]", "T:[]" and "Tx[]" all reduce to "[]", since the service drops the first two
    // characters of any answer starting with 'T'; each must give the warning.
    for (const char *answer : {"[]", "T:[]", "Tx[]"}) {
        dialogs.expectMessage(ui::MessageKind::Warning, kSemRotas);
        ModalWatcher watcher;
        press(answer);
        // An empty answer opens no import form.
        EXPECT_TRUE(watcher.seen().isEmpty()) << answer;
        EXPECT_EQ(rows.count("orvex_ven.retorno_roteirizador"), 0) << answer;
    }
    EXPECT_TRUE(errors.isEmpty());
    // The period goes as displayed on the screen.
    const QByteArray body = sandbox.requests().back().body;
    // Checks the last request only; the dates go as the date edits display them, not converted.
    EXPECT_TRUE(body.contains("<dateI>" + screen->edtDataInicial()->text().toUtf8() + "</dateI>")) << body.toStdString();
    EXPECT_TRUE(body.contains("<dateF>" + screen->edtDataFinal()->text().toUtf8() + "</dateF>")) << body.toStdString();
}

// A wrong password and then a dropped connection each end in one recorded error. The second error
// must not contain the stored password, and no import form may still exist when either arrives.
TEST_F(VisilogReturnCommand, ServiceErrorsReachTheErrorScreenAfterTheFormIsReleased)
{
    // A refused account ends in a SOAP fault; then the connection drops.
    db.exec("update orvex_ven.parametros set senha_ws_visilog = 'errada' where codigo_empresa = 1");
    dialogs.answerConfirm(true);
    screen->B_ProcessarRetorno()->click();
    // Scripts the drop for the request made by the next click.
    sandbox.scriptNext({{"drop", true}});
    dialogs.answerConfirm(true);
    screen->B_ProcessarRetorno()->click();

    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], QStringLiteral("Usuário ou senha inválidos."));
    EXPECT_FALSE(errors[1].contains(QStringLiteral("errada")));
    EXPECT_EQ(formsAtError, 0);
    EXPECT_EQ(rows.count("orvex_ven.retorno_roteirizador"), 0);
}

// Two orders on one route; the plate "ABC 1234" with a space is accepted. Both orders get a
// sequencial_romaneio and the register shows one run named WSVisilog.txt.
TEST_F(VisilogReturnCommand, RoutesAreImportedAndTheRegisterListShowsThem)
{
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    ModalWatcher watcher;
    press(nlohmann::json::parse(R"([{"ROT_CODROTA":"R-1","ROT_PLACA":"ABC 1234","ROT_LISTPED":[
        {"PED_DOC":101,"PED_ROTA_SEQ":1,"PED_ROTA":11},{"PED_DOC":102,"PED_ROTA_SEQ":2,"PED_ROTA":11}]}])"));
    EXPECT_TRUE(watcher.seen().isEmpty());
    ASSERT_EQ(registro().recordCount(), 1);
    EXPECT_EQ(registro().value(0, QStringLiteral("NOME_ARQUIVO")).toText(), QStringLiteral("WSVisilog.txt"));
    EXPECT_EQ(rows.count("orvex_ven.pedido", "sequencial_romaneio is not null"), 2);
    EXPECT_TRUE(errors.isEmpty());
}

// Order 201 belongs to another company, and route R-2 has no plate, so the run reports both in the
// import form shown modally while order 101 still gets imported.
TEST_F(VisilogReturnCommand, InconsistenciesAreListedInTheFormShownModally)
{
    dialogs.expectMessage(ui::MessageKind::Error, kInconsistente);
    QStringList shown;
    ModalWatcher watcher;
    // Runs when the modal form appears and copies each visible grid row as its visible cells
    // joined with '|'.
    watcher.then([&](QWidget *modal) {
        auto *form = qobject_cast<TF_ImportacaoVisilogRotas *>(modal);
        ASSERT_NE(form, nullptr);
        // Handles pending events before the grid is read.
        QApplication::processEvents();
        ui::DataGrid &grid = form->cxGridPendentes();
        for (int i = 0; i < grid.visibleRowCount(); ++i) {
            QStringList cells;
            for (int column : grid.visibleColumns())
                cells << grid.cellText(i, column);
            shown << cells.join(QLatin1Char('|'));
        }
    });
    press(nlohmann::json::parse(R"([{"ROT_CODROTA":"R-1","ROT_PLACA":"ABC1234","ROT_LISTPED":[
        {"PED_DOC":201,"PED_ROTA_SEQ":1,"PED_ROTA":11},{"PED_DOC":101,"PED_ROTA_SEQ":2,"PED_ROTA":11}]},
        {"ROT_CODROTA":"R-2","ROT_PLACA":""}])"));
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Importação de Rotas Visilog")});
    // Ordered by order number: the route without plate (order 0) first.
    EXPECT_EQ(shown, QStringList({QStringLiteral("0||Placa não Cadastrada para a Rota: R-2"),
                                  QStringLiteral("201|ABC1234|O pedido não é da empresa selecionada.")}));
    // The valid order is kept and the register list shows the run.
    EXPECT_EQ(registro().recordCount(), 1);
    EXPECT_EQ(rows.count("orvex_ven.pedido", "sequencial_pedido = 101 and sequencial_romaneio is not null"), 1);
    // Once the run ends no import form is left under the screen.
    EXPECT_TRUE(screen->findChildren<TF_ImportacaoVisilogRotas *>().isEmpty());
}

} // namespace
