#pragma once

#include "host/widgets/BaseForm.h"
#include "monitoring/MonitoringCommands.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace rot::db {
class Database;
}

namespace rot {

// "Integração Monitoramento de Viagens": the monitoring commands' coloured log.
// The main screen hides the load and operation panels, shows the screen while
// a command runs, then shows it modally so that the user reads the log.
class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form5, public monitoring::MonitoringLog {
    Q_OBJECT
public:
    TF_IntegracaoMonitoramentoViagens(db::Database &db, double codigoEmpresa, QWidget *parent = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    monitoring::MonitoringCommands &commands() { return *m_commands; }

    // How the main screen runs a command here: panels hidden, the screen shown
    // while the command runs, then modally so that the user reads its log.
    static void run(QWidget *owner, db::Database &db, double codigoEmpresa,
                    const std::function<void(monitoring::MonitoringCommands &)> &command);
    // The same for any work that tells its lines here (the console's retries).
    static void showWhile(QWidget *owner, db::Database &db, double codigoEmpresa,
                          const std::function<void(TF_IntegracaoMonitoramentoViagens &)> &work);

    // Trip mode on load sequencialRomaneio: the load panel filled, the operation
    // buttons ("Envia", "Resolve", "Cancela", "Cancelar Rotas") acting on it.
    void openTrip(qint64 sequencialRomaneio);
    // How the host opens trip mode: the screen shown modally on the load.
    static void runTrip(QWidget *owner, db::Database &db, double codigoEmpresa, qint64 sequencialRomaneio);
    // The load panel read again (after each operation).
    void refreshRomaneio();

    void exibirLog(const QString &texto, monitoring::LogColor cor) override;

    QTextEdit *memoRetorno() const { return m_memoRetorno; }
    QWidget *pnlRomaneio() const { return m_pnlRomaneio; }
    QWidget *pnlOperacoes() const { return m_pnlOperacoes; }
    QPushButton *btnEnviaCarga() const { return m_btnEnviaCarga; }
    QPushButton *btnProcessaRetorno() const { return m_btnProcessaRetorno; }
    QPushButton *btnEnviaPedidos() const { return m_btnEnviaPedidos; }
    QPushButton *btnEnvia() const { return m_btnEnvia; }
    QPushButton *btnCorrige() const { return m_btnCorrige; }
    QPushButton *btnCancela() const { return m_btnCancela; }
    QPushButton *btnCancelaRota() const { return m_btnCancelaRota; }
    QLineEdit *edtRomaneio() const { return m_edtRomaneio; }
    QLineEdit *edtTransportador() const { return m_edtTransportadora; }
    QLineEdit *edtPlaca() const { return m_edtPlaca; }
    QToolButton *btnConsole() const { return m_btnConsole; }

private:
    QPushButton *addButton(const QString &name, const QString &caption, bool visible);

    db::Database &m_db;
    double m_codigoEmpresa;
    qint64 m_sequencialRomaneio = 0;
    net::HttpClient m_http;
    std::unique_ptr<monitoring::MonitoringCommands> m_commands;
    QWidget *m_pnlRomaneio;
    QWidget *m_pnlOperacoes;
    QTextEdit *m_memoRetorno;
    QLineEdit *m_edtRomaneio;
    QLineEdit *m_edtTransportadora;
    QLineEdit *m_edtPlaca;
    QToolButton *m_btnConsole = nullptr;
    QPushButton *m_btnEnviaCarga = nullptr;
    QPushButton *m_btnProcessaRetorno = nullptr;
    QPushButton *m_btnEnviaPedidos = nullptr;
    QPushButton *m_btnEnvia = nullptr;
    QPushButton *m_btnCorrige = nullptr;
    QPushButton *m_btnCancela = nullptr;
    QPushButton *m_btnCancelaRota = nullptr;
};

} // namespace rot
