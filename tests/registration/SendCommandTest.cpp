// The main screen's send command on a real database with the sandbox as the
// NF-e middleware and the trip-monitoring platform: the SEFAZ check before the
// export of the pending orders, the re-send, the monitoring send, the pages
// that send nothing, and an error reaching the error screen.
#include "fixtures/ModalWatcher.h"
#include "fixtures/SandboxServer.h"
#include "fixtures/ScriptedDialogs.h"
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "platform/db/Query.h"
#include "platform/ui/EventGuard.h"
#include "registration/widgets/ConsultaClienteSefazMultiSelecao.h"
#include "screen/MainScreenFixture.h"
#include "screen/OrderRows.h"
#include "screen/widgets/ProgressPanel.h"

#include <QApplication>
#include <QDir>
#include <QTextEdit>
#include <QToolButton>

namespace rot::test {
namespace {

using registration::TF_ConsultaClienteSefazMultiSelecao;
using ui::MessageKind;

// The information message a successful export shows; only tests that expect files to be written
// register it with the scripted dialogs.
const QString kGerados = QStringLiteral("Arquivos gerados com sucesso!");
// Title of the SEFAZ check form, which a pending send with a checkable order opens as its first
// modal.
const QString kCheckTitle = QStringLiteral("Consulta Cliente Sefaz");

// Company 1 with its NF-e middleware on the sandbox; client 1 is enabled at
// SEFAZ, client 3 is not. Orders 10 and 12 are client 3's, order 11 client 1's.
class SendCommandTest : public MainScreenFixture {
protected:
    // Builds the shared scene for every send test: a known date, company 1 reachable by the
    // session user, and the NF-e middleware on the sandbox.
    SendCommandTest()
    {
        // Fixing sysdate makes exported file names predictable, as the re-send test's expected
        // names show, and the sandbox port is only known at run time, hence the arg.
        db.exec(QStringLiteral(
                    "CALL orvex.fixa_sysdate('2024-03-15 14:20:00');"
                    "insert into orvex.usuario_empresa values (session_user, 1);"
                    "insert into orvex_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
                    " edoc_senha) values (1, '127.0.0.1', '%1', 'GRUPO1', 'edoc', 'x')")
                    .arg(sandbox.port()));
        rows.cliente(3, {{"cgc", "'98.765.432/0001-98'"}});
        // The blocked list holds client 3's CNPJ with its punctuation stripped, so only orders of
        // client 3 come back blocked from the check.
        sandbox.configure("nfe", {{"blocked", {"98765432000198"}}});
        // Each order gets one item of 3 units at 2.5, so none is empty; a check of all three
        // should block 10 and 12 and pass 11.
        for (int pedido : {10, 11, 12}) {
            rows.pedido(pedido, {{"codigo_cliente", pedido == 11 ? "1" : "3"}});
            rows.item(pedido, {{"quantidade", "3"}, {"valor_unitario", "2.5"}});
        }
        // Besides the message, records how many SEFAZ check forms still exist and whether the
        // progress panel is up at that moment. A test can then tell what was torn down before the
        // error screen.
        ui::ErrorHandler::install([this](QObject *, const QString &message) {
            errors << message;
            formsAtError += int(screen->findChildren<TF_ConsultaClienteSefazMultiSelecao *>().size());
            progressAtError = screen->pnlProgressBar().isVisible();
        });
    }
    // Clears the handler so nothing later reaches this fixture's captured this after it is
    // destroyed.
    ~SendCommandTest() override { ui::ErrorHandler::install({}); }

