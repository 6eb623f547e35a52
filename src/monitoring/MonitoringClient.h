#pragma once

#include "host/Claims.h"
#include "monitoring/IntegrationLog.h"
#include "monitoring/MonitoringParameters.h"
#include "monitoring/PlatformConnection.h"
#include "platform/base/Error.h"
#include "platform/net/Json.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <QCoreApplication>

namespace rot::db {
class Database;
class Value;
} // namespace rot::db
namespace rot::net {
class HttpClient;
}

namespace rot::monitoring {

// What a command carries from a failure to its log row.
struct CommandState {
    double vCodigoEmpresa = 0;
    int vIdApi = 0;
    int vStatusCode = 0; // 999: refused before any call
    qint64 vSequencialRomaneio = 0;
    QString actionButton;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;
    bool vErro = false;
};

// A command stopped after its red line was shown: the cancel (rot::Abort)
// carrying what goes to the command's log row (the answer, or nothing). The
// command's button handler catches it and logs it against the resource opened last.
class CommandStop : public Abort {
public:
    explicit CommandStop(const QString &logged = {}) : m_logged(logged), m_what(logged.toUtf8()) {}
    const QString &message() const { return m_logged; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_logged;
    QByteArray m_what;
};

// The frame every monitoring command runs in: the platform and API the
// parameters choose, the parameter checks, authentication with the stored
// token, the resource call pattern and the failure paths. The requests go
// through the platform connection, the lines and rows to the integration log.
class MonitoringClient {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::MonitoringClient)

public:
    static constexpr int kRefused = 999;

    MonitoringClient(db::Database &db, net::HttpClient &http, MonitoringLog &log);
    // Its log masks with its own connection: never copied.
    MonitoringClient(const MonitoringClient &) = delete;
    MonitoringClient &operator=(const MonitoringClient &) = delete;

    db::Database &database() { return m_db; }
    const PlatformConnection &connection() const { return m_connection; }
    CommandState &state() { return m_state; }
    const MonitoringParameters &parameters() const { return m_parameters; }
    Platform platform() const { return m_parameters.platform(); }

    // Reads the monitoring parameters and picks the provider's API (the screen's show).
    void show();
    // show(), then the platform whose parameter names API idApi, whichever the
    // provider code is: a logged call runs again on the platform it went to.
    // False when no parameter names it.
    bool showApi(int idApi);

    // "Testar conexão": the account's authentication call, made whatever token is
    // stored, and its outcome in words; nothing stored, nothing logged.
    struct ConnectionOutcome {
        bool ok = false;
        QString words;
    };
    ConnectionOutcome testaConexao();

    bool validaParametrizacao(Platform platform, int idApi);
    // forceNew: a new token is requested even when the stored one is still valid.
    bool autenticacao(const QString &resource, int idApi, bool forceNew = false);

    // Every operation's opening: parameter checks, then authentication. A refusal
    // or a failed token request stops the command.
    void prepare();

    void exibirLog(const QString &texto, LogColor cor);
    void gravarLogIntegracao(const QString &resource, int kind, const QString &label, const QString &resposta,
                             const QString &envio, const QString &chave, int status, int idApi, bool failed = false);
    double sequence(const QString &name);

    // The resource call pattern: progress line, resource row, refusals. Nothing
    // when refused (message shown, state set).
    std::optional<ResourceRow> openResource(const QString &resource, const QString &progress = {});
    // Sends with the attached authentication; the status is kept before the
    // answer is read, so a raised failure leaves 0. Fails unless the answer is a JSON object.
    Answer send(const QByteArray &method, const QString &url, const QString &body,
                const QByteArray &contentType = "application/json");
    const QString &lastResponse() const { return m_connection.lastResponse(); }
    // The failure path of an operation: state for the log row and the red line,
    // one sentence whose %1 is the answer (or the error). Returns that detail:
    // the platform's answer, else the words of the error (a refused connection,
    // a time-out), so the log row says why.
    QString failure(const QString &pendingLabel, const QString &body, const QString &sentence,
                    const std::exception *error = nullptr);
    // The failure path of a stop-style operation: failure(), then a CommandStop
    // that ends the command with the answer for its log row.
    // send() of a stop-style operation: an error of the call is the operation's failure.
    Answer sendOrStop(const QByteArray &method, const QString &url, const QString &body, const QString &pendingLabel,
                      const QString &logged, const QString &sentence);
    // sendOrStop() whose answer must pass `accepted` too, else the operation's
    // failure ends the command; the status of an accepted answer is kept.
    Answer acceptedOrStop(const QByteArray &method, const QString &url, const QString &body, const QString &pendingLabel,
                          const QString &logged, const QString &sentence,
                          const std::function<bool(const Answer &)> &accepted = &Answer::succeeded);
    // A look-up: nothing when the platform does not know the object; any other
    // answer that is not a success ends the command as acceptedOrStop() does.
    std::optional<Answer> lookUpOrStop(const QString &url, const QString &body, const QString &pendingLabel,
                                       const QString &sentence);
    [[noreturn]] void stop(const QString &pendingLabel, const QString &body, const QString &sentence,
                           const std::exception *error = nullptr);

    // One value of a resource's address: the placeholder it replaces
    // (":name"), or, for an address that takes it at its end, its name.
    struct AddressValue {
        QString name;
        QString value;
    };
    // The address of the resource opened last with its values in place. A
    // value that would be empty fails the call before it is made: the red line
    // names it, the failure row goes under pendingLabel, the command stops.
    QString address(const QString &recurso, const std::vector<AddressValue> &values, const QString &pendingLabel,
                    const QString &body);

    // Claims what the command is about to send, waiting a bounded time for
    // another workstation that is sending it; when the wait runs out, the red
    // line `sentence` and a CommandStop.
    std::unique_ptr<Claim> claimOrStop(ClaimKind kind, qint64 key, const QString &sentence);

    // A button: the command's operation with every error caught, shown and logged,
    // each log row kept with the command and its subject (assunto).
    // False when an error (the silent stop included) ended the operation.
    bool runCommand(const QString &action, LoggedCommand::Subject subject, const QString &assunto,
                    const std::function<void()> &operation);

    QString mask(const QString &text) const { return m_connection.mask(text); }
    // An answer as a log line or a log row shows it: masked, then quoted.
    QString quoted(const QString &answer) const { return m_connection.quoted(answer); }

    // STATUS_MONITORAMENTO of load vSequencialRomaneio (0 when there is no such load).
    int loadStatus();

private:
    // The command's end in the log: the earlier rows of its send settled (IntegrationConsole); returns succeeded.
    bool settle(const LoggedCommand &command, double lastBefore, bool succeeded);
    void refuse(const QString &identificador, const QString &message);
    // The installation's Trafegus application code: the setting TRAFEGUS_APP,
    // else orvex.config_orvex.codigo_app_trafegus.
    QString trafegusApp();

    db::Database &m_db;
    PlatformConnection m_connection;
    IntegrationLog m_log;
    MonitoringParameters m_parameters;
    CommandState m_state;
    QString m_lastResourceName;
};

} // namespace rot::monitoring
