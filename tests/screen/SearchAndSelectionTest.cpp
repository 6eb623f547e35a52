/*
 * Drives the main screen for company 1 through searching, ticking rows, vehicle selection with its
 * progress panel, selection errors, viewing a stored return file, and regional number formatting.
 * The fixture grants the session user company 1, fixes the server date, and seeds rows through
 * OrderRows. Its pedido helper adds each order together with one item. Each test inserts its rows
 * before showScreen, then calls the screen's slots or clicks its buttons, and reads the resulting
 * named queries through list().
 */
#include "screen/MainScreenFixture.h"
#include "screen/OrderRows.h"

#include "fixtures/ScriptedDialogs.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"
#include "platform/widgets/grid/DataGrid.h"
#include "platform/widgets/grid/GridModel.h"
#include "screen/widgets/ProgressPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QToolButton>
#include <sys/stat.h>

using namespace rot;

namespace {
// Reads one integer field from every record in order. A null or non-numeric value comes back as 0
// through toInt.
std::vector<int> column(const db::DataSet &rows, const char *field)
{
    std::vector<int> values;
    for (int row = 0; row < rows.recordCount(); ++row)
        values.push_back(rows.value(row, QLatin1String(field)).toInt());
    return values;
}
} // namespace

class SearchAndSelection : public test::MainScreenFixture {
protected:
    // rows is built before this body runs, so company 1 already exists when the grant row for the
    // session user refers to it.
    SearchAndSelection()
    {
        db.exec(QStringLiteral("insert into orvex.usuario_empresa values (session_user, 1);"
                               "CALL orvex.fixa_sysdate('2024-03-15 14:20:00')"));
    }
    // Finds the tool button by object name and clicks it, so the button's own signal path runs
    // instead of a direct slot call.
    void click(TF_IntegracaoPedidosRoteirizacao &s, const char *button)
    {
        s.findChild<QToolButton *>(QLatin1String(button))->click();
    }
    db::Query &list(const char *name) { return screen->query(QLatin1String(name)); }
    // An order with one unlabelled item, as the lists require.
    void pedido(int sequencial, const test::Cols &cols = {})
    {
        rows.pedido(sequencial, cols);
        // Each order gets one item with the default product, quantity 1 and expedido 0.
        rows.item(sequencial);
    }

    test::OrderRows rows{db};
};

TEST_F(SearchAndSelection, SearchRefreshesTheActivePageAndTheRegisterOnly)
{
    // Order 1 is pending, order 2 has been sent (integration 'E'), order 3 is inconsistent
    // (situacao_sintegra 'B'), and order 4 was issued outside the default 30-day period.
    pedido(1);
    pedido(2);
    rows.integracao(2, QStringLiteral("E"));
    pedido(3, {{"situacao_sintegra", "'B'"}});
    pedido(4, {{"data_emissao", "'2024-01-10'"}});
    auto &s = showScreen(1);

    // A search on the pending page opens only that list plus the return register qryRetorno.
    s.B_LocalizarClick();
    EXPECT_EQ(column(list("Q_Pedidos"), "SEQUENCIAL_PEDIDO"), std::vector<int>{1});
    EXPECT_FALSE(list("Q_PedidosEnviados").isOpen());
    EXPECT_FALSE(list("Q_PedidosInconsistente").isOpen());
    EXPECT_TRUE(list("qryRetorno").isOpen());

    s.pgPedidos()->setCurrentWidget(s.page(QStringLiteral("tabPedidoEnviado")));
    s.B_LocalizarClick();
    EXPECT_EQ(column(list("Q_PedidosEnviados"), "SEQUENCIAL_PEDIDO"), std::vector<int>{2});
    s.pgPedidos()->setCurrentWidget(s.page(QStringLiteral("tabPedidosInconsistente")));
    s.B_LocalizarClick();
    EXPECT_EQ(column(list("Q_PedidosInconsistente"), "SEQUENCIAL_PEDIDO"), std::vector<int>{3});
    // Searching the other pages leaves the pending list as the first search left it.
    EXPECT_EQ(list("Q_Pedidos").recordCount(), 1);

    // A longer period brings the older order in.
    s.pgPedidos()->setCurrentWidget(s.page(QStringLiteral("tabPedidoPendente")));
    // Moving the start back to order 4's issue date brings it in after order 1.
    s.edtDataInicial()->setDate(QDate(2024, 1, 10));
    s.B_LocalizarClick();
    EXPECT_EQ(column(list("Q_Pedidos"), "SEQUENCIAL_PEDIDO"), (std::vector<int>{1, 4}));
    EXPECT_FALSE(s.pnlProgressBar().isVisible());
}