    // Points the export at the test's temporary folder with the given layout, then opens the
    // screen for company 1 and searches. Processing events lets the search settle before the test
    // ticks rows.
    TF_IntegracaoPedidosRoteirizacao &searched(int layout)
    {
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = %1,"
                               " caminho_gravacao_arquivo_exp = '%2' where codigo_empresa = 1")
                    .arg(layout)
                    .arg(exportDir.path()));
        showScreen(1).B_LocalizarClick();
        QApplication::processEvents();
        return *screen;
    }
    // "order" per row, with a '*' when ticked.
    QStringList listed(const char *list)
    {
        QStringList numbers;
        const db::Query &q = screen->query(QLatin1String(list));
        // For example, orders 10 and 12 with only 12 ticked give "10", "12*".
        for (int row = 0; row < q.recordCount(); ++row)
            numbers << q.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toText()
                           + (q.value(row, QStringLiteral("SELECIONADO")).toInt() == 1 ? QStringLiteral("*") : QString());
        return numbers;
    }
    // Presses the button as the user does: errors go through the event guard.
    void press()
    {
        screen->B_Gerar()->click();
        // Lets the work the click posts run before the assertions read the screen.
        QApplication::processEvents();
    }
    // Names only, sorted, so assertions can compare exact lists.
    QStringList files() const { return QDir(exportDir.path()).entryList(QDir::Files, QDir::Name); }
    QString sintegra()
    {
        // Each order number followed by its situacao_sintegra, or '-' when null, in order. For
        // example, "10B,11H,12B" after a check that blocks 10 and 12 and passes 11.
        return db.scalar("select string_agg(sequencial_pedido || coalesce(situacao_sintegra, '-'), ',' order by sequencial_pedido)"
                         " from orvex_ven.pedido");
    }
    QString sent()
    {
        // The tests expect "" when no order has an integration row.
        return db.scalar("select string_agg(sequencial_pedido::text, ',' order by sequencial_pedido) from orvex_ven.pedido_integracao");
    }

    OrderRows rows{db};
    SandboxServer sandbox;
    ScriptedDialogs dialogs;
    QTemporaryDir exportDir;
    QStringList errors;
    int formsAtError = 0;
    // Starts true, so an EXPECT_FALSE on it passes only if the handler actually ran and saw the
    // panel hidden.
    bool progressAtError = true;
};

// The file layouts of the demo companies: Roadnet and PathFind.
class PendingSendTest : public SendCommandTest, public testing::WithParamInterface<int> {};

// All three ticked and confirmed: the check marks 10 and 12 B and 11 H, and writes two
// block-history rows. Only 11 is exported and recorded as sent, after which the pending list is
// empty and the blocked orders sit on the inconsistent page.
TEST_P(PendingSendTest, ChecksTheClientsThenExportsOnlyTheOrdersStillTicked)
{
    searched(GetParam());
    tick("Q_Pedidos", {10, 11, 12});
    ModalWatcher watcher;
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, kGerados);
    press();

    EXPECT_EQ(watcher.seen().value(0), kCheckTitle);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(sintegra(), "10B,11H,12B");
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.historico_bloqueio_cliente"), "2");
    EXPECT_EQ(sent(), "11");
    EXPECT_FALSE(files().isEmpty());
    // Sent and blocked orders have left the pending list; the blocked ones are inconsistent.
    EXPECT_EQ(listed("Q_Pedidos"), QStringList());
    showPage("tabPedidosInconsistente");
    EXPECT_EQ(listed("Q_PedidosInconsistente"), (QStringList{"10", "12"}));
    EXPECT_TRUE(screen->findChildren<TF_ConsultaClienteSefazMultiSelecao *>().isEmpty()) << "released after the send";
    EXPECT_FALSE(screen->pnlProgressBar().isVisible());
}

// Runs the pending send once for layout 5 and once for layout 3.
INSTANTIATE_TEST_SUITE_P(FileLayouts, PendingSendTest, testing::Values(5, 3));

// No category asks for the SEFAZ check, so no form opens, no occurrence is logged and
// situacao_sintegra stays null; both ticked orders are sent and 12 stays pending.
TEST_F(SendCommandTest, WithoutAnOrderToCheckTheExportRunsAlone)
{
    db.exec("update orvex_ven.categoria_pedido set consulta_sit_cliente_sefaz = null");
    searched(5);
    tick("Q_Pedidos", {10, 11});
    ModalWatcher watcher;
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, kGerados);
    press();

    EXPECT_TRUE(watcher.seen().isEmpty()) << watcher.seen().join(u',').toStdString();
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.ocorrencia_cliente"), "0");
    EXPECT_EQ(sintegra(), "10-,11-,12-");
    EXPECT_EQ(sent(), "10,11");
    EXPECT_EQ(listed("Q_Pedidos"), QStringList{"12"});
}

// Layout 3 with nothing ticked gives exactly one error message, opens no check form, writes
// nothing and leaves all three orders pending.
TEST_F(SendCommandTest, PathFindWithNothingTickedRefusesAfterTheCheck)
{
    searched(3);
    ModalWatcher watcher;
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Error, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos "
                                                             "um pedido. Por favor verifique."));
    press();

    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(watcher.seen().isEmpty()) << "nothing ticked, nothing to check";
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.ocorrencia_cliente"), "0");
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(listed("Q_Pedidos"), (QStringList{"10", "11", "12"}));
    EXPECT_FALSE(screen->pnlProgressBar().isVisible());
}

