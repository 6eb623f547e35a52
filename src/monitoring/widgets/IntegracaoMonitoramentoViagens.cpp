/*
 * Builds a screen that shows the coloured log of the monitoring commands, with a read-only load
 * panel and a row of operation buttons above the log. The constructor creates the widgets and a
 * MonitoringCommands object that gets this screen, a MonitoringLog, so each exibirLog call from a
 * command appends one formatted line to memoRetorno. The static run and showWhile hide both
 * panels, show the screen while the work runs, then reopen it modally so the log can be read.
 * runTrip and openTrip instead fill the load panel and bind the trip buttons to one load number,
 * and refreshRomaneio reads the panel again after each operation.
 */
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"

#include "monitoring/TripQueries.h"
#include "monitoring/widgets/IntegrationConsoleScreen.h"
#include "platform/db/Query.h"
#include "platform/ui/EventGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot {

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(db::Database &db, double codigoEmpresa,
                                                                     QWidget *parent)
    : TF_Single_Form5(parent), m_db(db), m_codigoEmpresa(codigoEmpresa)
{
    setObjectName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    setWindowTitle(tr("Integração Monitoramento de Viagens"));
    resize(760, 520);

    auto *layout = new QVBoxLayout(clientArea());
    m_pnlRomaneio = new QWidget(clientArea());
    m_pnlRomaneio->setObjectName(QStringLiteral("pnlRomaneio"));
    auto *loadForm = new QFormLayout(m_pnlRomaneio);
    m_edtRomaneio = new QLineEdit(m_pnlRomaneio);
    m_edtTransportadora = new QLineEdit(m_pnlRomaneio);
    m_edtPlaca = new QLineEdit(m_pnlRomaneio);
    // The three fields only display the load read by refreshRomaneio; they are never typed into.
    for (QLineEdit *edit : {m_edtRomaneio, m_edtTransportadora, m_edtPlaca})
        edit->setReadOnly(true);
    m_edtRomaneio->setObjectName(QStringLiteral("edtRomaneio"));
    m_edtTransportadora->setObjectName(QStringLiteral("edtTransportador"));
    m_edtPlaca->setObjectName(QStringLiteral("edtPlaca"));
    loadForm->addRow(tr("Romaneio:"), m_edtRomaneio);
    loadForm->addRow(tr("Transportador:"), m_edtTransportadora);
    loadForm->addRow(tr("Placa:"), m_edtPlaca);
    layout->addWidget(m_pnlRomaneio);

    m_pnlOperacoes = new QWidget(clientArea());
    m_pnlOperacoes->setObjectName(QStringLiteral("pnlOperacoes"));
    new QHBoxLayout(m_pnlOperacoes);
    layout->addWidget(m_pnlOperacoes);

    m_memoRetorno = new QTextEdit(clientArea());
    m_memoRetorno->setObjectName(QStringLiteral("memoRetorno"));
    m_memoRetorno->setReadOnly(true);
    layout->addWidget(m_memoRetorno, 1);

    // The commands share this screen's HTTP client and receive the screen itself as their log, so
    // their lines end up in memoRetorno through exibirLog.
    m_commands = std::make_unique<monitoring::MonitoringCommands>(db, m_http, *this, codigoEmpresa);

    m_btnConsole = addToolButton(QStringLiteral("btnConsoleIntegracao"), tr("Console"), tr("Console de Integração"));
    connect(m_btnConsole, &QToolButton::clicked, this, [this] {
        // The console opens on the same database and company as this screen.
        ui::guarded(m_btnConsole, [this] { IntegrationConsoleScreen::open(this, m_db, m_codigoEmpresa); });
    });

    // The trip-mode operations act on a load that no command of the main screen names.
    m_btnEnvia = addButton(QStringLiteral("btn_Envia"), tr("Envia"), true);
    m_btnCorrige = addButton(QStringLiteral("btnCorrige"), tr("Resolve"), true);
    m_btnCancela = addButton(QStringLiteral("btnCancela"), tr("Cancela"), true);
    // The last argument is the starting visibility: "Envia", "Resolve" and "Cancela" start visible
    // and the other four start hidden. openTrip later shows "Cancelar Rotas".
    m_btnEnviaCarga = addButton(QStringLiteral("btnEnviaCarga"), tr("Envia Carga"), false);
    m_btnProcessaRetorno = addButton(QStringLiteral("btnProcessaRetorno"), tr("Processa Retorno"), false);
    m_btnCancelaRota = addButton(QStringLiteral("btnCancelaRota"), tr("Cancelar Rotas"), false);
    m_btnEnviaPedidos = addButton(QStringLiteral("btnEnviaPedidos"), tr("Envia Pedidos"), false);
    // "Processa Retorno" calls its command without a load number, unlike the buttons wired through
    // trip below.
    connect(m_btnProcessaRetorno, &QPushButton::clicked, this, [this] { m_commands->processaRetorno(); });
    // trip connects a button to a MonitoringCommands member that takes the load number. The bool
    // that the member returns is dropped.
    auto trip = [this](QPushButton *button, bool (monitoring::MonitoringCommands::*click)(qint64)) {
        connect(button, &QPushButton::clicked, this, [this, click] {
            // m_sequencialRomaneio stays 0 until openTrip sets it, so before that the trip buttons
            // do nothing.
            if (m_sequencialRomaneio == 0)
                return;
            (m_commands.get()->*click)(m_sequencialRomaneio);
            // The panel is read again after every operation, so it shows the load as the operation
            // left it.
            refreshRomaneio();
        });
    };
    trip(m_btnEnvia, &monitoring::MonitoringCommands::envia);
    trip(m_btnCorrige, &monitoring::MonitoringCommands::resolve);
    trip(m_btnCancela, &monitoring::MonitoringCommands::cancela);
    trip(m_btnCancelaRota, &monitoring::MonitoringCommands::cancelaRotas);
}

