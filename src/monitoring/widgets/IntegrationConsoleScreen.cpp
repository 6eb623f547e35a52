/*
 * Builds the integration console, a modal screen with three tabs, each showing in-memory tables:
 * the integration log, the API accounts with their resources, and the orders whose SEFAZ check was
 * not made. Each grid is bound to a MemoryTable that the screen refills from LogBook, ApiAccounts
 * or NotConsultedOrders; m_apis and m_resources keep the same order as their tables, so a focused
 * row number indexes them directly. Switching to the second or third tab reloads that tab, and
 * changing the API filter refills the resource filter. Commands act on the ticked rows, or on the
 * focused row when none is ticked. A retry runs inside the monitoring screen through showWhile,
 * and a SEFAZ recheck reports on a label and a text box; while either runs, BusyScreen disables
 * the tabs. Every save, removal or resolve reloads the table it changed.
 */
#include "monitoring/widgets/IntegrationConsoleScreen.h"

#include "host/widgets/GridExport.h"
#include "monitoring/console/MemoryTable.h"
#include "monitoring/console/NotConsultedOrders.h"
#include "monitoring/console/PrettyText.h"
#include "monitoring/MonitoringClient.h"
#include "monitoring/MonitoringCommands.h"
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "platform/base/Error.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Progress.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot {

namespace {

// This limit is passed to LogBook::rows by search.
constexpr int kShownRows = 2000; // the newest; a narrower filter shows older ones

// The check's progress on the SEFAZ page: its label line by line.
class LabelProgress : public ui::Progress {
public:
    explicit LabelProgress(QLabel &label) : m_label(label) {}
    // Only the text is used: the position argument and setPosition are ignored.
    void showProgress(int, const QString &text) override { setLabel(text); }
    void setPosition(int) override {}
    void setLabel(const QString &text) override
    {
        m_label.setText(text);
        // Processing events makes each new text paint before the check moves on to its next step.
        QCoreApplication::processEvents();
    }
    void hideProgress() override { m_label.clear(); }

private:
    QLabel &m_label;
};

// Adds one text-only tool button with a hand cursor to the given layout and returns it, so the
// caller can connect it.
QToolButton *commandButton(QWidget *parent, QLayout *layout, const QString &name, const QString &caption)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(button);
    return button;
}

ui::GridColumn column(const char *name, const QString &caption, int width = 0, bool tick = false)
{
    const QString field = QString::fromLatin1(name);
    // The column name is "col" followed by the field name, so "ID" becomes "colID". tick marks the
    // check-box column.
    return {QStringLiteral("col") + field, field, caption, true, tick, {}, width};
}

// One line of a small form.
struct FormField {
    QString caption;
    QString text;
    bool secret = false; // typed, never shown
    // Shown in an empty edit; editApi uses it to say that the stored password is kept.
    QString placeholder;
};

// A small form of line edits with OK and Cancel: the texts typed, nothing when cancelled.
std::optional<QStringList> askInForm(QWidget *parent, const QString &title, const std::vector<FormField> &fields)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *form = new QFormLayout(&dialog);
    std::vector<QLineEdit *> edits;
    for (const FormField &field : fields) {
        // Each edit starts with its field's text, and secret fields use password echo.
        auto *edit = new QLineEdit(field.text, &dialog);
        edit->setMinimumWidth(420);
        edit->setPlaceholderText(field.placeholder);
        if (field.secret)
            edit->setEchoMode(QLineEdit::Password);
        form->addRow(field.caption, edit);
        edits.push_back(edit);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancelling or closing the dialog returns nullopt. Otherwise the texts come back in the order
    // of fields, so callers read them by position, as editApi does with indexes 0 to 3.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QStringList texts;
    for (QLineEdit *edit : edits)
        texts << edit->text();
    return texts;
}

// The screen takes no click while its work repaints it, whichever way the work ends.
class BusyScreen {
public:
    // The constructor disables the screen and the destructor enables it again, so stack unwinding
    // restores the screen even when the work throws. Copying is deleted so that only one object
    // ever re-enables a given screen.
    explicit BusyScreen(QWidget &screen) : m_screen(screen) { m_screen.setEnabled(false); }
    ~BusyScreen() { m_screen.setEnabled(true); }
    BusyScreen(const BusyScreen &) = delete;
    BusyScreen &operator=(const BusyScreen &) = delete;

private:
    QWidget &m_screen;
};

