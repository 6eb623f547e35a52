/*
 * Drives the route-return screen TF_IntegracaoPedidosRoteirizacao through its buttons. Each test
 * sets the export layout of company 1 in orvex_ven.parametros, shows the screen, then clicks
 * B_ProcessarRetornoClick, btnExcluirRotaClick or btnDetalhesRotaClick. ScriptedDialogs supplies
 * the Yes/No answers and file paths, and its lists are read back to check what was asked, while
 * ReturnRows counts what the tables hold afterwards. Modal forms opened by a click are inspected
 * inside ModalWatcher callbacks, which read their grids and may click their buttons. The screen's
 * qryRetorno query is read back as the register list.
 */
#include "fixtures/ModalWatcher.h"
#include "fixtures/ScriptedDialogs.h"
#include "platform/db/Query.h"
#include "platform/widgets/grid/DataGrid.h"
#include "returns/ImportFixture.h"
#include "returns/widgets/ImportacaoRotas.h"
#include "returns/widgets/RoteirizadosDetalhes.h"
#include "screen/MainScreenFixture.h"
#include "screen/widgets/ProgressPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace rot;
using namespace rot::test;

namespace {

// The confirmation text the process button asks. Tests compare the recorded confirmations against
// it, so a change in the screen's wording must be made here as well.
const QString kConfirma = QStringLiteral("Deseja Confirmar o Processo de Retorno?");

// The main screen on company 1 with the return rows.
class ReturnCommand : public MainScreenFixture {
protected:
    // Runs before any test body, so every screen shown afterwards already finds session_user
    // linked to company 1 in orvex.usuario_empresa.
    ReturnCommand() { db.exec("insert into orvex.usuario_empresa values (session_user, 1)"); }

    // Sets layout_exportacao_dados of company 1, shows the screen on company 1 and returns it.
    // extra is pasted right after the layout value inside the SET list, so it must begin with a
    // comma, as in the monitoring test: layout 3 with extra ', utiliza_monitoramento_viagem = 1'
    // gives 'set layout_exportacao_dados = 3 , utiliza_monitoramento_viagem = 1'.
    TF_IntegracaoPedidosRoteirizacao &screenOnLayout(int layout, const QString &extra = {})
    {
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = %1 %2 where codigo_empresa = 1")
                    .arg(layout).arg(extra));
        auto &s = showScreen(1);
        // Lets queued events of the freshly shown screen run before the test clicks anything.
        QApplication::processEvents();
        return s;
    }
    // Copies the named sample into the temporary folder under the same name and returns its path.
    // The name matters because the register keeps it as NOME_ARQUIVO.
    QString sample(const QString &name)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(sampleFile(name));
        return path;
    }
    // Answers the question and the file dialog, then expects the importer's message.
    void process(TF_IntegracaoPedidosRoteirizacao &s, const QString &file, ui::MessageKind kind, const QString &message)
    {
        // The answers and the expected message are set before the click, because
        // B_ProcessarRetornoClick is the call that asks the question, requests the file and shows
        // the message.
        dialogs.answerConfirm(true);
        dialogs.answerFile(file);
        dialogs.expectMessage(kind, message);
        s.B_ProcessarRetornoClick();
    }
    // The register list the screen shows. Tests read its record count and fields to see what an
    // import or an undo left behind.
    db::Query &registro() { return screen->query(QStringLiteral("qryRetorno")); }

    // Built on the fixture's database member, so the order, vehicle and expense rows exist before
    // the constructor body adds the company link.
    ReturnRows rows{db};
    ScriptedDialogs dialogs;
    // Holds the sample and hand-written files, which are removed together with the fixture.
    QTemporaryDir folder;
};

// Layout 5 reads a text file. The file dialog is asked once with the .txt filter, one register row
// appears, the sample yields three loads, and the progress panel is hidden once the import ends.
TEST_F(ReturnCommand, RoadnetFileIsImportedAndTheRegisterListShowsIt)
{
    auto &s = screenOnLayout(5);
    process(s, sample(QStringLiteral("roadnet_two_routes.txt")), ui::MessageKind::Information, kSucesso);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests().front().filter, QStringLiteral("Arquivos de Texto (*.txt)|*.TXT"));
    EXPECT_EQ(dialogs.confirmations(), QStringList{kConfirma});
    ASSERT_EQ(registro().recordCount(), 1);
    EXPECT_EQ(registro().value(0, QStringLiteral("NOME_ARQUIVO")).toText(), QStringLiteral("roadnet_two_routes.txt"));
    EXPECT_EQ(rows.count("orvex_ven.romaneio"), 3);
    EXPECT_FALSE(s.pnlProgressBar().isVisible());
}

