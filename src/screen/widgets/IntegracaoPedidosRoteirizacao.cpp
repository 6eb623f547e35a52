/*
 * Builds and runs the routing integration screen for one chosen company: order lists (pending,
 * inconsistent, sent, routed) for a period, and initial-load lists of products, vehicles and
 * clients. Each query is registered by name through addQuery and found again through query();
 * grids and pages go into name maps filled by buildListPage, and grid() throws on an unknown name.
 * On first show FormShow fills the company combo and opens Q_Parametros, whose opening reapplies
 * the visibility of tabs and actions. It also sets the default periods and applies the routing
 * system's mode. Choosing another company closes the order lists, and exports first check through
 * requireChosenCompany that the listed rows belong to the chosen company. Each button handler runs
 * inside ui::guarded.
 */
#include "screen/widgets/IntegracaoPedidosRoteirizacao.h"

#include "host/DatabaseRoutines.h"
#include "host/DataModule.h"
#include "host/widgets/GridExport.h"
#include "orders/InitialLoad.h"
#include "orders/ListPeriod.h"
#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"
#include "platform/widgets/grid/GridModel.h"
#include "platform/widgets/grid/GridPrinter.h"
#include "registration/widgets/ConsultaClienteSefazMultiSelecao.h"
#include "screen/widgets/ProgressPanel.h"
#include "monitoring/console/LogBook.h"
#include "monitoring/widgets/IntegrationConsoleScreen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace rot {

namespace {
// Text colour for rows whose SITUACAO marks them; the Pendentes grid uses it for "C", the Enviados
// grid for "C" and "R".
const QColor kRed(Qt::red);

// The editor is owned by the given parent; short date format plus a calendar popup, named so it
// can be found by object name.
QDateEdit *dateField(QWidget *parent, const QString &name)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(kShortDateFormat);
    edit->setCalendarPopup(true);
    return edit;
}

// Created without a parent; it gets one when it is added to a QTabWidget as a tab.
QWidget *namedPage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    return page;
}

// A record's key as the grid reads it: group and family codes as integers, a
// vehicle code as text.
QString recordKey(const db::DataSet &rows, int row, const std::vector<int> &columns, bool asIntegers)
{
    // Fields are joined with the unit separator 0x1F so multi-field keys cannot run together:
    // group 1 with family 23 gives "1<US>23" and group 12 with family 3 gives "12<US>3". With
    // asIntegers, numeric values go through toInt, so both 1 and 1.0 yield "1".
    QStringList parts;
    for (int column : columns)
        parts << (asIntegers ? QString::number(rows.value(row, column).toInt()) : rows.value(row, column).toText());
    return parts.join(QLatin1Char('\x1f'));
}

// True when the row's SITUACAO text equals one of the given letters. A data set without that field
// matches nothing, so its rows get the default colour.
bool situacaoIn(const db::DataSet &rows, int row, std::initializer_list<const char *> letters)
{
    const int field = rows.fieldIndex(QStringLiteral("SITUACAO"));
    if (field < 0)
        return false;
    const QString situacao = rows.value(row, field).toText();
    for (const char *letter : letters)
        if (situacao == QLatin1String(letter))
            return true;
    return false;
}
} // namespace