void information(const QString &text)
{
    // Messages go through the current DialogService rather than a dialog built here.
    ui::DialogService::current().message(ui::MessageKind::Information, text);
}

} // namespace

IntegrationConsoleScreen::IntegrationConsoleScreen(db::Database &db, double codigoEmpresa, QWidget *parent)
    : TF_Single_Form5(parent), m_db(db), m_codigoEmpresa(codigoEmpresa), m_log(new monitoring::MemoryTable(nullptr, this)),
      m_apiTable(new monitoring::MemoryTable(nullptr, this)), m_resourceTable(new monitoring::MemoryTable(nullptr, this)),
      m_sefazTable(new monitoring::MemoryTable(nullptr, this))
{
    setObjectName(QStringLiteral("TF_ConsoleIntegracao"));
    setWindowTitle(tr("Console de Integração"));
    resize(1000, 640);
    auto *layout = new QVBoxLayout(clientArea());
    m_tabs = new QTabWidget(clientArea());
    m_tabs->setObjectName(QStringLiteral("pgConsole"));
    layout->addWidget(m_tabs);
    m_tabs->addTab(buildLogPage(), tr("Log de Integração"));
    m_tabs->addTab(buildApiPage(), tr("APIs e Recursos"));
    m_tabs->addTab(buildSefazPage(), tr("Consultas Sefaz não feitas"));
    // The APIs tab and the SEFAZ tab reload every time they are selected; the log tab reloads only
    // on search.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        ui::guarded(m_tabs, [this, index] {
            if (index == 1)
                loadApis();
            else if (index == 2)
                loadNotConsulted();
        });
    });
    // loadApis also fills the API and resource filters, so the log page's combos already have
    // their entries when open runs its first search.
    loadApis();
}

IntegrationConsoleScreen::~IntegrationConsoleScreen() = default;

void IntegrationConsoleScreen::open(QWidget *owner, db::Database &db, double codigoEmpresa, bool pendingOnly)
{
    IntegrationConsoleScreen screen(db, codigoEmpresa, owner);
    // The checkbox is set before the first search so that the first list already respects it.
    screen.m_pendingOnly->setChecked(pendingOnly);
    // exec blocks until the console closes, and the screen lives on open's stack frame.
    screen.search();
    screen.exec();
}