// A period that ends before it starts is said, and the lists keep what they show.
TEST_F(SearchAndSelection, AnInvertedPeriodIsRefusedWithoutASearch)
{
    db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = 5"));
    pedido(1);
    auto &s = showScreen(1);
    s.B_LocalizarClick();
    ASSERT_EQ(list("Q_Pedidos").recordCount(), 1);
    // Scripts the expected message boxes; both refusals below must match the same text.
    test::ScriptedDialogs dialogs;
    const QString refusal = QStringLiteral("Período inválido: a data inicial é posterior à data final.");

    s.edtDataInicial()->setDate(QDate(2024, 3, 20));
    s.edtDataFinal()->setDate(QDate(2024, 3, 1));
    dialogs.expectMessage(ui::MessageKind::Warning, refusal);
    // Clicking refuses the search: the list keeps its row and its start parameter stays 30 days
    // before the fixed date.
    click(s, "B_Localizar");
    EXPECT_EQ(list("Q_Pedidos").recordCount(), 1);
    EXPECT_EQ(list("Q_Pedidos").param(QStringLiteral("DATA_INICIAL")).toDate(), QDate(2024, 2, 14));

    s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tbCargaInicial")));
    s.cxDtInicialCargaDados()->setDate(QDate(2024, 3, 20));
    s.cxDtFinalCargaDados()->setDate(QDate(2024, 3, 1));
    dialogs.expectMessage(ui::MessageKind::Warning, refusal);
    click(s, "B_Localizar");
    // The same refusal applies to the initial-load dates, and the client list stays closed, giving
    // two warnings in total.
    EXPECT_FALSE(list("Q_CargaIinicialCliente").isOpen());
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(SearchAndSelection, SearchOnInitialLoadsOpensTheClientList)
{
    db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = 5"));
    auto &s = showScreen(1);
    s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tbCargaInicial")));
    s.B_LocalizarClick();
    EXPECT_TRUE(list("Q_CargaIinicialCliente").isOpen());
    // The client list's start parameter is the default 360 days before the fixed date, and the
    // pending orders list stays closed.
    EXPECT_EQ(list("Q_CargaIinicialCliente").param(QStringLiteral("DATA_FATURAMENTO_INICIAL")).toDate(), QDate(2023, 3, 21));
    EXPECT_FALSE(list("Q_Pedidos").isOpen());
}

TEST_F(SearchAndSelection, SentOrdersCancelledOrRejectedAreRed)
{
    // Three sent orders with situations L, C and R.
    for (auto [numero, situacao] : {std::pair{1, "L"}, std::pair{2, "C"}, std::pair{3, "R"}}) {
        pedido(numero, {{"situacao", QStringLiteral("'%1'").arg(QLatin1String(situacao))}});
        rows.integracao(numero, QStringLiteral("E"));
    }
    auto &s = showScreen(1);
    s.pgPedidos()->setCurrentWidget(s.page(QStringLiteral("tabPedidoEnviado")));
    s.B_LocalizarClick();
    ui::DataGrid &enviados = s.grid(QStringLiteral("cxGridEnviados"));
    ASSERT_EQ(enviados.visibleRowCount(), 3);
    std::vector<QColor> colours;
    for (int row = 0; row < 3; ++row)
        colours.push_back(enviados.view().model()->index(row, 1).data(Qt::ForegroundRole).value<QColor>());
    // Only the order still in situation 'L' stays black in column 1.
    EXPECT_EQ(colours, (std::vector<QColor>{Qt::black, Qt::red, Qt::red}));
}

TEST_F(SearchAndSelection, TickToolsTouchOnlyTheRowsShownAndReopeningClearsThem)
{
    for (int numero = 1; numero <= 4; ++numero) {
        // Clients 11 to 14; the odd-numbered orders 1 and 3 are in FRANCA and orders 2 and 4 are
        // in BAURU.
        rows.cliente(10 + numero, {{"cidade", numero % 2 ? "'FRANCA'" : "'BAURU'"}});
        pedido(numero, {{"codigo_cliente", QString::number(10 + numero)}});
    }
    auto &s = showScreen(1);
    s.B_LocalizarClick();
    ui::DataGrid &pendentes = s.grid(QStringLiteral("cxGridPendentes"));
    click(s, "b_SelecionarTodos");
    EXPECT_EQ(column(list("Q_Pedidos"), "SELECIONADO"), (std::vector<int>{1, 1, 1, 1}));
    // The filter leaves orders 1 and 3 shown, so inverting flips only those: 1,1,1,1 becomes
    // 0,1,0,1.
    pendentes.setFilter(QStringLiteral("cxGridPendentesDBTVCIDADE"), QStringLiteral("FRANCA"));
    click(s, "b_InverterSelecao");
    EXPECT_EQ(column(list("Q_Pedidos"), "SELECIONADO"), (std::vector<int>{0, 1, 0, 1}));
    // Unticking all while filtered clears only the already-cleared orders 1 and 3, so the state
    // stays 0,1,0,1, and after the filter is cleared inverting gives 1,0,1,0.
    click(s, "b_DesmarcarTodos");
    pendentes.clearFilter();
    click(s, "b_InverterSelecao");
    EXPECT_EQ(column(list("Q_Pedidos"), "SELECIONADO"), (std::vector<int>{1, 0, 1, 0}));
    // A new search reopens the list and every tick returns to 0.
    s.B_LocalizarClick();
    EXPECT_EQ(column(list("Q_Pedidos"), "SELECIONADO"), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SearchAndSelection, VehicleSelectionShowsProgressAndWorksOnTheRowsShown)
{
    // Layout 3 with three active vehicles, two of them plated in SP.
    db.exec(QStringLiteral(
        "update orvex_ven.parametros set layout_exportacao_dados = 3;"
        "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, ativo_inativo)"
        " values (11, 'ABC-1234', 'SP', 'A'), (12, 'DEF 5678', 'MG', 'A'), (13, 'GHI9012', 'SP', 'A')"));
    auto &s = showScreen(1);
    s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tbCargaInicial")));
    s.pgCargaInicial()->setCurrentWidget(s.page(QStringLiteral("tbVeiculos")));
    ui::DataGrid &veiculos = s.grid(QStringLiteral("cxGridVeiculos"));
    ASSERT_EQ(veiculos.visibleRowCount(), 3);

    QStringList labels;
    // Records the label text each time the progress bar's value changes.
    QObject::connect(s.pnlProgressBar().cxProgressBar(), &QProgressBar::valueChanged, &s,
            [&] { labels << s.pnlProgressBar().cxLblProgressBar()->text(); });
    veiculos.setFilter(QStringLiteral("cxGridDBTableViewUF_PLACA"), QStringLiteral("SP"));
    // Mode 1 ticks the shown rows only, so the two SP vehicles become 1 and the MG vehicle stays
    // 0.
    s.selecionarCargaInicial(veiculos, 1);
    EXPECT_EQ(column(list("qryVeiculos"), "SELECIONADO"), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(labels.value(0), QStringLiteral("Selecionando registros..."));
    EXPECT_EQ(s.pnlProgressBar().cxProgressBar()->maximum(), 1);
    // When selection finishes the panel is hidden and its label is cleared.
    EXPECT_FALSE(s.pnlProgressBar().isVisible());
    EXPECT_TRUE(s.pnlProgressBar().cxLblProgressBar()->text().isEmpty());

    veiculos.clearFilter();
    // Mode 2 inverts all shown rows (1,0,1 becomes 0,1,0) and mode 0 clears them.
    s.selecionarCargaInicial(veiculos, 2);
    EXPECT_EQ(column(list("qryVeiculos"), "SELECIONADO"), (std::vector<int>{0, 1, 0}));
    s.selecionarCargaInicial(veiculos, 0);
    EXPECT_EQ(column(list("qryVeiculos"), "SELECIONADO"), (std::vector<int>{0, 0, 0}));
}

TEST_F(SearchAndSelection, SelectionErrorsAreReportedWithTheirText)
{
    db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = 3"));
    auto &s = showScreen(1);
    ui::DataGrid &produtos = s.grid(QStringLiteral("cxGridProdutos"));
    // The list was never opened: its fields cannot be found.
    test::ScriptedDialogs dialogs;
    // The error is shown as a fixed prefix followed by the query name and the field message.
    dialogs.expectMessage(ui::MessageKind::Error,
                          QStringLiteral("Ocorreu o seguinte erro: qryProdutos: Field 'CODIGO_GRUPO' not found"));
    s.selecionarCargaInicial(produtos, 1);
    EXPECT_FALSE(s.pnlProgressBar().isVisible());
}

TEST_F(SearchAndSelection, ViewFileButtonFollowsTheSelectedReturn)
{
    // Return 1 carries a file name and content; return 2 has neither.
    db.exec(QStringLiteral(
        "update orvex_ven.parametros set layout_exportacao_dados = 3;"
        "insert into orvex_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, situacao, nome_arquivo, arquivo)"
        " values (1, 1, '2024-03-10 10:00', 'F', 'rota.txt', 'conteudo'::bytea), (2, 1, '2024-03-11 10:00', 'F', null, null)"));
    auto &s = showScreen(1);
    s.B_LocalizarClick();
    ui::DataGrid &rota = s.grid(QStringLiteral("cxGridRota"));
    ASSERT_EQ(rota.visibleRowCount(), 2);
    rota.focusRow(0);
    // The view button is enabled only while the focused return has a stored file.
    EXPECT_TRUE(s.btnVisualizarArq()->isEnabled());
    rota.focusRow(1);
    EXPECT_FALSE(s.btnVisualizarArq()->isEnabled());
}

// The stored return file goes to the temporary folder, readable as any file the
// user writes; with no program to open it the user is told where it is.
TEST_F(SearchAndSelection, ViewFileSavesTheReturnAndSaysWhereWhenNothingOpensIt)
{
    db.exec(QStringLiteral(
        "update orvex_ven.parametros set layout_exportacao_dados = 3;"
        "insert into orvex_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, situacao, nome_arquivo, arquivo)"
        " values (1, 1, '2024-03-10 10:00', 'F', 'rota.txt', 'conteudo'::bytea)"));
    QTemporaryDir temp;
    // QDir::tempPath reads TMPDIR on Unix, so the saved file lands in this test's own folder; the
    // previous value is kept for restoring.
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // With umask 027, a file created with mode 0666 ends up as 0640, which the final check
    // expects.
    const mode_t previousMask = ::umask(027);
    auto &s = showScreen(1);
    s.B_LocalizarClick();
    s.grid(QStringLiteral("cxGridRota")).focusRow(0);
    const QString saved = temp.filePath(QStringLiteral("rota.txt"));
    {
        test::ScriptedDialogs dialogs;
        // The offscreen platform opens no file.
        dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivo salvo em ") + saved);
        s.btnVisualizarArq()->click();
    }
    ::umask(previousMask);
    qputenv("TMPDIR", previousTemp);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("conteudo"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(saved).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The grids' numbers take the workstation's separators, the dates keep the
// library's own format: a Brazilian workstation sees "1.230,20" beside "10/03/2024".
TEST_F(SearchAndSelection, NumbersFollowTheRegionalSettingsDatesStayDayMonthYear)
{
    pedido(1);
    // A quantity of 615.1 times product 1's net weight of 2 gives the 1230.2 that the weight
    // column shows.
    db.exec(QStringLiteral("update orvex_ven.item_pedido set quantidade = 615.1 where sequencial_pedido = 1"));
    struct Case {
        RegionalSettings settings;
        const char *peso;
    };
    // As the expected text shows, the first character of each pair is the decimal separator and
    // the second is the group separator.
    const Case cases[] = {
        {{QLatin1Char(','), QLatin1Char('.')}, "1.230,20"},
        {{QLatin1Char('.'), QLatin1Char(',')}, "1,230.20"},
    };
    const RegionalSettings previous = RegionalSettings::current();
    auto &s = showScreen(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.peso);
        RegionalSettings::replace(c.settings);
        // The search is rerun so the grid formats its values under the replaced settings.
        s.B_LocalizarClick();
        const QAbstractItemModel *model = s.grid(QStringLiteral("cxGridPendentes")).view().model();
        ASSERT_EQ(model->rowCount(), 1);
        QMap<QString, QString> shown;
        for (int column = 0; column < model->columnCount(); ++column)
            shown[model->headerData(column, Qt::Horizontal).toString()] = model->index(0, column).data().toString();
        EXPECT_EQ(shown.value(QStringLiteral("Peso")), QLatin1String(c.peso));
        // The issue date keeps day/month/year under both settings.
        EXPECT_EQ(shown.value(QStringLiteral("Emissão")), QStringLiteral("10/03/2024"));
    }
    RegionalSettings::replace(previous);
}
