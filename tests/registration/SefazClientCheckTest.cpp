// The SEFAZ check of the ticked pending orders against the sandbox's NF-e
// middleware and a real database: what each outcome writes, unticking, the
// progress, a failing row, and the check form's result grid.
#include "registration/RegistrationFixture.h"

#include "fixtures/ModalWatcher.h"
#include "orders/ListPeriod.h"
#include "orders/OrderLists.h"
#include "platform/base/Clock.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"
#include "platform/widgets/grid/DataGrid.h"
#include "registration/CnpjConsultation.h"
#include "registration/SefazClientCheck.h"
#include "registration/widgets/ConsultaClienteSefazMultiSelecao.h"
#include "monitoring/console/NotConsultedOrders.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>

namespace rot::test {
namespace {

using registration::CnpjConsultation;
using registration::LinhaConsulta;
using registration::SefazClientCheck;

// Records what the check reports instead of showing it: the last maximum, each position and each
// label.
struct RecordedProgress : ui::Progress {
    void showProgress(int maximum, const QString &) override { max = maximum; }
    void setPosition(int position) override { positions << position; }
    void setLabel(const QString &label) override { labels << label; }
    void hideProgress() override {}
    int max = -1;
    QList<int> positions;
    QStringList labels;
};

// This is the history text written for a client whose consultation could not be made.
const QString kSemConexao = QStringLiteral(
    "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");

class SefazClientCheckTest : public RegistrationFixture {
protected:
    SefazClientCheckTest()
    {
        // The database date drives occurrence dates, file names and the cache.
        db.exec("CALL orvex.fixa_sysdate('2024-03-15 09:30:00')");
        // Client 1 is an enabled company, client 2 a person, client 3 a company SEFAZ does not enable.
        rows.cliente(2, {{"tipo_pessoa", "'F'"}, {"cgc", "'123.456.789-09'"}, {"razao_social", "'ANA LIMA'"}});
        rows.cliente(3, {{"cgc", "'98.765.432/0001-98'"}, {"razao_social", "'COMERCIAL CENTRAL ME'"}});
        sandbox.configure("nfe", {{"blocked", {"98765432000198"}}});
        // The application clock is fixed to the same moment; the destructor restores the default.
        Clock::replace([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 30)); });
    }
    ~SefazClientCheckTest() override { Clock::replace({}); }

    // An order with one item (the lists leave orders without items out).
    void pedido(int sequencial, const Cols &cols = {})
    {
        rows.pedido(sequencial, cols);
        // Each order gets an item, because the lists leave out orders without items.
        rows.item(sequencial);
    }

    // The pending list of company 1 in March 2024, searched again, with the given orders ticked.
    db::Query &pendentes(std::initializer_list<int> ticked)
    {
        // The query is created once and reused, so the form and the tests keep a reference to the
        // same data set.
        if (!list)
            list = std::make_unique<db::Query>(db.database(), orderListSql(OrderList::Pendentes));
        // Reopening the list discards earlier ticks and results, and the requested orders are
        // ticked again below.
        openForPeriod(*list, 1, {QDate(2024, 3, 1), QDate(2024, 3, 31)});
        for (int row = 0; row < list->recordCount(); ++row)
            for (int pedido : ticked)
                if (list->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == pedido)
                    list->setValue(row, list->requireField(QStringLiteral("SELECIONADO")), 1);
        return *list;
    }
    // "order|client|situation|blocked|colour" per result line.
    QStringList run(db::DataSet &pedidos)
    {
        QStringList lines;
        // A new check runs each time over the shared consultation; each result line is flattened
        // to "order|client|situation|blocked|colour".
        SefazClientCheck(db.database(), consultation, progress).consultarDadosSefaz(pedidos, [&](const LinhaConsulta &l) {
            lines << QStringLiteral("%1|%2|%3|%4|%5").arg(l.pedido).arg(l.cliente, l.situacao, l.bloqueado, l.cor);
        });
        return lines;
    }
    static QString ticked(const db::DataSet &pedidos)
    {
        QStringList out;
        for (int row = 0; row < pedidos.recordCount(); ++row)
            if (pedidos.value(row, QStringLiteral("SELECIONADO")).toInt() == 1)
                out << pedidos.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toText();
        return out.join(u',');
    }

