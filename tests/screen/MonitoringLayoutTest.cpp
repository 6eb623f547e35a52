// The main screen on the trip-monitoring layout: its commands run through the
// monitoring screen against the sandbox platform, shown modally with their log.
#include "fixtures/ModalWatcher.h"
#include "fixtures/ScriptedDialogs.h"
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "monitoring/widgets/IntegrationConsoleScreen.h"
#include "platform/widgets/grid/DataGrid.h"
#include "monitoring/MonitoringFixture.h"
#include "platform/db/Query.h"
#include "screen/MainScreenFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

namespace rot::test {
namespace {

// Adds a company configured for the monitoring platform on the sandbox, with its stored token
// cleared, the session user's access to company 1, trucks and a sandbox serving that platform's
// calls. The watcher hands each modal form to a callback, which tests may replace.
class MonitoringLayout : public MainScreenFixture {
protected:
    MonitoringLayout()
    {
        configureRavexCompany(db, sandbox, kPassword);
        db.exec("update orvex_mat.integracao_api set token = null;"
                "insert into orvex.usuario_empresa values (session_user, 1)");
        insertTrucks(db);
        serveRavex(sandbox, kPassword);
        // The monitoring form is modal once its command ended: read its log then.
        watcher.then([this](QWidget *modal) {
            // ASSERT_NE inside the lambda returns only from the lambda. A modal of another type
            // therefore leaves logShown empty and panelsShown true, and the test's own
            // expectations on them fail.
            auto *form = qobject_cast<TF_IntegracaoMonitoramentoViagens *>(modal);
            ASSERT_NE(form, nullptr);
            logShown = form->memoRetorno()->toPlainText();
            panelsShown = form->pnlRomaneio()->isVisible() || form->pnlOperacoes()->isVisible();
        });
    }