// The queries are registered before any tab is built, because the tab builders fetch them through
// query(), which throws on an unknown name.
TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(TDataModule_Library &dataModule, QWidget *parent)
    : TF_Single_Form5(parent), m_dataModule(dataModule), m_db(dataModule.Database1())
{
    setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    setWindowTitle(tr("Integração Roteirização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The size is set before maximizing, so it is the size the window takes when it is restored.
    resize(1024, 588 + 37);
    setWindowState(Qt::WindowMaximized);

    addQuery(QStringLiteral("Q_Empresa"), QStringLiteral(
        "SELECT /*PRG #9009*/ E.CODIGO_EMPRESA,"
        "       TO_CHAR(E.CODIGO_EMPRESA, '09') || ' - ' || E.RAZAO_SOCIAL RAZAO_SOCIAL"
        "  FROM ORVEX_FIS.EMPRESA E"
        " WHERE ORVEX.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
        " ORDER BY 2"));
    // The :CODIGO_EMPRESA parameter is bound in abreParametros, which closes the query, sets the
    // value and reopens it.
    db::Query &parametros = addQuery(QStringLiteral("Q_Parametros"),
        QStringLiteral("SELECT P.* FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // Every opening of the parameters reapplies tab and action visibility for the company's
    // routing system. The first opening happens in FormShow, after the pages and tool bar below
    // exist.
    connect(&parametros, &db::DataSet::opened, this, [this] { aplicaVisibilidade(); });
    addQuery(QStringLiteral("Q_Pedidos"), orderListSql(OrderList::Pendentes));
    addQuery(QStringLiteral("Q_PedidosInconsistente"), orderListSql(OrderList::Inconsistentes));
    addQuery(QStringLiteral("Q_PedidosEnviados"), orderListSql(OrderList::Enviados));
    addQuery(QStringLiteral("qryRetorno"), retornoSql());
    addQuery(QStringLiteral("qryProdutos"), produtosSql());
    addQuery(QStringLiteral("qryVeiculos"), veiculosSql());
    addQuery(QStringLiteral("Q_CargaIinicialCliente"), cargaInicialClienteSql());

    // The tool bar comes first: aplicaVisibilidade later looks up m_processarRetorno among the
    // tool bar's widgets.
    buildToolBar();
    m_pgPrincipal = new QTabWidget(clientArea());
    m_pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    m_pgPrincipal->addTab(buildPedidosTab(), tr("Pedidos"));
    m_pgPrincipal->addTab(buildCargaInicialTab(), tr("Carga Inicial"));
    m_progress = new ProgressPanel(clientArea());
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pgPrincipal, 1);
    layout->addWidget(m_progress);
    // The status line: the calls to the platforms that need attention, a click from the console.
    m_integracoesPendentes = new QToolButton(clientArea());
    m_integracoesPendentes->setObjectName(QStringLiteral("lblIntegracoesPendentes"));
    m_integracoesPendentes->setAutoRaise(true);
    m_integracoesPendentes->setCursor(Qt::PointingHandCursor);
    m_integracoesPendentes->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    // Stays hidden until refreshPendingIntegrations counts at least one pending call.
    m_integracoesPendentes->hide();
    layout->addWidget(m_integracoesPendentes, 0, Qt::AlignLeft);
    connect(m_integracoesPendentes, &QToolButton::clicked, this,
            [this] { ui::guarded(m_integracoesPendentes, [this] { openConsole(true); }); });

    // Entering Carga Inicial prepares its lists. Any other main-tab change puts the orders
    // sub-tabs back on Pendentes.
    connect(m_pgPrincipal, &QTabWidget::currentChanged, this, [this](int) {
        ui::guarded(m_pgPrincipal, [this] {
            if (m_pgPrincipal->currentWidget() == page(QStringLiteral("tbCargaInicial")))
                entraCargaInicial();
            else
                m_pgPedidos->setCurrentWidget(page(QStringLiteral("tabPedidoPendente")));
        });
    });
    // m_pgCargaInicial exists only after buildCargaInicialTab, so this connection must come after
    // the tabs are built. Switching sub-tabs opens the product or vehicle list when it is not yet
    // open.
    connect(m_pgCargaInicial, &QTabWidget::currentChanged, this,
            [this](int) { ui::guarded(m_pgCargaInicial, [this] { abreListaCargaInicial(); }); });
    m_pgPedidos->setCurrentWidget(page(QStringLiteral("tabPedidoPendente")));
}

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao()
{
    // The grids go with the widgets; they must let go of the lists first.
    for (ui::DataGrid *grid : std::as_const(m_grids))
        grid->setDataSet(nullptr);
}

// The query is owned by m_ownedQueries, while m_queries maps its name to a raw pointer for
// lookups. Registering a name again replaces the mapping, but the earlier query stays owned.
db::Query &TF_IntegracaoPedidosRoteirizacao::addQuery(const QString &name, const QString &sql)
{
    m_ownedQueries.push_back(std::make_unique<db::Query>(m_db, sql));
    db::Query &query = *m_ownedQueries.back();
    query.setObjectName(name);
    m_queries.insert(name, &query);
    return query;
}

// Throws Error with the list's name instead of returning null, so a mistyped name surfaces inside
// the guarded handler.
db::Query &TF_IntegracaoPedidosRoteirizacao::query(const QString &name) const
{
    db::Query *query = m_queries.value(name);
    if (!query)
        throw Error(QStringLiteral("Unknown list %1").arg(name));
    return *query;
}

ui::DataGrid &TF_IntegracaoPedidosRoteirizacao::grid(const QString &name) const
{
    ui::DataGrid *grid = m_grids.value(name);
    if (!grid)
        throw Error(QStringLiteral("Unknown grid %1").arg(name));
    return *grid;
}

// Unlike query() and grid(), this returns nullptr for an unknown name. indexOf(nullptr) then gives
// -1.
QWidget *TF_IntegracaoPedidosRoteirizacao::page(const QString &name) const
{
    return m_pages.value(name);
}

// Searches the three tab widgets for the page and reports that tab's visibility. A page found in
// none of them, or an unknown name, gives false.
bool TF_IntegracaoPedidosRoteirizacao::isPageVisible(const QString &name) const
{
    QWidget *tab = page(name);
    for (QTabWidget *tabs : {m_pgPrincipal, m_pgPedidos, m_pgCargaInicial}) {
        const int index = tabs->indexOf(tab);
        if (index >= 0)
            return tabs->isTabVisible(index);
    }
    return false;
}

// Localizar, Gerar and Console are connected here. B_ProcessarRetorno is only created here and
// gets no click connection in this method.
void TF_IntegracaoPedidosRoteirizacao::buildToolBar()
{
    m_localizar = addToolButton(QStringLiteral("B_Localizar"), tr("&Localizar"), tr("Localizar Pedidos"));
    m_gerar = addToolButton(QStringLiteral("B_Gerar"), tr("&Gerar"), tr("Gerar Arquivo Exportação"));
    m_processarRetorno = addToolButton(QStringLiteral("B_ProcessarRetorno"), tr("&Processar Retorno"),
                                       tr("Processar Arquivo de Retorno"));
    connect(m_localizar, &QToolButton::clicked, this, [this] { ui::guarded(m_localizar, [this] { B_LocalizarClick(); }); });
    connect(m_gerar, &QToolButton::clicked, this, [this] { ui::guarded(m_gerar, [this] { B_GerarClick(); }); });
    m_console = addToolButton(QStringLiteral("B_Console"), tr("&Console"), tr("Console de Integração"));
    connect(m_console, &QToolButton::clicked, this, [this] { ui::guarded(m_console, [this] { openConsole(false); }); });
}

// The company code comes from the combo's current item data. Once open() returns, the pending
// count is read again so the status line reflects what the console changed.
void TF_IntegracaoPedidosRoteirizacao::openConsole(bool pendingOnly)
{
    IntegrationConsoleScreen::open(this, m_db, m_empresa->currentData().toDouble(), pendingOnly);
    refreshPendingIntegrations();
}

// Picks the singular text for exactly one: 1 gives "1 integração pendente", 3 gives "3 integrações
// pendentes", and 0 hides the button.
void TF_IntegracaoPedidosRoteirizacao::refreshPendingIntegrations()
{
    const int pending = monitoring::LogBook(m_db).pendingCount();
    m_integracoesPendentes->setText(pending == 1 ? tr("1 integração pendente") : tr("%1 integrações pendentes").arg(pending));
    m_integracoesPendentes->setVisible(pending > 0);
}

QWidget *TF_IntegracaoPedidosRoteirizacao::buildPedidosTab()
{
    QWidget *tab = namedPage(QStringLiteral("tabPedidos"));
    m_pages.insert(tab->objectName(), tab);

    auto *top = new QWidget(tab);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->addWidget(new QLabel(tr("Empresa"), top));
    m_empresa = new QComboBox(top);
    m_empresa->setObjectName(QStringLiteral("cmbEmpresa"));
    m_empresa->setMinimumWidth(360);
    topLayout->addWidget(m_empresa);
    topLayout->addSpacing(16);
    topLayout->addWidget(new QLabel(tr("Período"), top));
    m_dataInicial = dateField(top, QStringLiteral("edtDataInicial"));
    m_dataFinal = dateField(top, QStringLiteral("edtDataFinal"));
    topLayout->addWidget(m_dataInicial);
    topLayout->addWidget(m_dataFinal);
    topLayout->addStretch(1);
    // activated is emitted only on user choice, so the setCurrentIndex in FormShow does not close
    // the lists or reopen the parameters a second time.
    connect(m_empresa, &QComboBox::activated, this,
            [this](int index) { ui::guarded(m_empresa, [this, index] { empresaEscolhida(index); }); });

    m_pgPedidos = new QTabWidget(tab);
    m_pgPedidos->setObjectName(QStringLiteral("pgPedidos"));

    // Passing false makes these buttons tick through selecionarPedidos. The empty suffix keeps the
    // base button names, so the Enviados set below needs its own suffix to stay distinct.
    QWidget *pendentesTools = tickTools(QStringLiteral("cxGridPendentes"), QString(), false);
    auto *excelPendentes = flatButton(pendentesTools, QStringLiteral("btnExportaExcel"), tr("Excel"),
                                      tr("Gerar arquivo de Conferência no Excel"));
    pendentesTools->layout()->addWidget(excelPendentes);
    m_pgPedidos->addTab(buildListPage(QStringLiteral("tabPedidoPendente"), QStringLiteral("cxGridPendentes"),
                                      query(QStringLiteral("Q_Pedidos")), orderListColumns(OrderList::Pendentes),
                                      pendentesTools),
                        tr("Pendentes"));

    // The inconsistent list has no tick buttons, only printing.
    auto *inconsistentesTools = new QWidget;
    auto *inconsistentesLayout = new QHBoxLayout(inconsistentesTools);
    inconsistentesLayout->setContentsMargins(0, 0, 0, 0);
    auto *imprimir = flatButton(inconsistentesTools, QStringLiteral("SpeedButton3"), tr("Imprimir"));
    inconsistentesLayout->addWidget(imprimir);
    inconsistentesLayout->addStretch(1);
    m_pgPedidos->addTab(buildListPage(QStringLiteral("tabPedidosInconsistente"), QStringLiteral("cxGridInconsistentes"),
                                      query(QStringLiteral("Q_PedidosInconsistente")),
                                      orderListColumns(OrderList::Inconsistentes), inconsistentesTools),
                        tr("Inconsistentes"));

    QWidget *enviadosTools = tickTools(QStringLiteral("cxGridEnviados"), QStringLiteral("Enviados"), false);
    auto *excelEnviados = flatButton(enviadosTools, QStringLiteral("SpeedButton1"), tr("Excel"),
                                     tr("Gerar arquivo de Conferência no Excel"));
    enviadosTools->layout()->addWidget(excelEnviados);
    m_pgPedidos->addTab(buildListPage(QStringLiteral("tabPedidoEnviado"), QStringLiteral("cxGridEnviados"),
                                      query(QStringLiteral("Q_PedidosEnviados")), orderListColumns(OrderList::Enviados),
                                      enviadosTools),
                        tr("Enviados"));

    auto *rotaTools = new QWidget;
    auto *rotaLayout = new QHBoxLayout(rotaTools);
    rotaLayout->setContentsMargins(0, 0, 0, 0);
    // Disabled until habilitaVisualizarArquivo finds a focused routed row that carries file bytes.
    m_visualizarArquivo = flatButton(rotaTools, QStringLiteral("btnVisualizarArq"), tr("Visualizar Arquivo"),
                                     tr("Visualizar Arquivo de Retorno"));
    m_visualizarArquivo->setEnabled(false);
    rotaLayout->addWidget(m_visualizarArquivo);
    rotaLayout->addStretch(1);
    buildReturnCommands(rotaTools);
    m_pgPedidos->addTab(buildListPage(QStringLiteral("tabPedidoRoteirizado"), QStringLiteral("cxGridRota"),
                                      query(QStringLiteral("qryRetorno")), retornoColumns(), rotaTools),
                        tr("Roteirizados"));

    // Text colours by situation.
    grid(QStringLiteral("cxGridPendentes")).setRowColour([](const db::DataSet &rows, int row) -> std::optional<QColor> {
        // Rows that do not match get black explicitly instead of no colour.
        return situacaoIn(rows, row, {"C"}) ? std::optional<QColor>(kRed) : std::optional<QColor>(QColor(Qt::black));
    });
    grid(QStringLiteral("cxGridEnviados")).setRowColour([](const db::DataSet &rows, int row) -> std::optional<QColor> {
        return situacaoIn(rows, row, {"C", "R"}) ? std::optional<QColor>(kRed) : std::optional<QColor>(QColor(Qt::black));
    });
    ui::DataGrid &rota = grid(QStringLiteral("cxGridRota"));
    // The button state is re-evaluated both when focus moves and when the list is reset, such as
    // when it is reopened. It therefore follows the row actually focused in the current data.
    connect(&rota, &ui::DataGrid::focusedRowChanged, this, &TF_IntegracaoPedidosRoteirizacao::habilitaVisualizarArquivo);
    connect(&query(QStringLiteral("qryRetorno")), &db::DataSet::reset, this,
            &TF_IntegracaoPedidosRoteirizacao::habilitaVisualizarArquivo);

    connect(excelPendentes, &QToolButton::clicked, this, [this, excelPendentes] {
        ui::guarded(excelPendentes, [this] { exportarParaExcel(grid(QStringLiteral("cxGridPendentes"))); });
    });
    connect(excelEnviados, &QToolButton::clicked, this, [this, excelEnviados] {
        ui::guarded(excelEnviados, [this] { exportarParaExcel(grid(QStringLiteral("cxGridEnviados"))); });
    });
    connect(imprimir, &QToolButton::clicked, this, [this, imprimir] { ui::guarded(imprimir, [this] { imprimirInconsistentes(); }); });
    connect(m_visualizarArquivo, &QToolButton::clicked, this,
            [this] { ui::guarded(m_visualizarArquivo, [this] { visualizarArquivoRetorno(); }); });

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addWidget(m_pgPedidos, 1);
    return tab;
}

QWidget *TF_IntegracaoPedidosRoteirizacao::buildCargaInicialTab()
{
    QWidget *tab = namedPage(QStringLiteral("tbCargaInicial"));
    m_pages.insert(tab->objectName(), tab);
    m_pgCargaInicial = new QTabWidget(tab);
    m_pgCargaInicial->setObjectName(QStringLiteral("pgCargaInicial"));

    // Passing true routes these buttons through selecionarCargaInicial, which shows progress and
    // ticks records by key.
    QWidget *produtosTools = tickTools(QStringLiteral("cxGridProdutos"), QStringLiteral("Produtos"), true);
    produtosTools->layout()->addWidget(flatButton(produtosTools, QStringLiteral("btnCargaProdutos"), tr("Gerar Carga")));
    m_pgCargaInicial->addTab(buildListPage(QStringLiteral("tbProdutos"), QStringLiteral("cxGridProdutos"),
                                           query(QStringLiteral("qryProdutos")), produtosColumns(), produtosTools),
                             tr("Produtos"));

    QWidget *veiculosTools = tickTools(QStringLiteral("cxGridVeiculos"), QStringLiteral("Veiculos"), true);
    veiculosTools->layout()->addWidget(flatButton(veiculosTools, QStringLiteral("btnCargaVeiculos"), tr("Gerar Carga")));
    m_pgCargaInicial->addTab(buildListPage(QStringLiteral("tbVeiculos"), QStringLiteral("cxGridVeiculos"),
                                           query(QStringLiteral("qryVeiculos")), veiculosColumns(), veiculosTools),
                             tr("Veículos"));

    auto *clientesTools = new QWidget;
    auto *clientesLayout = new QHBoxLayout(clientesTools);
    clientesLayout->setContentsMargins(0, 0, 0, 0);
    clientesLayout->addWidget(new QLabel(tr("Clientes com Fatramento entre"), clientesTools));
    m_cargaInicial = dateField(clientesTools, QStringLiteral("cxDtInicialCargaDados"));
    clientesLayout->addWidget(m_cargaInicial);
    clientesLayout->addWidget(new QLabel(tr("e"), clientesTools));
    m_cargaFinal = dateField(clientesTools, QStringLiteral("cxDtFinalCargaDados"));
    clientesLayout->addWidget(m_cargaFinal);
    clientesLayout->addWidget(flatButton(clientesTools, QStringLiteral("SpeedButton2"), tr("Gerar Carga")));
    clientesLayout->addStretch(1);
    m_pgCargaInicial->addTab(buildListPage(QStringLiteral("tbCargaClientes"), QStringLiteral("cxGridClientes"),
                                           query(QStringLiteral("Q_CargaIinicialCliente")),
                                           cargaInicialClienteColumns(), clientesTools),
                             tr("Clientes"));

    // The load buttons are found by object name inside this tab, so each name here must match the
    // one given to flatButton above. findChild returns the first match.
    const std::pair<const char *, void (TF_IntegracaoPedidosRoteirizacao::*)()> handlers[] = {
        {"btnCargaProdutos", &TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick},
        {"btnCargaVeiculos", &TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick},
        {"SpeedButton2", &TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click},
    };
    for (const auto &[name, handler] : handlers) {
        auto *button = tab->findChild<QToolButton *>(QLatin1String(name));
        connect(button, &QToolButton::clicked, this, [this, button, handler] { ui::guarded(button, [this, handler] { (this->*handler)(); }); });
    }

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pgCargaInicial);
    return tab;
}

// The acao codes are 1 to tick all, 0 to untick all and 2 to invert. selecionarPedidos and
// selecionarCargaInicial both read them that way. The suffix is appended to each button's object
// name.
QWidget *TF_IntegracaoPedidosRoteirizacao::tickTools(const QString &gridName, const QString &suffix, bool withProgress)
{
    auto *tools = new QWidget;
    auto *layout = new QHBoxLayout(tools);
    layout->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char *name;
        QString caption;
        int acao;
    } buttons[] = {
        {"b_SelecionarTodos", tr("Selecionar Todos"), 1},
        {"b_DesmarcarTodos", tr("Desmarcar Todos"), 0},
        {"b_InverterSelecao", tr("Inverter Seleção"), 2},
    };
    for (const auto &b : buttons) {
        auto *button = flatButton(tools, QLatin1String(b.name) + suffix, b.caption);
        layout->addWidget(button);
        // Copied to a local so the lambda captures a plain int instead of the loop's reference.
        const int acao = b.acao;
        connect(button, &QToolButton::clicked, this, [this, gridName, acao, withProgress, button] {
            ui::guarded(button, [this, gridName, acao, withProgress] {
                if (withProgress)
                    selecionarCargaInicial(grid(gridName), acao);
                else
                    selecionarPedidos(grid(gridName), acao);
            });
        });
    }
    layout->addStretch(1);
    return tools;
}

// Columns are added before the data set is attached. The grid is stored in m_grids under gridName
// so grid() can find it, and the destructor can detach it. The tools widget is reparented into the
// page above the grid.
QWidget *TF_IntegracaoPedidosRoteirizacao::buildListPage(const QString &pageName, const QString &gridName,
                                                         db::Query &list, std::vector<ui::GridColumn> columns,
                                                         QWidget *tools)
{
    QWidget *tab = namedPage(pageName);
    m_pages.insert(pageName, tab);
    auto *grid = new ui::DataGrid(tab);
    grid->setObjectName(gridName);
    for (const ui::GridColumn &column : columns)
        grid->addColumn(column);
    grid->setDataSet(&list);
    m_grids.insert(gridName, grid);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    tools->setParent(tab);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    return tab;
}

// FormShow runs only on the first show. Later shows, such as after minimizing, keep the user's
// company, dates and lists.
void TF_IntegracaoPedidosRoteirizacao::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    ui::guarded(this, [this] { FormShow(); });
}