// Three clicks. No stops before any file request. Yes with an empty path imports nothing and
// leaves the register query unopened. Layout 1 then ends without any message.
TEST_F(ReturnCommand, NoAnswerGenericLayoutOrCancelledFileEndQuietly)
{
    auto &s = screenOnLayout(5);
    dialogs.answerConfirm(false);
    s.B_ProcessarRetornoClick();
    EXPECT_TRUE(dialogs.fileRequests().empty());

    // Cancelling the file dialog neither imports nor refreshes the list.
    dialogs.answerConfirm(true);
    dialogs.answerFile(QString());
    s.B_ProcessarRetornoClick();
    EXPECT_FALSE(registro().isOpen());
    EXPECT_EQ(rows.count("orvex_ven.retorno_roteirizador"), 0);

    db.exec("update orvex_ven.parametros set layout_exportacao_dados = 1");
    // Re-runs the company choice with the same index after the parameter update, so the next click
    // works on layout 1.
    s.empresaEscolhida(s.cmbEmpresa()->currentIndex());
    dialogs.answerConfirm(true);
    s.B_ProcessarRetornoClick();
    // Only one file request is recorded across all three clicks, and layout 1 shows no message.
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_TRUE(dialogs.messages().empty());
}

// The company check comes after the question. With the combo index at -1 the Yes answer is still
// asked for, then the message shows and no file is requested.
TEST_F(ReturnCommand, WithoutACompanyTheMessageComesAfterTheQuestion)
{
    auto &s = screenOnLayout(3);
    s.cmbEmpresa()->setCurrentIndex(-1);
    dialogs.answerConfirm(true);
    dialogs.expectMessage(ui::MessageKind::Information,
                          QStringLiteral("Atenção! Selecione a empresa que deseja fazer a importação."));
    s.B_ProcessarRetornoClick();
    EXPECT_EQ(dialogs.confirmations(), QStringList{kConfirma});
    EXPECT_TRUE(dialogs.fileRequests().empty());
}

// Each of two hand-written lines hits one refusal: one has an unknown plate, the other names order
// 201, which ReturnRows gives to company 2. The importer form opens as a modal listing both rows,
// its grid is exported to an .xlsx file, and the register stays empty.
TEST_F(ReturnCommand, InconsistenciesShowTheImporterFormWithItsListAndExport)
{
    auto &s = screenOnLayout(5);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("rotas.txt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // A header line, then two stop lines of eight ';'-terminated fields with CR LF endings.
        file.write("H\r\nZZZ-0000;1;1;2024-03-15;101;1;0;0;\r\nABC-1234;1;1;2024-03-15;201;2;0;0;\r\n");
    }
    const QString planilha = QDir(folder.path()).filePath(QStringLiteral("inconsistencias.xlsx"));
    QStringList shown;
    ModalWatcher watcher;
    // Runs with the modal form. It reads every visible grid row as columns 0|1|2, then exports the
    // grid while the form is still open.
    watcher.then([&](QWidget *modal) {
        auto *form = qobject_cast<TF_ImportacaoRotas *>(modal);
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        ui::DataGrid &grid = form->cxGridPendentes();
        for (int row = 0; row < grid.visibleRowCount(); ++row)
            shown << QStringLiteral("%1|%2|%3").arg(grid.cellText(row, 0), grid.cellText(row, 1), grid.cellText(row, 2));
        // The export's file answer and message are set inside the callback, so they follow the
        // answers the import itself has already used.
        dialogs.answerFile(planilha);
        dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Exportação do grid concluída."));
        form->btnExportarExcel()->click();
    });
    process(s, path, ui::MessageKind::Error, kInconsistente);
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Importação Roadnet Inconsistências")});
    // The vehicle row lists order 0, although its line named order 101.
    EXPECT_EQ(shown, QStringList({QStringLiteral("0|ZZZ-0000|Veículo não cadastrado."),
                                  QStringLiteral("201|ABC-1234|O pedido não é da empresa selecionada.")}));
    EXPECT_TRUE(QFile::exists(planilha));
    EXPECT_EQ(registro().recordCount(), 0);
}