    std::unique_ptr<db::Query> list;
    RecordedProgress progress;
    CnpjConsultation consultation{db.database(), http};
};

TEST_F(SefazClientCheckTest, NothingToCheckWithoutATickedOrderOfACheckedCategory)
{
    // Categories 2 and 3 carry 0 and null in their last column, and orders of either category are
    // left out of the check.
    db.exec("insert into orvex_ven.categoria_pedido values (2, 'BONIFICACAO', 0), (3, 'TROCA', null)");
    pedido(10, {{"sequencial_categoria_pedido", "2"}});
    pedido(11, {{"sequencial_categoria_pedido", "3"}});
    pedido(12);
    db::Query &pedidos = pendentes({10, 11});
    EXPECT_FALSE(SefazClientCheck::temPedidosParaConsultar(pedidos));
    EXPECT_EQ(run(pedidos), QStringList());
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.ocorrencia_cliente"), "0");
    EXPECT_EQ(db.scalar("select count(*) from orvex_ven.pedido where situacao_sintegra is not null"), "0");
    EXPECT_EQ(consultations(), 0u);
    // Order 12 keeps the default category, so ticking it alone is enough to check something.
    EXPECT_TRUE(SefazClientCheck::temPedidosParaConsultar(pendentes({12})));

    // The form shows nothing either.
    ModalWatcher watcher;
    // The form builds on the same kind of pending list, with only orders of excluded categories
    // ticked.
    registration::TF_ConsultaClienteSefazMultiSelecao form(db.database(), pendentes({10, 11}));
    form.gerenciaConsultaClienteSefaz();
    // With nothing to check, the form never opens a modal window.
    EXPECT_TRUE(watcher.seen().isEmpty());
    EXPECT_EQ(form.cxGridConsulta().visibleRowCount(), 0);
}