void TF_IntegracaoPedidosRoteirizacao::FormShow()
{
    db::Query &empresas = query(QStringLiteral("Q_Empresa"));
    empresas.close();
    empresas.open();
    m_empresa->clear();
    // One combo item per company the query returns, with the text to display and the code as item
    // data.
    for (int row = 0; row < empresas.recordCount(); ++row)
        m_empresa->addItem(empresas.value(row, QStringLiteral("RAZAO_SOCIAL")).toText(),
                           empresas.value(row, QStringLiteral("CODIGO_EMPRESA")).toDouble());
    // findData gives -1 when the current company is not in the list. The combo then has no
    // selection, and the parameters open with a null company.
    m_empresa->setCurrentIndex(m_empresa->findData(double(EmpresaAtual(m_db))));
    abreParametros(m_empresa->currentIndex() >= 0 ? db::Value(m_empresa->currentData().toDouble()) : db::Value());

    // The default periods are derived from the server's date rather than the workstation clock.
    const QDate hoje = DataHoraServidor(m_db).date();
    const ListPeriod pedidos = ListPeriod::ordersDefault(hoje);
    m_dataInicial->setDate(pedidos.from);
    m_dataFinal->setDate(pedidos.to);
    const ListPeriod cargaInicial = ListPeriod::initialLoadDefault(hoje);
    m_cargaInicial->setDate(cargaInicial.from);
    m_cargaFinal->setDate(cargaInicial.to);

    // Must follow abreParametros, because routingSystem() reads the open Q_Parametros.
    aplicaModo(routingSystem());
    m_pgPrincipal->setCurrentWidget(page(QStringLiteral("tabPedidos")));
    m_pgPedidos->setCurrentWidget(page(QStringLiteral("tabPedidoPendente")));
    refreshPendingIntegrations();
    m_progress->hideProgress();
}