// Orders 10 and 12 already carry integration status E. Re-sending 12 from the sent page opens no
// check and writes the order and product files named with the fixed date.
TEST_F(SendCommandTest, TheSentListIsSentAgainWithoutCheckAndKeepsItsRows)
{
    rows.integracao(10, QStringLiteral("E"));
    rows.integracao(12, QStringLiteral("E"));
    searched(5);
    showPage("tabPedidoEnviado");
    tick("Q_PedidosEnviados", {12});
    int searches = 0;
    // Counts reopenings of the sent list from here on; the assertion below expects exactly one.
    QObject::connect(&screen->query(QStringLiteral("Q_PedidosEnviados")), &db::DataSet::opened, [&] { ++searches; });
    ModalWatcher watcher;
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, kGerados);
    press();

    EXPECT_TRUE(watcher.seen().isEmpty()) << "sent orders are not checked again";
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.ocorrencia_cliente"), "0");
    EXPECT_EQ(files(), (QStringList{"Pedido-15-03-2024.txt", "Produto-15-03-2024.txt"}));
    // The command adds no search of its own; the status rows' one refresh keeps the rows.
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(listed("Q_PedidosEnviados"), (QStringList{"10", "12"}));
    EXPECT_FALSE(screen->pnlProgressBar().isVisible());
}

TEST_F(SendCommandTest, TheInconsistentPageOnlyShowsAndHidesTheProgress)
{
    // Setting B on order 10 places it on the inconsistent page.
    db.exec("update orvex_ven.pedido set situacao_sintegra = 'B' where sequencial_pedido = 10");
    searched(5);
    showPage("tabPedidosInconsistente");
    tick("Q_PedidosInconsistente", {10});
    // Counts Show events on the progress panel; returning false lets the panel still show
    // normally.
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            shows += event->type() == QEvent::Show;
            return false;
        }
    } counter;
    screen->pnlProgressBar().installEventFilter(&counter);
    ModalWatcher watcher;
    press();

    // One show and hidden again afterwards: on this page the press only flashes the progress, with
    // no dialog, file or status change, and the tick stays.
    EXPECT_EQ(counter.shows, 1);
    EXPECT_FALSE(screen->pnlProgressBar().isVisible());
    EXPECT_TRUE(watcher.seen().isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(sintegra(), "10B,11-,12-");
    EXPECT_EQ(listed("Q_PedidosInconsistente"), QStringList{"10*"});
}

TEST_F(SendCommandTest, ADatabaseErrorInTheExportRunReachesTheErrorScreenAfterTheSendIsCleared)
{
    // The trigger raises only for order 11 on insert into pedido_integracao, so the export fails
    // after the SEFAZ check has already written its results.
    db.exec(QStringLiteral(
        "create function public.recusa() returns trigger language plpgsql as $$"
        " begin if new.sequencial_pedido = 11 then raise exception 'pedido 11 recusado'; end if; return new; end $$;"
        "create trigger recusa before insert on orvex_ven.pedido_integracao"
        " for each row execute function public.recusa()"));
    searched(5);
    tick("Q_Pedidos", {10, 11, 12});
    ModalWatcher watcher;
    dialogs.answerConfirm(true);
    // No success message: the run wrote nothing in the end.
    press();

    EXPECT_EQ(watcher.seen().value(0), kCheckTitle);
    // Exactly one error; the handler captured the form count and panel visibility at that moment.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("pedido 11 recusado"))) << errors.first().toStdString();
    EXPECT_EQ(formsAtError, 0) << "the check form is released before the error is shown";
    EXPECT_FALSE(progressAtError);
    EXPECT_EQ(sintegra(), "10B,11H,12B") << "the check's writes stay";
    EXPECT_EQ(sent(), "");
}