// Layout 3 with utiliza_monitoramento_viagem = 1 and layout_integracao 'P' reads the monitoring
// file. Turning monitoring off switches the same company to the plain layout, which refuses the
// second file and writes no toll expense items.
TEST_F(ReturnCommand, PathFindUsesTheTripMonitoringLayoutAndTheTollTypeOfTheParameters)
{
    // Gives company 1 a cgc that matches entidade 50, which supplier 7 points to, and sets the
    // trip category, all before the screen reads the parameters.
    db.exec("update orvex_fis.empresa set cgc = '11.222.333/0001-81' where codigo_empresa = 1;"
            "insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj) values (50, 'EMPRESA 1', '11.222.333/0001-81');"
            "insert into orvex_mat.fornecedor (codigo_fornecedor, id_entidade) values (7, 50);"
            "update orvex_ven.parametros set id_categoria_viagem = 3");
    auto &s = screenOnLayout(3, QStringLiteral(", utiliza_monitoramento_viagem = 1, layout_integracao = 'P',"
                                               " id_tipo_despesa_pedagio = 10"));
    // The monitoring file carries its stops in the monitoring columns: the plain layout could not read them.
    process(s, sample(QStringLiteral("pathfind_monitoring.txt")), ui::MessageKind::Information, kSucesso);
    // All three orders of the monitoring file get the route id the file carries.
    EXPECT_EQ(rows.count("orvex_ven.pedido", "rota_monitoramento_id = '5f3a9c01-route'"), 3);

    db.exec("update orvex_ven.parametros set utiliza_monitoramento_viagem = 0");
    // Re-applies the company so the next click reads the parameters without monitoring.
    s.empresaEscolhida(s.cmbEmpresa()->currentIndex());
    ModalWatcher watcher;
    process(s, sample(QStringLiteral("pathfind_routes.txt")), ui::MessageKind::Error, kInconsistente);
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Importação Pathfind Inconsistências")});
    // The same orders come back: the plain layout read them and found them on the loads just made.
    EXPECT_EQ(rows.count("orvex_fro.item_lancamento_despesa"), 0);
}

// Imports two files, four loads in all: the sample's three, plus one for order 105. Row 1 of
// cxGridRota is the second import, whose single load has the highest sequencial_romaneio and is
// marked expedido, so its undo is refused. Row 0, the first import, is undone, leaving one
// register row, one load and order 105 tied to it.
TEST_F(ReturnCommand, UndoReportsWhetherTheRouteWasUndone)
{
    auto &s = screenOnLayout(5);
    process(s, sample(QStringLiteral("roadnet_two_routes.txt")), ui::MessageKind::Information, kSucesso);
    // The lambda writes the one-stop file and returns its path. The QFile is closed when the
    // lambda returns, before process hands the path to the screen.
    process(s, [&] {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("segunda.txt")));
        file.open(QIODevice::WriteOnly);
        file.write("H\r\nABC-1234;1;1;2024-03-15;105;1;0;0;\r\n");
        return file.fileName();
    }(), ui::MessageKind::Information, kSucesso);
    ASSERT_EQ(registro().recordCount(), 2);
    ui::DataGrid &lista = s.grid(QStringLiteral("cxGridRota"));

    // The second route's load went out already: the procedure refuses.
    db.exec("update orvex_ven.romaneio set expedido = 1 where sequencial_romaneio = (select max(sequencial_romaneio)"
            " from orvex_ven.romaneio)");
    lista.focusRow(1);
    dialogs.answerConfirm(true);
    dialogs.expectMessage(ui::MessageKind::Information,
                          QStringLiteral("A rota não pode ser desfeita, verifique o motivo no campo inconsistências."));
    // The refusal still asks the question first, with the screen's caption as its title.
    s.btnExcluirRotaClick();
    EXPECT_EQ(dialogs.confirmations().last(), QStringLiteral("Deseja desfazer a rota importada pelo sistema?"));
    EXPECT_EQ(dialogs.confirmationTitles().last(), s.windowTitle());

    lista.focusRow(0);
    dialogs.answerConfirm(true);
    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Processo desfazer rota concluído."));
    s.btnExcluirRotaClick();
    // Both outcomes carry the screen's caption, as the question did.
    EXPECT_EQ(dialogs.messageTitles().mid(dialogs.messageTitles().size() - 2),
              (QStringList{s.windowTitle(), s.windowTitle()}));
    // Three plus one loads, minus the three undone, leave one load. Only order 105 remains on a
    // load.
    EXPECT_EQ(registro().recordCount(), 1);
    EXPECT_EQ(rows.count("orvex_ven.romaneio"), 1);
    EXPECT_EQ(rows.count("orvex_ven.pedido", "sequencial_romaneio is not null"), 1);

    // Answering No leaves it.
    dialogs.answerConfirm(false);
    s.btnExcluirRotaClick();
    EXPECT_EQ(registro().recordCount(), 1);
}