TEST_F(SefazClientCheckTest, TwoOrdersOfABlockedClientAreBothBlockedAndUnticked)
{
    pedido(10, {{"codigo_cliente", "3"}});
    pedido(11, {{"codigo_cliente", "1"}});
    pedido(12, {{"codigo_cliente", "3"}});
    pedido(13, {{"codigo_cliente", "2"}});
    pedido(14, {{"codigo_cliente", "1"}}); // not ticked
    db::Query &pedidos = pendentes({10, 11, 12, 13});
    // The client column is right-aligned to eight characters before the dash; the person is
    // enabled without a request.
    EXPECT_EQ(run(pedidos), (QStringList{"10|       3-COMERCIAL CENTRAL ME|BLOQUEADO|SIM|Red", "11|       1-MERCADO BOM PRECO LTDA|HABILITADO|NÃO|Green",
                                         "12|       3-COMERCIAL CENTRAL ME|BLOQUEADO|SIM|Red", "13|       2-ANA LIMA|HABILITADO|NÃO|Green"}));
    // The two blocked orders are unticked, and the others stay ticked.
    EXPECT_EQ(ticked(pedidos), "11,13");
    EXPECT_EQ(consultations(), 2u) << "the second order of client 3 is answered from the cache, the person is not asked";

    // Each checked order gets B for blocked or H for enabled in situacao_sintegra.
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido || situacao_sintegra, ',' order by sequencial_pedido)"
                        " from orvex_ven.pedido where situacao_sintegra is not null"),
              "10B,11H,12B,13H");
    // No occurrence for the person; the answer is kept under the CNPJ as the order has it and the date.
    EXPECT_EQ(db.scalar("select string_agg(codigo_cliente || tipo_consulta || tipo_ocorrencia || historico || '|' ||"
                        " nome_arquivo || '|' || (arquivo like '<?xml%<cSit>0</cSit>%') || '|' || (usuario = session_user)"
                        " || '|' || to_char(data, 'DD/MM/YYYY') || '|' || (data = data_criacao),"
                        " ',' order by sequencial_ocorrencia_cliente) from orvex_fin.ocorrencia_cliente"),
              QStringLiteral("3Z0Consulta Automática Sefaz|98.765.432/0001-9815032024.xml|true|true|15/03/2024|true,"
                             "1Z0Consulta Automática Sefaz|12.345.678/0001-9515032024.xml|false|true|15/03/2024|true,"
                             "3Z0Consulta Automática Sefaz|98.765.432/0001-9815032024.xml|true|true|15/03/2024|true"));
    // Each blocked order writes its own block history row, so client 3 appears twice.
    EXPECT_EQ(db.scalar("select string_agg(codigo_cliente || motivo || tipo || tipo_motivo || (usuario = session_user)"
                        " || to_char(data, 'DD/MM/YYYY'), ',') from orvex_fin.historico_bloqueio_cliente"),
              "3NEGATIVADO - INATIVO NA SEFAZB7true15/03/2024,3NEGATIVADO - INATIVO NA SEFAZB7true15/03/2024");

    // The progress counts every row of the list, the unticked one too.
    EXPECT_EQ(progress.max, 5);
    EXPECT_EQ(progress.positions, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(progress.labels.value(0), "Consultando o Pedido... 10");

    // The next search leaves the blocked orders out of the pending list and lists them as inconsistent.
    EXPECT_EQ(ticked(pendentes({10, 11, 12, 13, 14})), "11,13,14");
    // The inconsistent list shows the two blocked orders with the text for a SEFAZ block.
    db::Query inconsistentes(db.database(), orderListSql(OrderList::Inconsistentes));
    openForPeriod(inconsistentes, 1, {QDate(2024, 3, 1), QDate(2024, 3, 31)});
    ASSERT_EQ(inconsistentes.recordCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(inconsistentes.value(row, QStringLiteral("SITUACAO_SINTEGRA")).toText(), "Bloqueado na SEFAZ");
}

TEST_F(SefazClientCheckTest, AFailedConsultationIsNotConsultedAndAFailedRowDoesNotStopTheOthers)
{
    pedido(10);
    pedido(11);
    pedido(12, {{"codigo_cliente", "3"}});
    pedido(13, {{"codigo_cliente", "3"}});
    db::Query &pedidos = pendentes({10, 11, 12});
    // Four rows, because order 13 is listed but not ticked.
    ASSERT_EQ(pedidos.recordCount(), 4);
    // A client that is not in the ERP: its occurrence cannot be written.
    pedidos.setValue(1, pedidos.requireField(QStringLiteral("CODIGO_CLIENTE")), 999);
    // The first middleware request is dropped, so client 1's consultation for order 10 fails and
    // is shown in black.
    sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"drop", true}});
    EXPECT_EQ(run(pedidos), (QStringList{"10|       1-MERCADO BOM PRECO LTDA|NAO CONSULTADO|NÃO|clBlack",
                                         "11|     999-MERCADO BOM PRECO LTDA|***ERRO NA CONSULTA A SEFAZ***|NÃO|Red",
                                         "12|       3-COMERCIAL CENTRAL ME|BLOQUEADO|SIM|Red"}));
    // Order 12 is unticked as blocked; the failed and the erroneous rows stay ticked.
    EXPECT_EQ(ticked(pedidos), "10,11");
    // Order 11 keeps no situation, and order 13, not ticked, was not touched.
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido || coalesce(situacao_sintegra, '-'), ',' order by sequencial_pedido)"
                        " from orvex_ven.pedido"),
              "10N,11-,12B,13-");
    // A failed consultation writes the no-connection history with neither a file name nor a file.
    EXPECT_EQ(db.scalar("select historico || '|' || coalesce(nome_arquivo, 'null') || '|' || coalesce(arquivo, 'null')"
                        " from orvex_fin.ocorrencia_cliente where codigo_cliente = 1"),
              kSemConexao + "|null|null");

    // Without NF-e parameters nothing can be consulted either.
    db.exec("delete from orvex_nfe.parametros; delete from orvex.cache_cadastro");
    // Without parameters the order is marked N and shown as not consulted.
    EXPECT_EQ(run(pendentes({13})), QStringList{"13|       3-COMERCIAL CENTRAL ME|NAO CONSULTADO|NÃO|clBlack"});
    EXPECT_EQ(db.scalar("select situacao_sintegra from orvex_ven.pedido where sequencial_pedido = 13"), "N");
}