QWidget *IntegrationConsoleScreen::buildLogPage()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("tabLog"));
    auto *layout = new QVBoxLayout(page);

    // Two rows of filters: where the calls went and when, then what became of them.
    auto *filters = new QWidget(page);
    auto *filterRows = new QVBoxLayout(filters);
    filterRows->setContentsMargins(0, 0, 0, 0);
    auto *where = new QHBoxLayout;
    auto *filterLayout = new QHBoxLayout;
    filterRows->addLayout(where);
    filterRows->addLayout(filterLayout);
    where->addWidget(new QLabel(tr("API"), filters));
    m_apiFilter = new QComboBox(filters);
    m_apiFilter->setObjectName(QStringLiteral("cmbApi"));
    where->addWidget(m_apiFilter, 1);
    where->addWidget(new QLabel(tr("Recurso"), filters));
    m_resourceFilter = new QComboBox(filters);
    m_resourceFilter->setObjectName(QStringLiteral("cmbRecurso"));
    where->addWidget(m_resourceFilter, 1);
    m_byPeriod = new QCheckBox(tr("Período"), filters);
    m_byPeriod->setObjectName(QStringLiteral("chkPeriodo"));
    where->addWidget(m_byPeriod);
    // The default period is the last seven days up to today. It applies only while "Período" is
    // ticked.
    m_from = new QDateEdit(QDate::currentDate().addDays(-7), filters);
    m_to = new QDateEdit(QDate::currentDate(), filters);
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setDisplayFormat(kShortDateFormat);
        edit->setCalendarPopup(true);
        where->addWidget(edit);
    }
    filterLayout->addWidget(new QLabel(tr("Situação"), filters));
    m_situationFilter = new QComboBox(filters);
    m_situationFilter->setObjectName(QStringLiteral("cmbSituacao"));
    // "Todas" carries an empty situation, which search passes on unchanged as filter.situacao.
    m_situationFilter->addItem(tr("Todas"), QString());
    for (const QString &situation : monitoring::LogBook::situations())
        m_situationFilter->addItem(situation, situation);
    filterLayout->addWidget(m_situationFilter);
    m_pendingOnly = new QCheckBox(tr("Precisa de atenção"), filters);
    m_pendingOnly->setObjectName(QStringLiteral("chkPrecisaAtencao"));
    filterLayout->addWidget(m_pendingOnly);
    m_textFilter = new QLineEdit(filters);
    m_textFilter->setObjectName(QStringLiteral("edtTexto"));
    m_textFilter->setPlaceholderText(tr("Texto no identificador ou na chave"));
    filterLayout->addWidget(m_textFilter, 1);
    QToolButton *search = commandButton(filters, filterLayout, QStringLiteral("btnPesquisar"), tr("Pesquisar"));
    connect(search, &QToolButton::clicked, this, [this, search] { ui::guarded(search, [this] { this->search(); }); });
    // Changing the API only refills the resource list; the log is not searched again until
    // "Pesquisar" is clicked.
    connect(m_apiFilter, &QComboBox::currentIndexChanged, this, [this] { ui::guarded(m_apiFilter, [this] { fillResourceFilter(); }); });
    layout->addWidget(filters);

    auto *commands = new QWidget(page);
    auto *commandLayout = new QHBoxLayout(commands);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    m_retryButton = commandButton(commands, commandLayout, QStringLiteral("btnReenviar"), tr("Reenviar"));
    m_resolveButton = commandButton(commands, commandLayout, QStringLiteral("btnMarcarResolvido"), tr("Marcar como resolvido"));
    QToolButton *copyButton = commandButton(commands, commandLayout, QStringLiteral("btnCopiar"), tr("Copiar"));
    QToolButton *exportButton = commandButton(commands, commandLayout, QStringLiteral("btnExportar"), tr("Exportar"));
    commandLayout->addStretch(1);
    connect(m_retryButton, &QToolButton::clicked, this, [this] { ui::guarded(m_retryButton, [this] { retry(); }); });
    connect(m_resolveButton, &QToolButton::clicked, this, [this] { ui::guarded(m_resolveButton, [this] { askReasonAndResolve(); }); });
    connect(copyButton, &QToolButton::clicked, this, [this, copyButton] { ui::guarded(copyButton, [this] { copy(); }); });
    connect(exportButton, &QToolButton::clicked, this, [this, exportButton] { ui::guarded(exportButton, [this] { exportRows(); }); });
    layout->addWidget(commands);

    auto *splitter = new QSplitter(Qt::Vertical, page);
    m_logGrid = new ui::DataGrid(splitter);
    m_logGrid->setObjectName(QStringLiteral("cxGridLog"));
    // The table is created with its nine fields and no rows, so the columns below have fields to
    // bind to. search later refills it using the same field names.
    m_log->fill({QStringLiteral("SELECIONADO"), QStringLiteral("ID"), QStringLiteral("TIMESTAMP_LOG"), QStringLiteral("API"),
                 QStringLiteral("RECURSO"), QStringLiteral("IDENTIFICADOR"), QStringLiteral("CHAVE"), QStringLiteral("SITUACAO"),
                 QStringLiteral("PENDENTE")},
                {});
    m_logGrid->setDataSet(m_log);
    m_logGrid->addColumn(column("SELECIONADO", QString(), 28, true));
    m_logGrid->addColumn(column("ID", tr("Id"), 70));
    m_logGrid->addColumn(column("TIMESTAMP_LOG", tr("Data e hora"), 140));
    m_logGrid->addColumn(column("API", tr("API"), 150));
    m_logGrid->addColumn(column("RECURSO", tr("Recurso"), 160));
    m_logGrid->addColumn(column("IDENTIFICADOR", tr("Identificador"), 300));
    m_logGrid->addColumn(column("CHAVE", tr("Chave"), 90));
    m_logGrid->addColumn(column("SITUACAO", tr("Situação"), 190));
    m_logGrid->addColumn(column("PENDENTE", tr("Precisa de atenção"), 60));
    m_logGrid->setRowColour([](const db::DataSet &set, int row) -> std::optional<QColor> {
        // This compares against the translated "SIM", the same text that search writes for pending
        // entries, so the two must translate the same way.
        if (set.value(row, QStringLiteral("PENDENTE")).toText() == tr("SIM"))
            return QColor(Qt::red);
        return std::nullopt;
    });
    // Each change of focused row reloads the request and answer texts for that entry.
    connect(m_logGrid, &ui::DataGrid::focusedRowChanged, this, [this](int) { ui::guarded(m_logGrid, [this] { showEntry(); }); });

    auto *texts = new QWidget(splitter);
    auto *textLayout = new QHBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    // Builds the two text boxes in the same way; memo points to the member that receives each new
    // edit.
    for (auto [memo, name, caption] : {std::tuple{&m_requestText, "memoEnvio", tr("Envio")},
                                       std::tuple{&m_answerText, "memoRetorno", tr("Retorno")}}) {
        auto *box = new QWidget(texts);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(new QLabel(caption, box));
        *memo = new QPlainTextEdit(box);
        (*memo)->setObjectName(QLatin1String(name));
        (*memo)->setReadOnly(true);
        (*memo)->setLineWrapMode(QPlainTextEdit::NoWrap);
        (*memo)->setFont(QFont(QStringLiteral("Monospace")));
        boxLayout->addWidget(*memo);
        textLayout->addWidget(box);
    }
    splitter->addWidget(m_logGrid);
    splitter->addWidget(texts);
    // The grid takes three parts of the height and the texts take two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    return page;
}