// Inserts a register row directly, with no file behind it, and lists it with B_LocalizarClick. On
// layout 4 the undo answers with its refusal message and the row stays.
TEST_F(ReturnCommand, UndoIsRefusedOnTheTripMonitoringLayout)
{
    db.exec("insert into orvex_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, situacao)"
            " values (900, 1, orvex.sysdate(), 'F')");
    auto &s = screenOnLayout(4);
    s.B_LocalizarClick();
    s.grid(QStringLiteral("cxGridRota")).focusRow(0);
    dialogs.answerConfirm(true);
    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Processo desfazer rota Ravex não permitido."));
    s.btnExcluirRotaClick();
    EXPECT_EQ(rows.count("orvex_ven.retorno_roteirizador"), 1);
}

// Opens the details of the first register row as a modal. The label names the register id, the
// master grid holds the import's three loads with the integration id column hidden, and the detail
// grid follows the focused load.
TEST_F(ReturnCommand, DetailsListTheLoadsOfTheRowAndTheOrdersOfTheLoadInFocus)
{
    auto &s = screenOnLayout(5);
    process(s, sample(QStringLiteral("roadnet_two_routes.txt")), ui::MessageKind::Information, kSucesso);
    s.grid(QStringLiteral("cxGridRota")).focusRow(0);
    const QString id = registro().value(0, QStringLiteral("ID_RETORNO_ROTEIRIZADOR")).toText();
    QString label;
    // Start values are the opposite of the expected ones, so a callback that never runs fails the
    // checks.
    int loads = -1;
    QStringList firstLoad, secondLoad;
    bool ravexShown = true;
    ModalWatcher watcher;
    watcher.then([&](QWidget *modal) {
        auto *details = qobject_cast<TF_RoteirizadosDetalhes *>(modal);
        ASSERT_NE(details, nullptr);
        QApplication::processEvents();
        label = details->lblRetorno()->text();
        ui::DataGrid &master = details->cxGridRomaneios();
        ui::DataGrid &detail = details->cxGridPedidos();
        loads = master.visibleRowCount();
        ravexShown = master.column(master.columnIndex(QStringLiteral("cxGridRomaneiosID_INTEGRACAO_RAVEX"))).visible;
        // Reads every visible detail row as column 0, a colon, then column 5. It is called once
        // per focused load.
        const auto orders = [&detail] {
            QStringList list;
            for (int row = 0; row < detail.visibleRowCount(); ++row)
                list << detail.cellText(row, 0) + QLatin1Char(':') + detail.cellText(row, 5);
            return list;
        };
        firstLoad = orders();
        master.focusRow(1);
        // Lets the detail grid refill for the newly focused load before it is read again.
        QApplication::processEvents();
        secondLoad = orders();
    });
    s.btnDetalhesRotaClick();
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Pedidos Detalhes")});
    EXPECT_EQ(label, QStringLiteral("Retorno: ") + id);
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(ravexShown);
    // The first load holds orders 101 and 102; the second holds 103.
    EXPECT_EQ(firstLoad, QStringList({QStringLiteral("101:2"), QStringLiteral("102:1")}));
    EXPECT_EQ(secondLoad, QStringList({QStringLiteral("103:1")}));
}

} // namespace