// The consultations the check could not make are listed by the integration
// console and consulted again there, writing what the check writes.
TEST_F(SefazClientCheckTest, TheConsoleConsultsAgainWhatTheCheckCouldNotConsult)
{
    pedido(10);
    pedido(12, {{"codigo_cliente", "3"}});
    sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"drop", true}});
    // Two drops, one for each client's request, so both orders end as N.
    sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"drop", true}});
    run(pendentes({10, 12}));
    ASSERT_EQ(db.scalar("select string_agg(situacao_sintegra, ',' order by sequencial_pedido) from orvex_ven.pedido"), "N,N");

    // list takes a company code: company 1 has both orders, and company 2 has none.
    monitoring::NotConsultedOrders notConsulted(db.database());
    QStringList listed;
    for (const monitoring::NotConsultedOrder &order : notConsulted.list(1))
        listed << QStringLiteral("%1|%2|%3").arg(order.pedido).arg(order.cgc, order.uf);
    EXPECT_EQ(listed, (QStringList{"10|12.345.678/0001-95|SP", "12|98.765.432/0001-98|SP"}));
    EXPECT_TRUE(notConsulted.list(2).empty());

    QStringList lines;
    // Consulting again uses the given HTTP client and writes the same situations, occurrences and
    // block history as the check.
    notConsulted.consultarNovamente({10, 12}, http, progress, [&](const LinhaConsulta &l) {
        lines << QStringLiteral("%1|%2|%3").arg(l.pedido).arg(l.situacao, l.bloqueado);
    });
    EXPECT_EQ(lines, (QStringList{"10|HABILITADO|NÃO", "12|BLOQUEADO|SIM"}));
    EXPECT_EQ(db.scalar("select string_agg(situacao_sintegra, ',' order by sequencial_pedido) from orvex_ven.pedido"), "H,B");
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.ocorrencia_cliente where historico = 'Consulta Automática Sefaz'"), "2");
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.historico_bloqueio_cliente where codigo_cliente = 3"), "1");
    // Called without a company, the list is empty once both consultations were made.
    EXPECT_TRUE(notConsulted.list().empty());
}

// A consultation made is no consultation missing: another order of the same
// client, never consulted, is listed only while the client's latest
// consultation is one that could not be made, with that one's time.
TEST_F(SefazClientCheckTest, TheConsoleListsOnlyTheConsultationsThatWereNotMade)
{
    pedido(10);
    // Order 14 is marked N without having been consulted.
    pedido(14, {{"situacao_sintegra", "'N'"}});
    run(pendentes({10}));
    ASSERT_EQ(db.scalar("select string_agg(situacao_sintegra, ',' order by sequencial_pedido) from orvex_ven.pedido"), "H,N");
    // The client's latest consultation succeeded, so even order 14 is not listed.
    EXPECT_TRUE(monitoring::NotConsultedOrders(db.database()).list(1).empty());

    // Once a consultation of the client fails, its time is the one shown.
    db.exec("update orvex_ven.pedido set situacao_sintegra = null where sequencial_pedido = 10;"
            "delete from orvex.cache_cadastro; call orvex.fixa_sysdate('2024-03-16 08:00:00')");
    sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"drop", true}});
    run(pendentes({10}));
    QStringList listed;
    for (const monitoring::NotConsultedOrder &order : monitoring::NotConsultedOrders(db.database()).list(1))
        listed << QStringLiteral("%1|%2").arg(order.pedido).arg(order.data.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    // Both orders of the client are listed with the time of the failed consultation.
    EXPECT_EQ(listed, (QStringList{"10|16/03/2024 08:00", "14|16/03/2024 08:00"}));

    // Consulted since: the client's latest consultation was made.
    db.exec("delete from orvex.cache_cadastro; call orvex.fixa_sysdate('2024-03-16 09:00:00')");
    run(pendentes({10}));
    EXPECT_TRUE(monitoring::NotConsultedOrders(db.database()).list(1).empty());
}

TEST_F(SefazClientCheckTest, AnHttpErrorOfTheMiddlewareIsNotConsultedAndKeepsNoFile)
{
    pedido(10);
    const struct {
        int status;
        const char *contentType;
        const char *body;
    } cases[] = {
        {401, "text/plain", "Unauthorized"},
        {500, "text/html", "<html><body><h1>Internal Server Error</h1></body></html>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // Each case starts without occurrences or situations, so each writes its own.
        db.exec("delete from orvex_fin.ocorrencia_cliente; update orvex_ven.pedido set situacao_sintegra = null");
        sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"status", c.status}, {"content_type", c.contentType}, {"body", c.body}});
        db::Query &pedidos = pendentes({10});
        EXPECT_EQ(run(pedidos), QStringList{"10|       1-MERCADO BOM PRECO LTDA|NAO CONSULTADO|NÃO|clBlack"});
        // An order that could not be consulted stays ticked.
        EXPECT_EQ(ticked(pedidos), "10");
        EXPECT_EQ(db.scalar("select situacao_sintegra from orvex_ven.pedido where sequencial_pedido = 10"), "N");
        // An HTTP error keeps no answer file, just like a dropped connection.
        EXPECT_EQ(db.scalar("select historico || '|' || coalesce(nome_arquivo, 'null') || '|' || coalesce(arquivo, 'null')"
                            " from orvex_fin.ocorrencia_cliente"),
                  kSemConexao + "|null|null");
    }
}