QWidget *IntegrationConsoleScreen::buildApiPage()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("tabApis"));
    auto *layout = new QVBoxLayout(page);

    auto *apiCommands = new QWidget(page);
    auto *apiLayout = new QHBoxLayout(apiCommands);
    apiLayout->setContentsMargins(0, 0, 0, 0);
    // Each entry holds an object name, a caption and the member to call. The loop below creates
    // one button per entry.
    const std::pair<const char *, std::pair<QString, void (IntegrationConsoleScreen::*)()>> apiButtons[] = {
        {"btnIncluirApi", {tr("Incluir API"), &IntegrationConsoleScreen::addApi}},
        {"btnAlterarApi", {tr("Alterar API"), &IntegrationConsoleScreen::changeApi}},
        {"btnExcluirApi", {tr("Excluir API"), &IntegrationConsoleScreen::removeApi}},
        {"btnTestarConexao", {tr("Testar conexão"), &IntegrationConsoleScreen::testConnection}},
        {"btnIncluirRecurso", {tr("Incluir recurso"), &IntegrationConsoleScreen::addResource}},
        {"btnAlterarRecurso", {tr("Alterar recurso"), &IntegrationConsoleScreen::changeResource}},
        {"btnExcluirRecurso", {tr("Excluir recurso"), &IntegrationConsoleScreen::removeResource}},
    };
    for (const auto &[name, button] : apiButtons) {
        QToolButton *tool = commandButton(apiCommands, apiLayout, QLatin1String(name), button.first);
        const auto work = button.second;
        // The member pointer is captured by value because apiButtons is local to this function.
        connect(tool, &QToolButton::clicked, this, [this, tool, work] { ui::guarded(tool, [this, work] { (this->*work)(); }); });
    }
    apiLayout->addStretch(1);
    layout->addWidget(apiCommands);

    auto *splitter = new QSplitter(Qt::Vertical, page);
    m_apiGrid = new ui::DataGrid(splitter);
    m_apiGrid->setObjectName(QStringLiteral("cxGridApis"));
    m_apiTable->fill({QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("DOMINIO"), QStringLiteral("USUARIO"),
                      QStringLiteral("SENHA"), QStringLiteral("TOKEN")},
                     {});
    m_apiGrid->setDataSet(m_apiTable);
    m_apiGrid->addColumn(column("ID", tr("Id"), 60));
    m_apiGrid->addColumn(column("NOME", tr("Nome"), 220));
    m_apiGrid->addColumn(column("DOMINIO", tr("Domínio"), 160));
    m_apiGrid->addColumn(column("USUARIO", tr("Usuário"), 220));
    m_apiGrid->addColumn(column("SENHA", tr("Senha"), 90));
    m_apiGrid->addColumn(column("TOKEN", tr("Token"), 90));
    // Moving the focus in the API grid reloads the resource grid for the newly focused API.
    connect(m_apiGrid, &ui::DataGrid::focusedRowChanged, this, [this](int) { ui::guarded(m_apiGrid, [this] { loadResources(); }); });

    m_resourceGrid = new ui::DataGrid(splitter);
    m_resourceGrid->setObjectName(QStringLiteral("cxGridRecursos"));
    m_resourceTable->fill({QStringLiteral("ID"), QStringLiteral("NOME_RECURSO"), QStringLiteral("URL"), QStringLiteral("PONTEIRO")}, {});
    m_resourceGrid->setDataSet(m_resourceTable);
    m_resourceGrid->addColumn(column("ID", tr("Id"), 60));
    m_resourceGrid->addColumn(column("NOME_RECURSO", tr("Recurso"), 220));
    m_resourceGrid->addColumn(column("URL", tr("Endereço"), 480));
    m_resourceGrid->addColumn(column("PONTEIRO", tr("Última chamada"), 150));
    splitter->addWidget(m_apiGrid);
    splitter->addWidget(m_resourceGrid);
    layout->addWidget(splitter, 1);
    return page;
}