// The routing system is derived from whatever Q_Parametros currently holds, so it changes when the
// company changes.
const routing::RoutingSystem &TF_IntegracaoPedidosRoteirizacao::routingSystem() const
{
    return routing::routingSystem(query(QStringLiteral("Q_Parametros")));
}

void TF_IntegracaoPedidosRoteirizacao::abreParametros(const db::Value &codigoEmpresa)
{
    db::Query &parametros = query(QStringLiteral("Q_Parametros"));
    parametros.close();
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    parametros.open();
}

void TF_IntegracaoPedidosRoteirizacao::empresaEscolhida(int index)
{
    // An index below zero opens the parameters with a null company code.
    abreParametros(index >= 0 ? db::Value(m_empresa->itemData(index).toDouble()) : db::Value());
    // The lists hold the other company's rows: empty until the next search, so none of them goes under this one.
    for (const char *lista : {"Q_Pedidos", "Q_PedidosInconsistente", "Q_PedidosEnviados", "qryRetorno", "Q_CargaIinicialCliente"})
        query(QLatin1String(lista)).close();
}

// Passes when the list is closed, or when the company it was opened for equals the chosen one.
// Otherwise it hides the progress, shows the error and throws Abort, which B_GerarClick swallows.
void TF_IntegracaoPedidosRoteirizacao::requireChosenCompany(const db::Query &list)
{
    if (!list.isOpen() || list.param(QStringLiteral("CODIGO_EMPRESA")).toDouble() == empresaEscolhidaCodigo())
        return;
    m_progress->hideProgress();
    ui::DialogService::current().message(
        ui::MessageKind::Error,
        tr("OPERAÇÃO NÃO PERMITIDA! Os pedidos listados são de outra empresa. Localize os pedidos da empresa escolhida."));
    throw Abort();
}