    // The password given to the company and the sandbox; tests check that it never shows up in the
    // log the form displays.
    static inline const QString kPassword = QStringLiteral("s3cr&t pass");
    SandboxServer sandbox;
    OrderRows rows{db};
    ScriptedDialogs dialogs;
    ModalWatcher watcher;
    QString logShown;
    // Starts true, so a test sees false only when the callback ran and found both panels hidden.
    bool panelsShown = true;
};

TEST_F(MonitoringLayout, EnviaCargaSendsEachTickedVehicleAndShowsTheLog)
{
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
    s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tbCargaInicial")));
    s.pgCargaInicial()->setCurrentWidget(s.page(QStringLiteral("tbVeiculos")));
    // Events are processed so that the tab changes take effect before the vehicle query is read.
    QApplication::processEvents();
    db::Query &veiculos = s.query(QStringLiteral("qryVeiculos"));
    ASSERT_EQ(veiculos.recordCount(), 2);
    // Only the second vehicle is ticked; the first must stay unsent.
    veiculos.setValue(1, veiculos.requireField(QStringLiteral("SELECIONADO")), 1);
    dialogs.answerConfirm(true);
    s.btnCargaVeiculosClick();

    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Integração Monitoramento de Viagens")});
    EXPECT_FALSE(panelsShown);
    EXPECT_FALSE(logShown.isEmpty());
    EXPECT_FALSE(logShown.contains(kPassword));
    // string_agg over the equipment holding a platform id yields just "2", so only the ticked
    // vehicle was sent.
    EXPECT_EQ(db.scalar("select string_agg(codigo_equipamento::text, ',') from orvex_fro.equipamento"
                        " where id_integracao_ravex is not null"),
              QStringLiteral("2"));
    // Reopened: no tick is left, and the sent vehicle shows its platform id.
    EXPECT_EQ(veiculos.value(1, QStringLiteral("SELECIONADO")).toInt(), 0);
    EXPECT_FALSE(veiculos.value(1, QStringLiteral("ID_INTEGRACAO_RAVEX")).toText().isEmpty());
}

// "Enviar" sends the ticked orders of "Pendentes" in the order shown, each named
// in the one log; the row under the cursor goes only when ticked.
TEST_F(MonitoringLayout, EnviarSendsTheTickedOrdersNotTheRowUnderTheCursor)
{
    // A fixed clock and platform ids on client types, clients and products, so the selected orders
    // can be built into requests.
    db.exec(QStringLiteral("CALL orvex.fixa_sysdate('2024-03-15 14:20:00');"
                           "update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"
                           "update orvex_fin.cliente set id_integracao_ravex = 'C';"
                           "update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto"));
    // Four pending orders, each with one item, become rows 0 to 3 of "Q_Pedidos" in number order.
    for (int pedido : {122, 123, 137, 138}) {
        rows.pedido(pedido);
        rows.item(pedido);
    }
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
    s.B_LocalizarClick();
    QApplication::processEvents();
    db::Query &pendentes = s.query(QStringLiteral("Q_Pedidos"));
    ASSERT_EQ(pendentes.recordCount(), 4);
    const int tick = pendentes.requireField(QStringLiteral("SELECIONADO"));
    pendentes.setValue(0, tick, 1); // 122
    pendentes.setValue(3, tick, 1); // 138
    // first, next, next leaves the cursor on row 2, order 137, which is not ticked.
    pendentes.first();
    pendentes.next();
    pendentes.next(); // the cursor on 137
    s.B_GerarClick();
    QApplication::processEvents();

    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Integração Monitoramento de Viagens")});
    // The "\n" after each number keeps "Pedido 122" from also matching a longer number.
    const qsizetype first = logShown.indexOf(QStringLiteral("Pedido 122\n"));
    EXPECT_GE(first, 0) << logShown.toStdString();
    EXPECT_GT(logShown.indexOf(QStringLiteral("Pedido 138\n")), first) << logShown.toStdString();
    EXPECT_FALSE(logShown.contains(QStringLiteral("Pedido 137"))) << logShown.toStdString();
    QStringList sent;
    for (const RecordedRequest &r : sandbox.requests())
        if (r.method == QLatin1String("POST") && r.path == QLatin1String("/ravex/api/pedido"))
            sent << QString::fromUtf8(r.body).section(u'"', 3, 3);
    EXPECT_EQ(sent, (QStringList{QStringLiteral("122"), QStringLiteral("138")}));
    // Integration rows exist only for the two sent orders.
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido::text, ',' order by 1) from orvex_ven.pedido_integracao"),
              QStringLiteral("122,138"));
}

TEST_F(MonitoringLayout, EnviarWithNothingTickedSaysSoAndSendsNothing)
{
    rows.pedido(122);
    rows.item(122);
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
    s.B_LocalizarClick();
    // With nothing ticked the click must end at this warning, before any modal opens.
    dialogs.expectMessage(ui::MessageKind::Warning, QStringLiteral("Nenhum pedido selecionado."));
    s.B_GerarClick();
    QApplication::processEvents();
    EXPECT_TRUE(watcher.seen().isEmpty());
    // Requests to other paths are tolerated; only calls under the api path count as a send.
    for (const RecordedRequest &r : sandbox.requests())
        EXPECT_FALSE(r.path.startsWith(QLatin1String("/ravex/api/"))) << r.path.toStdString();
    EXPECT_EQ(db.scalar("select count(*) from orvex_ven.pedido_integracao"), QStringLiteral("0"));
}