QWidget *IntegrationConsoleScreen::buildSefazPage()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("tabSefaz"));
    auto *layout = new QVBoxLayout(page);
    auto *commands = new QWidget(page);
    auto *commandLayout = new QHBoxLayout(commands);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    QToolButton *again = commandButton(commands, commandLayout, QStringLiteral("btnConsultarNovamente"), tr("Consultar novamente"));
    connect(again, &QToolButton::clicked, this, [this, again] { ui::guarded(again, [this] { consultAgain(); }); });
    auto *progress = new QLabel(commands);
    progress->setObjectName(QStringLiteral("lblConsultandoPedido"));
    commandLayout->addWidget(progress, 1);
    layout->addWidget(commands);

    m_sefazGrid = new ui::DataGrid(page);
    m_sefazGrid->setObjectName(QStringLiteral("cxGridSefaz"));
    m_sefazTable->fill({QStringLiteral("SELECIONADO"), QStringLiteral("PEDIDO"), QStringLiteral("EMPRESA"), QStringLiteral("CLIENTE"),
                        QStringLiteral("CGC"), QStringLiteral("UF"), QStringLiteral("DATA")},
                       {});
    m_sefazGrid->setDataSet(m_sefazTable);
    m_sefazGrid->addColumn(column("SELECIONADO", QString(), 28, true));
    m_sefazGrid->addColumn(column("PEDIDO", tr("Pedido"), 90));
    m_sefazGrid->addColumn(column("EMPRESA", tr("Empresa"), 70));
    m_sefazGrid->addColumn(column("CLIENTE", tr("Cliente"), 320));
    m_sefazGrid->addColumn(column("CGC", tr("CNPJ"), 150));
    m_sefazGrid->addColumn(column("UF", tr("UF"), 40));
    m_sefazGrid->addColumn(column("DATA", tr("Consulta não feita em"), 150));
    layout->addWidget(m_sefazGrid, 2);
    m_sefazLines = new QPlainTextEdit(page);
    m_sefazLines->setObjectName(QStringLiteral("memoConsultas"));
    m_sefazLines->setReadOnly(true);
    layout->addWidget(m_sefazLines, 1);
    return page;
}

void IntegrationConsoleScreen::fillResourceFilter()
{
    m_resourceFilter->clear();
    m_resourceFilter->addItem(tr("Todos"), 0.0);
    const double api = m_apiFilter->currentData().toDouble();
    if (api <= 0)
        return;
    for (const monitoring::ApiResource &resource : monitoring::ApiAccounts(m_db).resources(api))
        m_resourceFilter->addItem(resource.nome, resource.id);
}

void IntegrationConsoleScreen::search()
{
    monitoring::LogFilter filter;
    filter.idApi = m_apiFilter->currentData().toDouble();
    filter.idRecurso = m_resourceFilter->currentData().toDouble();
    // Dates go into the filter only when the period is ticked; otherwise from and to keep
    // LogFilter's defaults.
    if (m_byPeriod->isChecked()) {
        filter.from = m_from->date();
        filter.to = m_to->date();
    }
    filter.situacao = m_situationFilter->currentData().toString();
    filter.pendingOnly = m_pendingOnly->isChecked();
    filter.text = m_textFilter->text();
    m_entries = monitoring::LogBook(m_db).rows(filter, kShownRows);
    std::vector<db::Value> values;
    // Each entry adds nine values in the same order as the table's nine fields. SELECIONADO starts
    // at 0, which means unticked.
    values.reserve(m_entries.size() * 9);
    for (const monitoring::LogEntry &entry : m_entries)
        for (const db::Value &value : {db::Value(0), db::Value(entry.id), db::Value(entry.timestamp), db::Value(entry.api),
                                       db::Value(entry.resource), db::Value(entry.label), db::Value(entry.key),
                                       db::Value(entry.situation), db::Value(entry.pending ? tr("SIM") : tr("NÃO"))})
            values.push_back(value);
    m_log->fill(m_log->fieldNames(), std::move(values));
    // With no results nothing is focused, and showEntry then finds no row and clears both texts.
    if (!m_entries.empty())
        m_logGrid->focusRow(0);
    showEntry();
}