// Maps each visible position to its data row in display order, so rows hidden by filtering are
// left out.
std::vector<int> TF_IntegracaoPedidosRoteirizacao::shownRows(ui::DataGrid &grid)
{
    std::vector<int> shown;
    shown.reserve(size_t(grid.visibleRowCount()));
    for (int visible = 0; visible < grid.visibleRowCount(); ++visible)
        shown.push_back(grid.dataRow(visible));
    return shown;
}

// The Processar Retorno action shows only when the system has a return source. The Roteirizados
// sub-tab and the Carga Inicial main tab follow the screen mode's flags.
void TF_IntegracaoPedidosRoteirizacao::aplicaVisibilidade()
{
    const routing::RoutingSystem &system = routingSystem();
    const routing::ScreenMode mode = system.screenMode();
    const auto setPageVisible = [this](QTabWidget *tabs, const char *name, bool visible) {
        tabs->setTabVisible(tabs->indexOf(page(QLatin1String(name))), visible);
    };
    // A tool-bar widget hidden by itself comes back at the bar's next layout; its action keeps it hidden.
    for (QAction *action : ToolBar1()->actions())
        if (ToolBar1()->widgetForAction(action) == m_processarRetorno)
            action->setVisible(system.returnSource() != routing::ReturnSource::None);
    setPageVisible(m_pgPedidos, "tabPedidoRoteirizado", mode.listsRoutedOrders);
    setPageVisible(m_pgPrincipal, "tbCargaInicial", mode.initialLoads);
}

