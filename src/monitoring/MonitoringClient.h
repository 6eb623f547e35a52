#pragma once

#include "host/Claims.h"
#include "monitoring/IntegrationConsole.h"
#include "monitoring/MonitoringLog.h"
#include "monitoring/MonitoringParameters.h"
#include "platform/base/Error.h"
#include "platform/net/Json.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    QString accessToken;
    QString actionButton;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;
    bool vErro = false;
};

// The silent stop of a command: the command's button handler catches it and
// logs it against the resource opened last.
class CommandStop : public Error {
public:
    using Error::Error;
};

// A platform's answer: a JSON object.
struct Answer {
    int status = 0;
    QString text;
    net::Json json;

    QString member(const QString &name) const; // the member search
    // Status 200 and member "success" "true".
    bool succeeded() const;
    // What a look-up takes for "not there": 200 or 404 without success. Any
    // other unsuccessful answer (401, 400, ...) is a refusal of the call.
    bool notFound() const;
};

// The call frame every monitoring operation runs in: provider and API choice,
// parameter checks, authentication with the stored token, the resource call
// pattern, the on-screen log and the integration log. Passwords and tokens
// never reach a log row or a screen line unmasked.
class MonitoringClient {
public:
    static constexpr int kTimeoutMs = 10000;
    static constexpr int kRefused = 999;

    MonitoringClient(db::Database &db, net::HttpClient &http, MonitoringLog &log);

    db::Database &database() { return m_db; }
    CommandState &state() { return m_state; }
    const MonitoringParameters &parameters() const { return m_parameters; }
    QChar provider() const { return m_parameters.provider(); }
    // The installation's Trafegus application code, sent as X-App-Trafegus on every
    // Trafegus request: the setting TRAFEGUS_APP, else orvex.config_orvex.codigo_app_trafegus.
    const QString &trafegusAppCode() const { return m_trafegusApp; }

    // Reads the monitoring parameters and picks the provider's API (the screen's show).
    void show();

    bool validaParametrizacao(QChar provider, int idApi);
    bool autenticacao(const QString &resource, int idApi);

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
    int lastStatus() const { return m_lastStatus; }
    const QString &lastResponse() const { return m_lastResponse; }
    // The failure path of an operation: state for the log row and the red line,
    // one sentence whose %1 is the answer (or the error).
    void failure(const QString &pendingLabel, const QString &body, const QString &sentence,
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

    // A button: the command's operation with every error caught, shown and logged.
    // False when an error (the silent stop included) ended the operation.
    bool runCommand(const QString &action, const std::function<void()> &operation);

    // Body value rules.
    static QString text(const db::Value &value);      // workstation format
    static QString dotted(const db::Value &value);    // ',' replaced by '.'
    static QString isoMoment(const db::Value &value); // local moment, ISO 8601 with milliseconds and Z

    QString mask(const QString &text) const;
    // An answer as a log line or a log row shows it: masked, then quoted.
    QString quoted(const QString &answer) const;

    // STATUS_MONITORAMENTO of load vSequencialRomaneio (0 when there is no such load).
    int loadStatus();

private:
    void refuse(const QString &identificador, const QString &message);
    void addSecret(const QString &secret);

    db::Database &m_db;
    net::HttpClient &m_http;
    MonitoringLog &m_log;
    IntegrationConsole m_console;
    MonitoringParameters m_parameters;
    CommandState m_state;
    QString m_lastResourceName;
    int m_lastStatus = 0;
    QString m_lastResponse;
    enum class Auth { None, Basic, Bearer } m_auth = Auth::None;
    QString m_basicUser;
    QString m_basicPassword;
    QStringList m_secrets;
    QString m_trafegusApp;
};

} // namespace rot::monitoring