void IntegrationConsoleScreen::showEntry()
{
    const int row = m_logGrid->focusedDataRow();
    if (row < 0 || row >= m_log->recordCount()) {
        m_requestText->clear();
        m_answerText->clear();
        return;
    }
    // The request and the answer come from a fresh read by ID, not from m_entries. If that read
    // finds nothing, both texts are blanked.
    const auto entry = monitoring::LogBook(m_db).row(m_log->value(row, QStringLiteral("ID")).toDouble());
    m_requestText->setPlainText(entry ? monitoring::prettyText(entry->request) : QString());
    m_answerText->setPlainText(entry ? monitoring::prettyText(entry->answer) : QString());
}

std::vector<double> IntegrationConsoleScreen::chosen(const ui::DataGrid &grid) const
{
    const db::DataSet &set = *grid.dataSet();
    // The same code serves both grids: the log grid identifies rows by ID and the SEFAZ grid by
    // PEDIDO.
    const int id = set.requireField(set.fieldNames().contains(QStringLiteral("ID")) ? QStringLiteral("ID") : QStringLiteral("PEDIDO"));
    const int tick = set.fieldIndex(QStringLiteral("SELECIONADO"));
    std::vector<double> ids;
    // Only rows that are visible are walked, in display order, and dataRow maps each one back to
    // its row in the table. A grid without SELECIONADO skips the loop.
    for (int visible = 0; tick >= 0 && visible < grid.visibleRowCount(); ++visible) {
        const int row = grid.dataRow(visible);
        if (set.value(row, tick).toInt() == 1)
            ids.push_back(set.value(row, id).toDouble());
    }
    // Example: with rows 2 and 5 ticked, their two ids are returned. With nothing ticked and focus
    // on row 3, only row 3's id is returned. With nothing ticked and nothing focused, the result
    // is empty.
    if (ids.empty() && grid.focusedDataRow() >= 0)
        ids.push_back(set.value(grid.focusedDataRow(), id).toDouble());
    return ids;
}

void IntegrationConsoleScreen::retry()
{
    const std::vector<double> ids = chosen(*m_logGrid);
    if (ids.empty()) {
        information(tr("Escolha os registros a reenviar."));
        return;
    }
    const BusyScreen busy(*m_tabs);
    // The retry writes its lines to the monitoring screen. showWhile then opens that screen
    // modally, so the user reads the lines before this screen regains control.
    TF_IntegracaoMonitoramentoViagens::showWhile(this, m_db, m_codigoEmpresa, [&](TF_IntegracaoMonitoramentoViagens &form) {
        ui::SilentProgress progress; // the monitoring screen's lines are the retry's progress
        monitoring::LogRetry(m_db, m_http, form).retry(ids, progress);
    });
    // The log is searched again only after the monitoring screen closes, so it shows the
    // situations the retry left.
    search();
}

void IntegrationConsoleScreen::askReasonAndResolve()
{
    if (chosen(*m_logGrid).empty()) {
        information(tr("Escolha os registros a marcar como resolvidos."));
        return;
    }
    bool ok = false;
    // Cancel sets ok to false and skips the resolve. An empty reason confirmed with OK still
    // resolves.
    const QString reason = QInputDialog::getMultiLineText(this, tr("Marcar como resolvido"), tr("Motivo"), QString(), &ok);
    if (ok)
        resolve(reason);
}

void IntegrationConsoleScreen::resolve(const QString &reason)
{
    // The chosen rows are read again here, so resolve can also be called without going through
    // askReasonAndResolve.
    const std::vector<double> ids = chosen(*m_logGrid);
    const std::vector<double> closed = monitoring::LogBook(m_db).resolve(ids, reason);
    // Example: if 3 rows are chosen and LogBook closes 2 of them, the message reads "2 de 3".
    information(tr("%1 de %2 registro(s) marcado(s) como resolvido(s).").arg(closed.size()).arg(ids.size()));
    search();
}

void IntegrationConsoleScreen::copy()
{
    QStringList texts;
    for (double id : chosen(*m_logGrid))
        if (const auto entry = monitoring::LogBook(m_db).row(id))
            texts << monitoring::LogBook::describe(*entry);
    // Entries are separated by a blank line, and ids that no longer have a row are skipped. With
    // nothing chosen, the clipboard gets empty text.
    QApplication::clipboard()->setText(texts.join(QStringLiteral("\n\n")));
}