// Apart from the caption, this only hides or renames things. Tabs hidden here for platform sending
// come back when entraCargaInicial runs in a client-and-product mode.
void TF_IntegracaoPedidosRoteirizacao::aplicaModo(const routing::RoutingSystem &system)
{
    const routing::ScreenMode mode = system.screenMode();
    if (mode.caption)
        setWindowTitle(tr(mode.caption));
    // Orders and vehicles go to the platform: no product or client load, "Enviar" for "Gerar".
    if (system.sendsThroughPlatform()) {
        m_pgCargaInicial->setTabVisible(m_pgCargaInicial->indexOf(page(QStringLiteral("tbProdutos"))), false);
        m_pgCargaInicial->setTabVisible(m_pgCargaInicial->indexOf(page(QStringLiteral("tbCargaClientes"))), false);
        grid(QStringLiteral("cxGridVeiculos")).setColumnVisible(QStringLiteral("cxGridDBTableViewIDRAVEX"), true);
        m_gerar->setText(tr("Enviar"));
        findChild<QToolButton *>(QStringLiteral("btnCargaVeiculos"))->setText(tr("Enviar"));
    }
}

// In client-and-product mode, the client and product tabs are shown and the vehicle tab is hidden
// before the current list is opened.
void TF_IntegracaoPedidosRoteirizacao::entraCargaInicial()
{
    if (routingSystem().screenMode().clientAndProductLoads) {
        for (const char *name : {"tbCargaClientes", "tbProdutos"})
            m_pgCargaInicial->setTabVisible(m_pgCargaInicial->indexOf(page(QLatin1String(name))), true);
        m_pgCargaInicial->setTabVisible(m_pgCargaInicial->indexOf(page(QStringLiteral("tbVeiculos"))), false);
    }
    abreListaCargaInicial();
}