// Company 1 on the trip-monitoring layout, its platform account on the sandbox.
class MonitoringSendTest : public SendCommandTest {
protected:
    // Switches company 1 to integration layout X on API 7 and registers that API with its login.
    // It also adds one resource per call the send makes, each holding its sandbox URL in
    // stored_procedure.
    MonitoringSendTest()
    {
        db.exec(QStringLiteral(
            "update orvex_ven.parametros set layout_integracao = 'X', id_api_ravex = 7, id_empresa_ravex = 55,"
            " frete_padrao = 3 where codigo_empresa = 1;"
            "insert into orvex_mat.integracao_api (id_integracao_api, nome, usuario, senha) values"
            " (7, 'RAVEX 2.0', 'integ@boamesa', 'segredo')"));
        const char *const resources[][2] = {{"Authenticate", "/ravex/token"},
                                            {"enviarGrupoReferencia", "/ravex/api/grupo-referencia"},
                                            {"enviarPontoReferencia", "/ravex/api/ponto-referencia"},
                                            {"enviarProdutos", "/ravex/api/produto"},
                                            {"enviarPedido", "/ravex/api/pedido"},
                                            {"enviarItensPedido", "/ravex/api/pedido/:id_pedido/item"}};
        // The pre-increment makes the ids run from 71 to 76.
        int id = 70;
        for (const auto &[name, path] : resources)
            db.exec(QStringLiteral("insert into orvex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                                   " nome_recurso, stored_procedure) values (%1, 7, '%2', '%3')")
                        .arg(++id)
                        .arg(QLatin1String(name), sandbox.baseUrl() + QLatin1String(path)));
        // The sandbox accepts only the login registered for API 7.
        sandbox.configure("ravex", {{"user", "integ@boamesa"}, {"password", "segredo"}});
    }
    // Orders that received an id from the platform, comma-joined in order.
    QString onPlatform()
    {
        return db.scalar("select string_agg(sequencial_pedido::text, ',' order by sequencial_pedido) from orvex_ven.pedido"
                         " where id_integracao_ravex is not null");
    }
};

// Whatever page is up, "Enviar" sends the ticked pending orders, not the row under the cursor.
TEST_F(MonitoringSendTest, FromTheSentPageTheTickedPendingOrderGoesToThePlatform)
{
    // Layout 4 labels the command "Enviar".
    searched(4);
    EXPECT_EQ(screen->B_Gerar()->text(), "Enviar");
    db::Query &pendentes = screen->query(QStringLiteral("Q_Pedidos"));
    // Ticks row 1 through the dataset, then puts the cursor on row 0 and the page on sent. The
    // result shows the ticked pending order is sent, not the cursor row or the visible page's
    // rows.
    pendentes.setValue(1, pendentes.requireField(QStringLiteral("SELECIONADO")), 1);
    const QString current = pendentes.value(1, QStringLiteral("SEQUENCIAL_PEDIDO")).toText();
    pendentes.setRecNo(0);
    screen->pgPedidos()->setCurrentWidget(screen->page(QStringLiteral("tabPedidoEnviado")));
    QString log;
    ModalWatcher watcher;
    // Keeps the text of the modal's memo so a failed platform assertion prints the integration
    // log.
    watcher.then([&](QWidget *modal) {
        if (auto *memo = modal->findChild<QTextEdit *>())
            log = memo->toPlainText();
    });
    press();

    EXPECT_EQ(watcher.seen(), QStringList{"Integração Monitoramento de Viagens"});
    EXPECT_EQ(onPlatform(), current) << log.toStdString();
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.ocorrencia_cliente"), "0") << "no SEFAZ check on this layout";
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(screen->findChildren<TF_IntegracaoMonitoramentoViagens *>().isEmpty());
    EXPECT_FALSE(screen->pnlProgressBar().isVisible());
}

TEST_F(MonitoringSendTest, BeforeAnySearchTheSendSaysNothingIsTicked)
{
    // Layout 4 with no search: the pending list is never opened, so the send only warns and
    // contacts nothing.
    db.exec("update orvex_ven.parametros set layout_exportacao_dados = 4 where codigo_empresa = 1");
    showScreen(1);
    QApplication::processEvents();
    ModalWatcher watcher;
    dialogs.expectMessage(MessageKind::Warning, QStringLiteral("Nenhum pedido selecionado."));
    press();

    EXPECT_TRUE(watcher.seen().isEmpty());
    EXPECT_TRUE(sandbox.requests().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(onPlatform(), "");
    EXPECT_FALSE(screen->query(QStringLiteral("Q_Pedidos")).isOpen()) << "no search afterwards";
    EXPECT_TRUE(screen->findChildren<TF_IntegracaoMonitoramentoViagens *>().isEmpty());
    EXPECT_FALSE(screen->pnlProgressBar().isVisible());
}

} // namespace
} // namespace rot::test