TEST_F(MonitoringLayout, ProcessarRetornoImportsThePlatformsRoutesAndRefreshesTheLists)
{
    rows.pedido(101);
    // The route import pointer is set to one day ago in dd/MM/yyyy HH:mm:ss form, so the import
    // asks for routes from then on.
    db.exec(QStringLiteral("update orvex_mat.integracao_recurso set ponteiro_integracao = '%1'"
                           " where nome_recurso = 'obterRotas'")
                .arg(QDateTime::currentDateTime().addDays(-1).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
    // Serving again replaces the platform's answers with one holding route R7 with order 101.
    serveRavex(sandbox, kPassword, routeR7WithOrder101());
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
    s.B_LocalizarClick();
    QApplication::processEvents();
    // The register list starts empty, so the count of one below can only come from the search run
    // after the import.
    ASSERT_EQ(s.query(QStringLiteral("qryRetorno")).recordCount(), 0);
    dialogs.answerConfirm(true);
    s.B_ProcessarRetorno()->click();
    QApplication::processEvents();

    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Integração Monitoramento de Viagens")});
    // The imported route is joined to the order it now carries.
    EXPECT_EQ(db.scalar("select r.id_integracao_ravex || ':' || p.sequencial_pedido from orvex_ven.romaneio r"
                        " join orvex_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio"),
              QStringLiteral("R7:101"));
    // The search ran again: the register list shows the route's return.
    EXPECT_EQ(s.query(QStringLiteral("qryRetorno")).recordCount(), 1);
}

// A send that fails is counted in the status line at the next search; a
// click opens the console on the rows that need attention, the failure shown.
TEST_F(MonitoringLayout, AFailedSendIsCountedInTheStatusLineAndOpensTheConsoleOnIt)
{
    db.exec(QStringLiteral("CALL orvex.fixa_sysdate('2024-03-15 14:20:00');"
                           "update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"
                           "update orvex_fin.cliente set id_integracao_ravex = 'C';"
                           "update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto"));
    rows.pedido(122);
    rows.item(122);
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
    s.B_LocalizarClick();
    QApplication::processEvents();
    // With no failed send the pending-count label stays hidden.
    EXPECT_TRUE(s.lblIntegracoesPendentes()->isHidden());

    db::Query &pendentes = s.query(QStringLiteral("Q_Pedidos"));
    pendentes.setValue(0, pendentes.requireField(QStringLiteral("SELECIONADO")), 1);
    // Only the next request on the order path is answered with status 400 and a JSON failure body.
    sandbox.scriptNext({{"path", "/ravex/api/pedido"}, {"status", 400}, {"body", R"({"success":false,"message":"sem rota"})"},
                        {"content_type", "application/json"}});
    s.B_GerarClick();
    // The second search recounts the pending integrations and shows the label.
    s.B_LocalizarClick();
    QApplication::processEvents();
    EXPECT_FALSE(s.lblIntegracoesPendentes()->isHidden());
    EXPECT_EQ(s.lblIntegracoesPendentes()->text(), "1 integração pendente");

    QString shownRow;
    QString answerShown;
    bool pendingOnly = false;
    // Replaces the form callback: the monitoring form already went through it during B_GerarClick,
    // so this one sees the console opened by the label.
    watcher.then([&](QWidget *modal) {
        auto *console = qobject_cast<IntegrationConsoleScreen *>(modal);
        ASSERT_NE(console, nullptr);
        QApplication::processEvents();
        pendingOnly = console->pendingOnly()->isChecked();
        // With "pending only" checked the failed send is the one visible row.
        ASSERT_EQ(console->logGrid()->visibleRowCount(), 1);
        shownRow = console->logGrid()->cellText(0, console->logGrid()->columnIndex(QStringLiteral("colIDENTIFICADOR")));
        answerShown = console->answerText()->toPlainText();
    });
    s.lblIntegracoesPendentes()->click();
    QApplication::processEvents();

    EXPECT_EQ(watcher.seen(), (QStringList{"Integração Monitoramento de Viagens", "Console de Integração"}));
    EXPECT_TRUE(pendingOnly);
    EXPECT_EQ(shownRow, "Envio de Pedido Pendente INCLUSÃO");
    // The console shows the platform's answer re-indented with two spaces per level.
    EXPECT_EQ(answerShown, "{\n  \"success\": false,\n  \"message\": \"sem rota\"\n}");
}

} // namespace
} // namespace rot::test