void IntegrationConsoleScreen::exportRows()
{
    ExportaGrid(*m_logGrid);
}

void IntegrationConsoleScreen::loadApis()
{
    // The current API is remembered before the refill so the filter can select it again. If that
    // API is gone, findData returns -1 and std::max falls back to index 0, "Todas".
    const double chosenApi = m_apiFilter->currentData().toDouble();
    m_apis = monitoring::ApiAccounts(m_db).apis();
    std::vector<db::Value> values;
    // The password and the token are never shown; "informada" only marks that one is stored.
    const QString set = tr("informada");
    for (const monitoring::ApiAccount &api : m_apis)
        for (const db::Value &value : {db::Value(api.id), db::Value(api.nome), db::Value(api.dominio), db::Value(api.usuario),
                                       db::Value(api.hasPassword ? set : QString()), db::Value(api.hasToken ? set : QString())})
            values.push_back(value);
    m_apiTable->fill(m_apiTable->fieldNames(), std::move(values));

    // The blocker stops clear and addItem from triggering fillResourceFilter through
    // currentIndexChanged; it is called once, explicitly, below.
    const QSignalBlocker blocker(m_apiFilter);
    m_apiFilter->clear();
    m_apiFilter->addItem(tr("Todas"), 0.0);
    for (const monitoring::ApiAccount &api : m_apis)
        m_apiFilter->addItem(api.nome, api.id);
    m_apiFilter->setCurrentIndex(std::max(0, m_apiFilter->findData(chosenApi)));
    fillResourceFilter();
    loadResources();
}

std::optional<monitoring::ApiAccount> IntegrationConsoleScreen::focusedApi() const
{
    const int row = m_apiGrid->focusedDataRow();
    // Table row n is m_apis[n] because loadApis fills both in the same order. The same holds for
    // m_resources in loadResources.
    if (row < 0 || row >= int(m_apis.size()))
        return std::nullopt;
    return m_apis[size_t(row)];
}

std::optional<monitoring::ApiResource> IntegrationConsoleScreen::focusedResource() const
{
    const int row = m_resourceGrid->focusedDataRow();
    if (row < 0 || row >= int(m_resources.size()))
        return std::nullopt;
    return m_resources[size_t(row)];
}

void IntegrationConsoleScreen::loadResources()
{
    const auto api = focusedApi();
    // With no focused API the resource grid is emptied.
    m_resources = api ? monitoring::ApiAccounts(m_db).resources(api->id) : std::vector<monitoring::ApiResource>{};
    std::vector<db::Value> values;
    for (const monitoring::ApiResource &resource : m_resources)
        for (const db::Value &value : {db::Value(resource.id), db::Value(resource.nome), db::Value(resource.url), db::Value(resource.ponteiro)})
            values.push_back(value);
    m_resourceTable->fill(m_resourceTable->fieldNames(), std::move(values));
}

void IntegrationConsoleScreen::saveApi(const monitoring::ApiAccount &api, const std::optional<QString> &newPassword)
{
    monitoring::ApiAccounts(m_db).saveApi(api, newPassword);
    loadApis();
}

void IntegrationConsoleScreen::saveResource(const monitoring::ApiResource &resource)
{
    monitoring::ApiAccounts(m_db).saveResource(resource);
    loadResources();
}

void IntegrationConsoleScreen::addApi()
{
    // A default ApiAccount is treated as new: editApi picks its title from api.id > 0.
    editApi({});
}

void IntegrationConsoleScreen::changeApi()
{
    if (const auto api = focusedApi())
        editApi(*api);
}

void IntegrationConsoleScreen::removeApi()
{
    const auto api = focusedApi();
    // The confirmation is asked only when an API is focused; declining it removes nothing.
    if (!api || !ui::DialogService::current().confirm(tr("Excluir a API %1 e seus recursos?").arg(api->nome)))
        return;
    monitoring::ApiAccounts(m_db).removeApi(api->id);
    loadApis();
}

void IntegrationConsoleScreen::addResource()
{
    if (const auto api = focusedApi())
        editResource({0, api->id, {}, {}, {}});
}

void IntegrationConsoleScreen::changeResource()
{
    if (const auto resource = focusedResource())
        editResource(*resource);
}