TEST_F(SefazClientCheckTest, TheFormRunsTheCheckWhileShownAndColoursEachLine)
{
    pedido(10, {{"codigo_cliente", "3"}});
    pedido(11);
    pedido(12);
    // The first request fails, so order 10 of client 3 is not consulted and its line is black.
    sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"drop", true}});
    registration::TF_ConsultaClienteSefazMultiSelecao form(db.database(), pendentes({10, 11, 12}));
    QStringList shown;
    bool modal = false;
    ModalWatcher watcher;
    // Records each modal window's title, and whether it is modal, as it appears.
    watcher.then([&](QWidget *w) {
        shown << w->windowTitle();
        modal = w->isModal();
    });
    form.gerenciaConsultaClienteSefaz();
    QApplication::processEvents();

    EXPECT_EQ(shown, QStringList{"Consulta Cliente Sefaz"});
    EXPECT_TRUE(modal);
    // The form closes by itself once the check ends.
    EXPECT_FALSE(form.isVisible());
    ui::DataGrid &grid = form.cxGridConsulta();
    ASSERT_EQ(grid.visibleRowCount(), 3) << "closing the form early does not stop the check";
    const int situacao = grid.columnIndex(QStringLiteral("cxGridConsultaSITUACAO"));
    const int cliente = grid.columnIndex(QStringLiteral("cxGridConsultaCLIENTE"));
    const int bloqueado = grid.columnIndex(QStringLiteral("cxGridConsultaBLOQUEADO"));
    struct Line {
        const char *cliente, *situacao, *bloqueado;
        QColor colour;
    };
    // Not consulted is black, enabled is green (0, 0x80, 0), and, below, blocked is red.
    const Line expected[] = {{"       3-COMERCIAL CENTRAL ME", "NAO CONSULTADO", "NÃO", QColor(Qt::black)},
                             {"       1-MERCADO BOM PRECO LTDA", "HABILITADO", "NÃO", QColor(0, 0x80, 0)},
                             {"       1-MERCADO BOM PRECO LTDA", "HABILITADO", "NÃO", QColor(0, 0x80, 0)}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.cellText(row, cliente), expected[row].cliente);
        EXPECT_EQ(grid.cellText(row, situacao), expected[row].situacao);
        EXPECT_EQ(grid.cellText(row, bloqueado), expected[row].bloqueado);
        EXPECT_EQ(grid.view().model()->index(row, situacao).data(Qt::ForegroundRole).value<QColor>(),
                  expected[row].colour);
    }
    EXPECT_FALSE(grid.view().isColumnHidden(situacao));
    // Three orders were ticked, and the bar reaches its maximum; the label names the last order
    // checked.
    EXPECT_EQ(form.ProgressBar1()->maximum(), 3);
    EXPECT_EQ(form.ProgressBar1()->value(), 3);
    EXPECT_EQ(form.lblConsultandoPedido()->text(), "Consultando o Pedido... 12");

    // A blocked client's line is red; checking again starts from an empty list.
    db.exec("update orvex_ven.pedido set situacao_sintegra = null");
    // Only order 10 is ticked now; client 3 was never cached, so this consultation reaches the
    // sandbox and comes back blocked.
    pendentes({10});
    form.consultarDadosSefaz();
    QApplication::processEvents();
    // The grid holds only this run's line, not the three from before.
    ASSERT_EQ(grid.visibleRowCount(), 1);
    EXPECT_EQ(grid.cellText(0, bloqueado), "SIM");
    EXPECT_EQ(grid.view().model()->index(0, situacao).data(Qt::ForegroundRole).value<QColor>(), QColor(0xFF, 0, 0));
}

} // namespace
} // namespace rot::test