void TF_IntegracaoMonitoramentoViagens::openTrip(qint64 sequencialRomaneio)
{
    m_sequencialRomaneio = sequencialRomaneio;
    // The client's state is given the same load number, so code that reads vSequencialRomaneio
    // works on the load these buttons act on.
    m_commands->client().state().vSequencialRomaneio = sequencialRomaneio;
    m_pnlRomaneio->show();
    m_pnlOperacoes->show();
    // No command of the main screen reaches "Cancelar Rotas": trip mode offers it.
    m_btnCancelaRota->show();
    m_btnEnvia->setFocus();
    refreshRomaneio();
}

void TF_IntegracaoMonitoramentoViagens::refreshRomaneio()
{
    const auto romaneio = monitoring::TripQueries::romaneio(m_db, m_codigoEmpresa, m_sequencialRomaneio);
    // When the query finds no row for this company and load, the panel shows only the number and
    // empties the other two fields.
    if (romaneio->eof()) {
        m_edtRomaneio->setText(QString::number(m_sequencialRomaneio));
        m_edtTransportadora->clear();
        m_edtPlaca->clear();
        return;
    }
    m_edtRomaneio->setText(romaneio->field(QStringLiteral("SEQUENCIAL_ROMANEIO")).toText());
    const QString motorista = romaneio->field(QStringLiteral("CODIGO_MOTORISTA")).toText();
    const QString nome = romaneio->field(QStringLiteral("NOME")).toText();
    // Example: driver "12" with name "JOAO" shows "12 - JOAO"; with an empty name it shows just
    // "12".
    m_edtTransportadora->setText(nome.isEmpty() ? motorista : motorista + QStringLiteral(" - ") + nome);
    m_edtPlaca->setText(romaneio->field(QStringLiteral("PLACA_VEICULO")).toText());
}

void TF_IntegracaoMonitoramentoViagens::runTrip(QWidget *owner, db::Database &db, double codigoEmpresa,
                                                qint64 sequencialRomaneio)
{
    // The form lives on the stack: exec blocks until the user closes it, and the form is destroyed
    // when runTrip returns.
    TF_IntegracaoMonitoramentoViagens form(db, codigoEmpresa, owner);
    form.openTrip(sequencialRomaneio);
    form.exec();
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() = default;

void TF_IntegracaoMonitoramentoViagens::run(QWidget *owner, db::Database &db, double codigoEmpresa,
                                            const std::function<void(monitoring::MonitoringCommands &)> &command)
{
    // Capturing by reference holds because showWhile runs the work before it returns.
    showWhile(owner, db, codigoEmpresa, [&](TF_IntegracaoMonitoramentoViagens &form) { command(form.commands()); });
}

void TF_IntegracaoMonitoramentoViagens::showWhile(QWidget *owner, db::Database &db, double codigoEmpresa,
                                                  const std::function<void(TF_IntegracaoMonitoramentoViagens &)> &work)
{
    TF_IntegracaoMonitoramentoViagens form(db, codigoEmpresa, owner);
    form.pnlRomaneio()->hide();
    form.pnlOperacoes()->hide();
    // Each line repaints the screens: the console may not open on work still running.
    form.btnConsole()->setEnabled(false);
    form.show();
    // Processing events here paints the screen before the work takes over the thread.
    QCoreApplication::processEvents();
    work(form);
    form.btnConsole()->setEnabled(true);
    // The form is hidden before exec so that exec opens it again as a modal window, still holding
    // every line the work wrote.
    form.hide();
    form.exec();
}

QPushButton *TF_IntegracaoMonitoramentoViagens::addButton(const QString &name, const QString &caption, bool visible)
{
    auto *button = new QPushButton(caption, m_pnlOperacoes);
    button->setObjectName(name);
    button->setVisible(visible);
    // Buttons are placed in the operations panel's horizontal layout in the order they are
    // created.
    m_pnlOperacoes->layout()->addWidget(button);
    return button;
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString &texto, monitoring::LogColor cor)
{
    QColor color = Qt::black;
    switch (cor) {
    case monitoring::LogColor::Black: break;
    case monitoring::LogColor::Red: color = Qt::red; break;
    case monitoring::LogColor::Green: color = QColor(0, 128, 0); break;
    // Highlight takes its colour from the application palette, so it follows the current theme.
    case monitoring::LogColor::Highlight: color = QApplication::palette().color(QPalette::Highlight); break;
    }
    QTextCharFormat format;
    format.setForeground(color);
    // Black lines use normal weight; every other colour is drawn bold.
    format.setFontWeight(cor == monitoring::LogColor::Black ? QFont::Normal : QFont::Bold);
    QTextCursor cursor(m_memoRetorno->document());
    cursor.movePosition(QTextCursor::End);
    // Each line starts a new block except the first one, so the log never opens with an empty
    // line.
    if (!m_memoRetorno->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(texto, format);
    m_memoRetorno->ensureCursorVisible();
    // Processing events lets each line appear while a long command is still running.
    QCoreApplication::processEvents();
}

} // namespace rot