void IntegrationConsoleScreen::removeResource()
{
    const auto resource = focusedResource();
    if (!resource || !ui::DialogService::current().confirm(tr("Excluir o recurso %1?").arg(resource->nome)))
        return;
    monitoring::ApiAccounts(m_db).removeResource(resource->id);
    loadResources();
}

void IntegrationConsoleScreen::editApi(const monitoring::ApiAccount &api)
{
    // The password is never shown: a new one is typed, or the field left empty.
    const auto texts = askInForm(this, api.id > 0 ? tr("Alterar API") : tr("Incluir API"),
                                 {{tr("Nome"), api.nome}, {tr("Domínio"), api.dominio}, {tr("Usuário"), api.usuario},
                                  {tr("Nova senha"), {}, true, api.hasPassword ? tr("(mantida)") : QString()}});
    if (!texts)
        return;
    monitoring::ApiAccount changed = api;
    changed.nome = texts->at(0);
    changed.dominio = texts->at(1);
    changed.usuario = texts->at(2);
    // An empty password field becomes nullopt, which saveApi receives as "no new password".
    saveApi(changed, texts->at(3).isEmpty() ? std::nullopt : std::optional<QString>(texts->at(3)));
}

void IntegrationConsoleScreen::editResource(const monitoring::ApiResource &resource)
{
    const auto texts = askInForm(this, resource.id > 0 ? tr("Alterar recurso") : tr("Incluir recurso"),
                                 {{tr("Recurso"), resource.nome}, {tr("Endereço"), resource.url}});
    if (!texts)
        return;
    monitoring::ApiResource changed = resource;
    changed.nome = texts->at(0);
    changed.url = texts->at(1);
    saveResource(changed);
}

void IntegrationConsoleScreen::testConnection()
{
    const auto api = focusedApi();
    if (!api) {
        information(tr("Escolha a API a testar."));
        return;
    }
    // Quiet discards the client's log lines, so the user sees only the final outcome dialog.
    struct Quiet : monitoring::MonitoringLog {
        void exibirLog(const QString &, monitoring::LogColor) override {}
    } quiet;
    monitoring::MonitoringClient client(m_db, m_http, quiet);
    // If showApi returns false, the test stops with a message naming the parameters tab.
    if (!client.showApi(int(api->id))) {
        information(tr("A API %1 não está nos Parâmetros Comerciais, aba Sistema Monitoramento.").arg(api->nome));
        return;
    }
    const monitoring::MonitoringClient::ConnectionOutcome outcome = client.testaConexao();
    ui::DialogService::current().message(outcome.ok ? ui::MessageKind::Information : ui::MessageKind::Warning, outcome.words);
}

void IntegrationConsoleScreen::loadNotConsulted()
{
    std::vector<db::Value> values;
    for (const monitoring::NotConsultedOrder &order : monitoring::NotConsultedOrders(m_db).list())
        for (const db::Value &value :
             {db::Value(0), db::Value(order.pedido), db::Value(order.codigoEmpresa),
              db::Value(db::Value(order.codigoCliente).toText() + QStringLiteral(" - ") + order.razaoSocial), db::Value(order.cgc),
              db::Value(order.uf), db::Value(order.data.toString(kShortDateFormat + QStringLiteral(" HH:mm:ss")))})
            values.push_back(value);
    m_sefazTable->fill(m_sefazTable->fieldNames(), std::move(values));
}

void IntegrationConsoleScreen::consultAgain()
{
    const std::vector<double> orders = chosen(*m_sefazGrid);
    if (orders.empty()) {
        information(tr("Escolha os pedidos a consultar."));
        return;
    }
    const BusyScreen busy(*m_tabs);
    // The label is found by the object name set in buildSefazPage and is passed to the check as
    // its progress.
    LabelProgress progress(*findChild<QLabel *>(QStringLiteral("lblConsultandoPedido")));
    // Each result line is appended as "order | client | situation | blocked".
    monitoring::NotConsultedOrders(m_db).consultarNovamente(orders, m_http, progress, [this](const registration::LinhaConsulta &linha) {
        m_sefazLines->appendPlainText(QStringLiteral("%1 | %2 | %3 | %4")
                                          .arg(db::Value(linha.pedido).toText(), linha.cliente, linha.situacao, linha.bloqueado));
    });
    // The list is loaded again after the check, so it reflects the orders' state after the
    // recheck.
    loadNotConsulted();
}

} // namespace rot
