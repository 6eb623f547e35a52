/*
 * Implements the frame that monitoring commands run in. show() and showApi() pick the platform and
 * API from the parameters and point the connection at them. validaParametrizacao() and
 * autenticacao() can refuse a command before any call, and prepare() chains the two.
 * openResource(), address() and the send helpers make the calls and turn failures into
 * CommandStop. runCommand() wraps an operation so that any failure fills CommandState, is shown,
 * and is written as one failed log row; settle() then closes the command's earlier rows.
 * CommandState is the shared record that every step writes for that final row.
 */
#include "monitoring/MonitoringClient.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Clock.h"
#include "platform/base/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

namespace rot::monitoring {

// m_log is built from m_connection, so m_connection must be declared before m_log, as the header
// does; the log keeps a reference to it for masking.
MonitoringClient::MonitoringClient(db::Database &db, net::HttpClient &http, MonitoringLog &log)
    : m_db(db), m_connection(http), m_log(db, log, m_connection)
{
}

void MonitoringClient::show()
{
    m_parameters = MonitoringParameters::read(m_db);
    const int id = m_parameters.apiId(platform());
    // A negative id from the parameters leaves the previous vIdApi in place.
    if (id >= 0)
        m_state.vIdApi = id;
    // Only Trafegus gets an application code, and reading it may query the database.
    m_connection.setPlatform(platform(), platform() == Platform::Trafegus ? trafegusApp() : QString());
}

bool MonitoringClient::showApi(int idApi)
{
    show();
    for (Platform candidate : {Platform::Ravex, Platform::Trafegus, Platform::PathFind}) {
        // An idApi of zero or less never matches, so showApi(0) returns false after show(). The
        // first of the three platforms whose parameter names idApi wins, and its provider code
        // replaces the one show() read.
        if (idApi <= 0 || m_parameters.apiId(candidate) != idApi)
            continue;
        m_parameters.layoutIntegracao = providerCode(candidate);
        m_state.vIdApi = idApi;
        m_connection.setPlatform(candidate, candidate == Platform::Trafegus ? trafegusApp() : QString());
        return true;
    }
    return false;
}

QString MonitoringClient::trafegusApp()
{
    const QString setting = Settings::value(QStringLiteral("TRAFEGUS_APP")).trimmed();
    // The trimmed setting takes precedence; a blank setting falls through to CONFIG_ORVEX, and no
    // row there gives an empty code.
    if (!setting.isEmpty())
        return setting;
    db::Query config(m_db, QStringLiteral("SELECT TRIM(CODIGO_APP_TRAFEGUS) FROM ORVEX.CONFIG_ORVEX"));
    config.open();
    return config.recordCount() > 0 ? config.value(0, 0).toText() : QString();
}

void MonitoringClient::exibirLog(const QString &texto, LogColor cor)
{
    m_log.exibirLog(texto, cor);
}

void MonitoringClient::gravarLogIntegracao(const QString &resource, int kind, const QString &label,
                                           const QString &resposta, const QString &envio, const QString &chave,
                                           int status, int idApi, bool failed)
{
    m_log.gravarLogIntegracao(resource, kind, label, resposta, envio, chave, status, idApi, failed);
}

double MonitoringClient::sequence(const QString &name)
{
    return ProximoSequencial(m_db, name);
}

// Marks a refusal made before any HTTP call: status kRefused, no body, the identifier for the log
// row, the message in red, and vErro set. It does not throw, so callers decide whether to stop.
void MonitoringClient::refuse(const QString &identificador, const QString &message)
{
    m_state.vStatusCode = kRefused;
    m_state.vJsonEnvio.clear();
    m_state.vIdentificador = identificador;
    exibirLog(message, LogColor::Red);
    m_state.vErro = true;
}

int MonitoringClient::loadStatus()
{
    db::Query query(m_db, QStringLiteral(
        "SELECT COALESCE(R.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO FROM ORVEX_VEN.ROMANEIO R"
        " WHERE R.CODIGO_EMPRESA = :codigo_empresa AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    query.setParam(QStringLiteral("codigo_empresa"), m_state.vCodigoEmpresa);
    query.setParam(QStringLiteral("sequencial_romaneio"), m_state.vSequencialRomaneio);
    query.open();
    // A missing load reads as status 0, which the Resolve check below then treats as a trip not
    // yet sent.
    return query.recordCount() == 0 ? 0 : query.value(0, 0).toInt();
}

bool MonitoringClient::validaParametrizacao(Platform platform, int)
{
    const int status = loadStatus();
    const bool p = platform == Platform::PathFind;
    const bool t = platform == Platform::Trafegus;
    const bool x = platform == Platform::Ravex;
    const QString &command = m_state.actionButton;
    const QString load = QString::number(m_state.vSequencialRomaneio);
    const QString noApi = tr("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                             "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    const QString apiNotFound = QStringLiteral("API não encontrada");
    // The checks do not short-circuit, so several may fail in turn. Each refuse() overwrites
    // vIdentificador and shows another red line, so the log row carries the identifier of the last
    // failing check.
    bool result = true;
    auto fail = [&](const QString &identificador, const QString &message) {
        refuse(identificador, message);
        result = false;
    };

    if (p) {
        if (m_parameters.idApiCargaPathfind.isNull())
            fail(apiNotFound, noApi);
        else if (status != 3 && command == QLatin1String("Cancela"))
            fail(QStringLiteral("Viagem não liberada"), tr("Atenção viagem não liberada!"));
    }
    if (x && m_parameters.idApiRavex.isNull())
        fail(apiNotFound, noApi);
    if (t) {
        if (m_parameters.idApiCargaTrafegus.isNull())
            fail(apiNotFound, noApi);
        else if (m_parameters.codigoPgrPadrao.isNull())
            fail(QStringLiteral("Código PGR Padrão não encontrada"),
                 tr("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                    "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
        // These two status checks run for Trafegus even when a parameter check above failed. For
        // example, status 1 with command Envia is refused with the load number as identifier.
        if (status == 1 && command == QLatin1String("Envia"))
            fail(load, tr("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (status == 3 && command == QLatin1String("Cancela"))
            fail(load, tr("Atenção, Viagem Cancelada"));
    }
    // This check applies to every platform except Ravex.
    if (!x && status == 0 && command == QLatin1String("Resolve"))
        fail(load, tr("Atenção, viagem não enviada, utilize o botão Envia"));
    // The same status and command pair shows a different sentence per platform: the first for
    // PathFind, the second for Trafegus.
    if ((p || t) && status == 3 && (command == QLatin1String("Envia") || command == QLatin1String("Resolve")))
        fail(load, p ? tr("Viagem Liberada") : tr("Atenção Viagem Cancelada"));
    if ((p || t) && status == 2 && command == QLatin1String("Envia"))
        fail(load, p ? tr("Viagem em Liberação, utilize a opção Resolve") : tr("Atenção Viagem Enviada!"));
    // For PathFind, every order of the load must carry a monitoring id, and the first order found
    // without one is named in the message.
    if (p) {
        db::Query withoutId(m_db, QStringLiteral(
            "SELECT P.ROTA_MONITORAMENTO_ID, P.SEQUENCIAL_PEDIDO FROM ORVEX_VEN.PEDIDO P"
            " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"
            "   AND P.ROTA_MONITORAMENTO_ID IS NULL"));
        withoutId.setParam(QStringLiteral("codigo_empresa"), m_state.vCodigoEmpresa);
        withoutId.setParam(QStringLiteral("sequencial_romaneio"), m_state.vSequencialRomaneio);
        withoutId.open();
        if (withoutId.recordCount() > 0)
            fail(QStringLiteral("Pedido sem id de monitoramento"),
                 tr("Atenção, pedido %1 não possui id de monitoramento informado ").arg(withoutId.value(0, 1).toText()));
        // The POI query runs only when nothing has failed so far, so a load refused earlier makes
        // no second query.
        if (result) {
            db::Query poi(m_db, QStringLiteral(
                "SELECT P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID FROM ORVEX_VEN.PEDIDO P"
                " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"
                "   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL"
                " GROUP BY P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID"));
            poi.setParam(QStringLiteral("codigo_empresa"), m_state.vCodigoEmpresa);
            poi.setParam(QStringLiteral("sequencial_romaneio"), m_state.vSequencialRomaneio);
            poi.open();
            // At least one distinct POI and id pair is required across the load's orders.
            if (poi.recordCount() == 0)
                fail(QStringLiteral("Pedido sem poi de monitoramento"),
                     tr("Atenção, pedido  não possui poi de monitoramento informado "));
        }
    }
    return result;
}

bool MonitoringClient::autenticacao(const QString &resource, int idApi, bool forceNew)
{
    // The password and token are registered for masking before any check, so later log lines and
    // rows hide them even when the command is refused.
    const ResourceRow row = m_log.console().resource(idApi, resource);
    m_lastResourceName = row.nomeRecurso;
    m_connection.addSecret(row.senha);
    m_connection.addSecret(row.token);
    // Without an account or a resource there is nothing to authenticate with:
    // the command stops here instead of asking for a token with empty credentials.
    if (row.usuario.isEmpty() || row.senha.isEmpty()) {
        refuse(QStringLiteral("Autenticação Pendente"),
               tr("Atenção, recurso login não parametrizado no Console de Integração"));
        return false;
    }
    // The credential check comes first, so a row with empty credentials is refused as a login
    // problem before `found` is tested.
    if (!row.found) {
        refuse(QStringLiteral("Recurso Pendente"), tr("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                                                       .arg(resource, QString::number(idApi)));
        return false;
    }
    // Platforms without tokens send the account with each request; nothing is stored and no row is
    // logged here.
    if (!m_connection.usesToken()) {
        m_connection.useAccount(row.usuario, row.senha);
        return true;
    }

    const IntegrationConsole::StoredToken stored = m_log.console().storedToken(idApi, resource);
    // A stored token is reused only when it is non-empty and its expiry is valid and not yet
    // passed; forceNew always requests a new one. For example, with expiry 10:00, a check at 09:59
    // reuses the token and a check at 10:01 requests a new one.
    if (!forceNew && !stored.token.isEmpty() && stored.expiry.isValid() && Clock::now() <= stored.expiry) {
        m_connection.useToken(stored.token);
        return true;
    }
    QString body;
    try {
        Answer answer;
        const QString token = m_connection.requestToken(row, body, answer);
        // The new token is stored under the row's idIntegracaoApi before it is used, and the
        // successful request gets its own log row.
        m_log.console().storeToken(row.idIntegracaoApi, token);
        m_connection.useToken(token);
        gravarLogIntegracao(resource, 0, QStringLiteral("Atualização Token"), answer.text, body,
                            QString::number(m_state.vSequencialRomaneio), answer.status, idApi);
    } catch (const std::exception &error) {
        // A failed token request records status, body and identifier for the failed row that
        // runCommand writes. The shown detail prefers the platform's answer over the exception
        // text.
        m_state.vStatusCode = m_connection.lastStatus();
        m_state.vJsonEnvio = body;
        m_state.vIdentificador = QStringLiteral("Validação Token Pendente");
        const QString detail = !lastResponse().isEmpty() ? lastResponse() : messageOf(error);
        exibirLog(tr("Erro ao executar %1").arg(quoted(detail)), LogColor::Red);
        m_state.vErro = true;
        return false;
    }
    return true;
}

MonitoringClient::ConnectionOutcome MonitoringClient::testaConexao()
{
    // Unlike autenticacao, this never reuses a stored token, never stores the new one, and writes
    // no log row; it always works on vIdApi's Authenticate row.
    const ResourceRow row = m_log.console().resource(m_state.vIdApi, QStringLiteral("Authenticate"));
    m_connection.addSecret(row.senha);
    m_connection.addSecret(row.token);
    if (row.usuario.isEmpty() || row.senha.isEmpty())
        return {false, tr("Atenção, recurso login não parametrizado no Console de Integração")};
    m_connection.forgetLastCall();
    QString body;
    try {
        if (m_connection.usesToken()) {
            Answer answer;
            m_connection.requestToken(row, body, answer);
        } else {
            m_connection.useAccount(row.usuario, row.senha);
            m_connection.send("GET", row.recurso, QString());
        }
        const int status = m_connection.lastStatus();
        // Only a 2xx status counts as connected; for example, HTTP 401 reports a refusal quoting
        // the masked answer.
        if (status < 200 || status > 299)
            return {false, tr("Conexão recusada por %1 (HTTP %2): %3")
                               .arg(row.integracao, QString::number(status), quoted(lastResponse()))};
        return {true, tr("Conexão estabelecida com %1 (HTTP %2).").arg(row.integracao, QString::number(status))};
    } catch (const std::exception &error) {
        // An account taken but answered with no JSON is still a connection.
        const int status = m_connection.lastStatus();
        if (!m_connection.usesToken() && status >= 200 && status <= 299)
            return {true, tr("Conexão estabelecida com %1 (HTTP %2).").arg(row.integracao, QString::number(status))};
        const QString detail = !lastResponse().isEmpty() ? lastResponse() : messageOf(error);
        return {false, tr("Conexão recusada por %1 (HTTP %2): %3").arg(row.integracao, QString::number(status), quoted(detail))};
    }
}

void MonitoringClient::prepare()
{
    // Parameter checks run before authentication, so a refused check means no token is requested.
    // Either refusal has already shown its red line, and the stop carries the last answer, which
    // may be empty.
    if (!validaParametrizacao(platform(), m_state.vIdApi) || !autenticacao(QStringLiteral("Authenticate"), m_state.vIdApi))
        throw CommandStop(lastResponse());
}

std::optional<ResourceRow> MonitoringClient::openResource(const QString &resource, const QString &progress)
{
    if (!progress.isEmpty())
        exibirLog(progress, LogColor::Black);
    const ResourceRow row = m_log.console().resource(m_state.vIdApi, resource);
    // The name is remembered even when the row is refused, so the failed log row names this
    // resource.
    m_lastResourceName = row.nomeRecurso;
    m_connection.addSecret(row.senha);
    if (row.usuario.isEmpty() || row.senha.isEmpty()) {
        refuse(QStringLiteral("Autenticação Pendente"),
               tr("Atenção, recurso login não parametrizado no Console de Integração"));
        return std::nullopt;
    }
    // The stored resource name must equal the requested one in upper case; for example,
    // openResource("Cancel") needs nomeRecurso "CANCEL".
    if (row.nomeRecurso != resource.toUpper()) {
        refuse(QStringLiteral("Recurso Pendente"), tr("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                                                       .arg(resource, QString::number(m_state.vIdApi)));
        return std::nullopt;
    }
    return row;
}

Answer MonitoringClient::send(const QByteArray &method, const QString &url, const QString &body,
                              const QByteArray &contentType)
{
    return m_connection.send(method, url, body, contentType);
}

QString MonitoringClient::failure(const QString &pendingLabel, const QString &body, const QString &sentence,
                                  const std::exception *error)
{
    // failure() only records and shows the failure; it does not throw, so callers choose between
    // stop() and carrying on.
    m_state.vStatusCode = m_connection.lastStatus();
    m_state.vJsonEnvio = body;
    m_state.vIdentificador = pendingLabel;
    QString detail = lastResponse();
    // The platform's answer wins over the exception text. A refused connection or a time-out
    // leaves no answer, so the error's own words are used.
    if (detail.isEmpty() && error)
        detail = messageOf(*error);
    exibirLog(sentence.arg(quoted(detail)), LogColor::Red);
    return detail;
}

void MonitoringClient::stop(const QString &pendingLabel, const QString &body, const QString &sentence,
                            const std::exception *error)
{
    throw CommandStop(failure(pendingLabel, body, sentence, error));
}

Answer MonitoringClient::sendOrStop(const QByteArray &method, const QString &url, const QString &body,
                                   const QString &pendingLabel, const QString &logged, const QString &sentence)
{
    try {
        return send(method, url, body);
    } catch (const std::exception &error) {
        // stop() never returns, so this function either returns the answer or throws CommandStop.
        stop(pendingLabel, logged, sentence, &error);
    }
}

Answer MonitoringClient::acceptedOrStop(const QByteArray &method, const QString &url, const QString &body,
                                        const QString &pendingLabel, const QString &logged, const QString &sentence,
                                        const std::function<bool(const Answer &)> &accepted)
{
    const Answer answer = sendOrStop(method, url, body, pendingLabel, logged, sentence);
    // An answer that arrived but fails `accepted` stops with no exception, so the detail shown and
    // logged is the last answer alone.
    if (!accepted(answer))
        stop(pendingLabel, logged, sentence);
    // vStatusCode is set here only for an accepted answer; on the stop paths it is taken from the
    // connection instead.
    m_state.vStatusCode = answer.status;
    return answer;
}

std::optional<Answer> MonitoringClient::lookUpOrStop(const QString &url, const QString &body, const QString &pendingLabel,
                                                     const QString &sentence)
{
    const Answer answer = sendOrStop("GET", url, body, pendingLabel, body, sentence);
    // Not-found is tested before success, so a look-up of an unknown object returns nothing and
    // leaves vStatusCode untouched.
    if (answer.notFound())
        return std::nullopt;
    if (!answer.succeeded())
        stop(pendingLabel, body, sentence);
    m_state.vStatusCode = answer.status;
    return answer;
}

QString MonitoringClient::address(const QString &recurso, const std::vector<AddressValue> &values,
                                  const QString &pendingLabel, const QString &body)
{
    // Values are applied in order: a name starting with ':' replaces every occurrence of that
    // placeholder, and any other value is appended. For example, "/trip/:id" with {":id","42"} and
    // then {"x","/stop"} gives "/trip/42/stop".
    QString url = recurso;
    for (const AddressValue &value : values) {
        // A blank value aborts before any request. The status is set to 0 and the last call
        // forgotten, so the failure row carries no earlier call's status, and the red line names
        // the value without its colon.
        if (value.value.trimmed().isEmpty()) {
            m_connection.forgetLastCall();
            m_state.vStatusCode = 0;
            m_state.vJsonEnvio = body;
            m_state.vIdentificador = pendingLabel;
            const QString name = value.name.startsWith(QLatin1Char(':')) ? value.name.mid(1) : value.name;
            const QString sentence = tr("Atenção! Falha em %1 - %2 não informado, a chamada não foi feita, verifique no "
                                        "console de integração")
                                         .arg(m_lastResourceName, name);
            exibirLog(sentence, LogColor::Red);
            throw CommandStop(sentence);
        }
        if (value.name.startsWith(QLatin1Char(':')))
            url.replace(value.name, value.value);
        else
            url += value.value;
    }
    return url;
}

std::unique_ptr<Claim> MonitoringClient::claimOrStop(ClaimKind kind, qint64 key, const QString &sentence)
{
    auto claim = std::make_unique<Claim>(m_db, kind, key);
    // Whether the key was obtained is known right after construction. If it was not, the claim
    // object is discarded and the sentence becomes the command's logged answer.
    if (claim->isHeld())
        return claim;
    exibirLog(sentence, LogColor::Red);
    throw CommandStop(sentence);
}

namespace {

// The command's rows are kept with it while it runs, whichever way it ends.
class CommandInLog {
public:
    CommandInLog(IntegrationLog &log, const LoggedCommand &command) : m_log(log) { m_log.beginCommand(command); }
    ~CommandInLog() { m_log.endCommand(); }
    // A copy would call endCommand() a second time, so copying is deleted.
    CommandInLog(const CommandInLog &) = delete;
    CommandInLog &operator=(const CommandInLog &) = delete;

private:
    IntegrationLog &m_log;
};

} // namespace

bool MonitoringClient::runCommand(const QString &action, LoggedCommand::Subject subject, const QString &assunto,
                                  const std::function<void()> &operation)
{
    const LoggedCommand command{action, m_state.vCodigoEmpresa, subject, assunto};
    const CommandInLog inLog(m_log, command);
    // The rows of the same send written before this run are settled by its end.
    const double lastBefore = m_log.console().lastLogId();
    // validaParametrizacao compares this against "Envia", "Resolve" and "Cancela".
    m_state.actionButton = action;
    // Nothing of an earlier command is logged against this one.
    m_lastResourceName.clear();
    m_connection.forgetLastCall();
    m_state.vJsonEnvio.clear();
    m_state.vJsonRetorno.clear();
    m_state.vIdentificador.clear();
    bool silent = false;
    try {
        operation();
        // A successful operation writes no failed row here; only settle() runs, with succeeded set
        // to true.
        return settle(command, lastBefore, true);
    } catch (const CommandStop &stop) {
        // Its red line is on screen already.
        m_state.vJsonRetorno = stop.message();
        // Marks the stop's message as already shown, so it is not repeated in black below.
        silent = true;
    } catch (const std::exception &error) {
        // Any other exception's text becomes the answer and is shown in black below.
        m_state.vJsonRetorno = messageOf(error);
    }
    try {
        // An empty answer shows no line, but the failed row is still written. It goes under the
        // resource opened last, with whatever identifier, body and status the failure path left in
        // state.
        if (!silent && !m_state.vJsonRetorno.isEmpty())
            exibirLog(m_state.vJsonRetorno, LogColor::Black);
        gravarLogIntegracao(m_lastResourceName, 0, m_state.vIdentificador, m_state.vJsonRetorno, m_state.vJsonEnvio,
                            QString::number(m_state.vSequencialRomaneio), m_state.vStatusCode, m_state.vIdApi, true);
    } catch (const std::exception &error) {
        // A failure to write the row is shown rather than thrown, so settle() still runs.
        exibirLog(messageOf(error), LogColor::Red);
    }
    return settle(command, lastBefore, false);
}

bool MonitoringClient::settle(const LoggedCommand &command, double lastBefore, bool succeeded)
{
    // What the command did stands; the earlier rows merely stay pending when this fails.
    try {
        m_log.console().settleEarlierRows(command, lastBefore, succeeded);
    } catch (const std::exception &error) {
        exibirLog(messageOf(error), LogColor::Red);
    }
    // The result is the operation's outcome, whether or not settling succeeded.
    return succeeded;
}

} // namespace rot::monitoring