// Only the product and vehicle lists open here, once each; the client list needs a period and
// opens through Localizar.
void TF_IntegracaoPedidosRoteirizacao::abreListaCargaInicial()
{
    QWidget *current = m_pgCargaInicial->currentWidget();
    const char *lista = current == page(QStringLiteral("tbProdutos"))   ? "qryProdutos"
                        : current == page(QStringLiteral("tbVeiculos")) ? "qryVeiculos"
                                                                         : nullptr;
    if (lista && !query(QLatin1String(lista)).isOpen())
        query(QLatin1String(lista)).open();
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick()
{
    const bool cargaInicial = m_pgPrincipal->currentWidget() == page(QStringLiteral("tbCargaInicial"));
    // The period checked is the one of the main tab in view. For example, a start of 10/05 against
    // an end of 01/05 warns and opens nothing.
    if (cargaInicial ? m_cargaInicial->date() > m_cargaFinal->date() : m_dataInicial->date() > m_dataFinal->date()) {
        m_progress->hideProgress();
        ui::DialogService::current().message(ui::MessageKind::Warning,
                                             tr("Período inválido: a data inicial é posterior à data final."));
        return;
    }
    if (cargaInicial) {
        abreClientesCargaInicial();
        return;
    }
    QWidget *current = m_pgPedidos->currentWidget();
    if (current == page(QStringLiteral("tabPedidoPendente")))
        abrePeloPeriodo(query(QStringLiteral("Q_Pedidos")));
    else if (current == page(QStringLiteral("tabPedidoEnviado")))
        abrePeloPeriodo(query(QStringLiteral("Q_PedidosEnviados")));
    else if (current == page(QStringLiteral("tabPedidosInconsistente")))
        abrePeloPeriodo(query(QStringLiteral("Q_PedidosInconsistente")));
    // The routed-return list is searched on every order search, whichever sub-tab shows. With
    // Roteirizados in view it is the only list opened.
    abrePeloPeriodo(query(QStringLiteral("qryRetorno")));
    refreshPendingIntegrations();
    m_progress->hideProgress();
    // Lets the grids repaint before control returns to the event loop.
    QApplication::processEvents();
}

void TF_IntegracaoPedidosRoteirizacao::abrePeloPeriodo(db::Query &lista)
{
    openForPeriod(lista, m_empresa->currentData().toDouble(), {m_dataInicial->date(), m_dataFinal->date()});
}

void TF_IntegracaoPedidosRoteirizacao::abreClientesCargaInicial()
{
    openInitialLoadClients(query(QStringLiteral("Q_CargaIinicialCliente")), m_empresa->currentData().toDouble(),
                           {m_cargaInicial->date(), m_cargaFinal->date()});
}

// The export folder comes from the company's parameters and the company code from the combo, both
// read at call time.
ExportContext TF_IntegracaoPedidosRoteirizacao::exportContext()
{
    const CompanyExportParameters parametros = CompanyExportParameters::fromParameters(query(QStringLiteral("Q_Parametros")));
    return {m_db, *m_progress, ui::DialogService::current(), parametros.folder, m_empresa->currentData().toDouble()};
}

void TF_IntegracaoPedidosRoteirizacao::B_GerarClick()
{
    // The progress is shown at zero and painted before the run. Every way out of the try hides it
    // again.
    m_progress->showProgress(0, QString());
    QApplication::processEvents();
    try {
        QWidget *current = m_pgPedidos->currentWidget();
        // The platform takes pending orders only, whichever list shows.
        if (routingSystem().sendsThroughPlatform()) {
            m_progress->hideProgress();
            gerarRemessaPedidos();
        } else if (current == page(QStringLiteral("tabPedidoPendente")))
            gerarRemessaPedidos();
        else if (current == page(QStringLiteral("tabPedidoEnviado")))
            regerarRemessaPedidos();
    } catch (const Abort &) {
        // The run said why it stopped, or stopped without a word.
    } catch (...) {
        m_progress->hideProgress();
        throw;
    }
    m_progress->hideProgress();
}

void TF_IntegracaoPedidosRoteirizacao::gerarRemessaPedidos()
{
    // Sent orders leave the pending list: it is searched again, unless the
    // run already did so after its status rows.
    if (!exportaPedidos(ExportList::Pendentes, QStringLiteral("cxGridPendentes")))
        B_LocalizarClick();
}

void TF_IntegracaoPedidosRoteirizacao::regerarRemessaPedidos()
{
    exportaPedidos(ExportList::Enviados, QStringLiteral("cxGridEnviados"));
}

// Returns false without running when the grid has no data set. Otherwise it returns true only when
// the run called its refresh callback, which searches again through B_LocalizarClick. The shown
// rows are passed as a callback, so they are read when the run asks for them.
bool TF_IntegracaoPedidosRoteirizacao::exportaPedidos(ExportList list, const QString &gridName)
{
    ui::DataGrid &lista = grid(gridName);
    if (!lista.dataSet())
        return false;
    SendOrders::Surroundings surroundings;
    surroundings.checkClientsAtSefaz = [this](db::DataSet &pendentes) {
        // Unticks the orders of clients SEFAZ does not enable; the form goes before the export.
        registration::TF_ConsultaClienteSefazMultiSelecao consulta(m_db, pendentes, this);
        consulta.gerenciaConsultaClienteSefaz();
    };
    // Sending pending orders checks Q_Pedidos; any other list checks Q_PedidosEnviados.
    surroundings.checkList = [this](ExportList checked) {
        requireChosenCompany(query(checked == ExportList::Pendentes ? QStringLiteral("Q_Pedidos")
                                                                     : QStringLiteral("Q_PedidosEnviados")));
    };
    surroundings.onPlatform = platformRunner();
    bool refreshed = false;
    SendOrders send(exportContext(), routingSystem(), surroundings);
    send.run(list, *lista.dataSet(), [this, &lista] { return shownRows(lista); }, [this, &refreshed] {
        refreshed = true;
        B_LocalizarClick();
    });
    return refreshed;
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick()
{
    InitialLoad(exportContext(), routingSystem(), windowTitle()).produtos(query(QStringLiteral("qryProdutos")));
}

// Uses the vehicle list as it stands; only a platform send reopens it afterwards.
void TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick()
{
    db::Query &veiculos = query(QStringLiteral("qryVeiculos"));
    InitialLoad load(exportContext(), routingSystem(), windowTitle(), platformRunner());
    load.veiculos(veiculos);
    // Sent to the platform, the list is reopened without its ticks.
    if (load.sentToPlatform()) {
        veiculos.close();
        veiculos.open();
    }
}

// The client list is searched again for the same load period only when clientes() reports true.
void TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click()
{
    if (InitialLoad(exportContext(), routingSystem(), windowTitle()).clientes(query(QStringLiteral("Q_CargaIinicialCliente"))))
        abreClientesCargaInicial();
}

void TF_IntegracaoPedidosRoteirizacao::selecionarPedidos(ui::DataGrid &lista, int acao)
{
    // 2 inverts the ticks; any other value goes unchanged to setTickAll, which here gets 0 or 1.
    if (acao == 2)
        lista.invertTicks();
    else
        lista.setTickAll(acao);
}

void TF_IntegracaoPedidosRoteirizacao::selecionarCargaInicial(ui::DataGrid &lista, int acao)
{
    // Not static: the language can change between calls.
    const QString labels[] = {tr("Desmarcando registros..."), tr("Selecionando registros..."),
                              tr("Invertendo seleção de registros...")};
    // Products are keyed by group and family as integers, anything else by CODIGO as text.
    db::DataSet &dados = *lista.dataSet();
    const bool produtos = &lista == &grid(QStringLiteral("cxGridProdutos"));
    const QStringList keyFields = produtos ? QStringList{QStringLiteral("CODIGO_GRUPO"), QStringLiteral("CODIGO_FAMILIA")}
                                           : QStringList{QStringLiteral("CODIGO")};
    // The label index is clamped, so codes 0, 1 and 2 pick the untick, tick and invert labels, and
    // out-of-range codes fall to the nearest end.
    m_progress->showProgress(0, labels[std::clamp(acao, 0, 2)]);
    try {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        ui::UpdateLock lock(lista);
        // Positions run from 0 to visibleRowCount-1, so that is the maximum. With no rows it stays
        // 0 instead of -1.
        m_progress->cxProgressBar()->setMaximum(std::max(lista.visibleRowCount() - 1, 0));
        std::vector<int> keyColumns;
        for (const QString &field : keyFields)
            keyColumns.push_back(dados.requireField(field));
        const int tick = dados.requireField(QStringLiteral("SELECIONADO"));
        // Each shown row's key finds the first record that carries it, as a locate
        // would, but through one hash built beforehand instead of a scan per row.
        QHash<QString, int> firstRowByKey;
        // Walking backwards lets the earliest row win. If rows 2 and 7 share a key, 7 is inserted
        // first and then replaced by 2. Two shown rows with the same key therefore both act on row
        // 2.
        for (int row = dados.recordCount() - 1; row >= 0; --row)
            firstRowByKey.insert(recordKey(dados, row, keyColumns, produtos), row);
        for (int shown = 0; shown < lista.visibleRowCount(); ++shown) {
            const int dataRow = lista.dataRow(shown);
            const auto found = firstRowByKey.constFind(recordKey(dados, dataRow, keyColumns, produtos));
            if (found != firstRowByKey.constEnd()) {
                const int target = found.value();
                // Invert turns 1 into 0 and any other value into 1; otherwise the code itself (0
                // or 1) is written.
                const int novo = acao == 2 ? (dados.value(target, tick).toInt() == 1 ? 0 : 1) : acao;
                dados.setValue(target, tick, novo);
                m_progress->setPosition(shown);
            }
            // Runs for every shown row, matched or not, so the window keeps painting during long
            // lists.
            QApplication::processEvents();
        }
    } catch (const std::exception &error) {
        m_progress->hideProgress();
        ui::DialogService::current().message(ui::MessageKind::Error, tr("Ocorreu o seguinte erro: ") + messageOf(error));
        return;
    }
    m_progress->hideProgress();
}

void TF_IntegracaoPedidosRoteirizacao::exportarParaExcel(ui::DataGrid &lista)
{
    // Does nothing when the grid has no data set or the set has no records.
    if (lista.dataSet() && lista.dataSet()->recordCount() > 0)
        ExportaGrid(lista);
}

void TF_IntegracaoPedidosRoteirizacao::imprimirInconsistentes()
{
    ui::DataGrid &lista = grid(QStringLiteral("cxGridInconsistentes"));
    // Counts visible rows, so a filter that hides every record also leads to the warning.
    if (lista.visibleRowCount() == 0) {
        ui::DialogService::current().message(ui::MessageKind::Warning,
                                             tr("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
        return;
    }
    ui::GridPrinter::showPreview(lista, windowTitle());
}

void TF_IntegracaoPedidosRoteirizacao::habilitaVisualizarArquivo()
{
    const ui::DataGrid &rota = grid(QStringLiteral("cxGridRota"));
    const int row = rota.focusedDataRow();
    const db::DataSet *retorno = rota.dataSet();
    const int arquivo = retorno ? retorno->fieldIndex(QStringLiteral("ARQUIVO")) : -1;
    // Enabled only when a row is focused, the data set has an ARQUIVO field and that row's bytes
    // are non-empty. A missing data set gives -1 for the field, so retorno is never dereferenced
    // then.
    m_visualizarArquivo->setEnabled(row >= 0 && arquivo >= 0 && !retorno->value(row, arquivo).toBytes().isEmpty());
}

void TF_IntegracaoPedidosRoteirizacao::visualizarArquivoRetorno()
{
    ui::DataGrid &rota = grid(QStringLiteral("cxGridRota"));
    const int row = rota.focusedDataRow();
    db::DataSet &retorno = *rota.dataSet();
    // Nothing happens without a focused row or with a null ARQUIVO.
    if (row < 0 || retorno.value(row, QStringLiteral("ARQUIVO")).isNull())
        return;
    // Only the base name of a name read from the database becomes a path.
    const QString nome = QFileInfo(retorno.value(row, QStringLiteral("NOME_ARQUIVO")).toText()).fileName();
    // For example, "dir/sub/rota.txt" from the database becomes rota.txt in the temporary folder.
    // An empty name falls back to retorno.txt.
    const QString caminho = QDir(QDir::tempPath()).filePath(nome.isEmpty() ? QStringLiteral("retorno.txt") : nome);
    AtomicSave arquivo(caminho);
    arquivo.file().write(retorno.value(row, QStringLiteral("ARQUIVO")).toBytes());
    // The file is committed before it is opened, so the viewer gets the finished file.
    arquivo.commit();
    // Without a program for the file the user still learns where it is.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)))
        ui::DialogService::current().message(ui::MessageKind::Information,
                                             tr("Arquivo salvo em %1").arg(QDir::toNativeSeparators(caminho)));
}

} // namespace rot
