#include "monitoring/MonitoringClient.h"

#include "host/DatabaseRoutines.h"
#include "monitoring/JsonSearch.h"
#include "platform/base/Clock.h"
#include "platform/base/Settings.h"
#include "platform/base/Translation.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/Answer.h"
#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QUrl>

namespace rot::monitoring {

namespace {

QString tr(const char *text)
{
    // The contexts the catalogues hold this file's texts under.
    return translatedIn({"rot::monitoring::MonitoringClient"}, text);
}

const QString kMask = QStringLiteral("*****");

} // namespace

QString Answer::member(const QString &name) const
{
    return getCamposJsonString(text, name);
}

bool Answer::succeeded() const
{
    return status == 200 && member(QStringLiteral("success")) == QLatin1String("true");
}

bool Answer::notFound() const
{
    return (status == 200 || status == 404) && !succeeded();
}

MonitoringClient::MonitoringClient(db::Database &db, net::HttpClient &http, MonitoringLog &log)
    : m_db(db), m_http(http), m_log(log), m_console(db)
{
}

void MonitoringClient::show()
{
    m_parameters = MonitoringParameters::read(m_db);
    const int id = m_parameters.apiId(provider());
    if (id >= 0)
        m_state.vIdApi = id;
    if (provider() == QLatin1Char('T')) {
        m_trafegusApp = Settings::value(QStringLiteral("TRAFEGUS_APP")).trimmed();
        if (m_trafegusApp.isEmpty()) {
            db::Query config(m_db, QStringLiteral("SELECT TRIM(CODIGO_APP_TRAFEGUS) FROM ORVEX.CONFIG_ORVEX"));
            config.open();
            if (config.recordCount() > 0)
                m_trafegusApp = config.value(0, 0).toText();
        }
    }
}

void MonitoringClient::addSecret(const QString &secret)
{
    if (!secret.isEmpty() && !m_secrets.contains(secret))
        m_secrets.append(secret);
}

QString MonitoringClient::mask(const QString &text) const
{
    QString masked = text;
    for (const QString &secret : m_secrets) {
        // As written, as a form field carries it and as a JSON string carries it.
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
        QString escaped = net::toText(net::fromText(secret));
        escaped = escaped.mid(1, escaped.size() - 2);
        for (const QString &form : {secret, encoded, escaped})
            masked.replace(form, kMask);
    }
    return masked;
}

QString MonitoringClient::quoted(const QString &answer) const
{
    return net::quoteAnswer(mask(answer));
}

void MonitoringClient::exibirLog(const QString &texto, LogColor cor)
{
    m_log.exibirLog(mask(texto), cor);
}

void MonitoringClient::gravarLogIntegracao(const QString &resource, int kind, const QString &label,
                                           const QString &resposta, const QString &envio, const QString &chave,
                                           int status, int idApi, bool failed)
{
    m_console.gravarLogIntegracao(resource, kind, mask(label), quoted(resposta), mask(envio), mask(chave), status, idApi,
                                  failed);
}

double MonitoringClient::sequence(const QString &name)
{
    return ProximoSequencial(m_db, name);
}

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
    return query.recordCount() == 0 ? 0 : query.value(0, 0).toInt();
}

bool MonitoringClient::validaParametrizacao(QChar provider, int)
{
    const int status = loadStatus();
    const bool p = provider == QLatin1Char('P');
    const bool t = provider == QLatin1Char('T');
    const bool x = provider == QLatin1Char('X');
    const QString &command = m_state.actionButton;
    const QString load = QString::number(m_state.vSequencialRomaneio);
    const QString noApi = tr("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                             "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    const QString apiNotFound = QStringLiteral("API não encontrada");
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
        if (status == 1 && command == QLatin1String("Envia"))
            fail(load, tr("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (status == 3 && command == QLatin1String("Cancela"))
            fail(load, tr("Atenção, Viagem Cancelada"));
    }
    if (!x && status == 0 && command == QLatin1String("Resolve"))
        fail(load, tr("Atenção, viagem não enviada, utilize o botão Envia"));
    if ((p || t) && status == 3 && (command == QLatin1String("Envia") || command == QLatin1String("Resolve")))
        fail(load, p ? tr("Viagem Liberada") : tr("Atenção Viagem Cancelada"));
    if ((p || t) && status == 2 && command == QLatin1String("Envia"))
        fail(load, p ? tr("Viagem em Liberação, utilize a opção Resolve") : tr("Atenção Viagem Enviada!"));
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
        if (result) {
            db::Query poi(m_db, QStringLiteral(
                "SELECT P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID FROM ORVEX_VEN.PEDIDO P"
                " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"
                "   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL"
                " GROUP BY P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID"));
            poi.setParam(QStringLiteral("codigo_empresa"), m_state.vCodigoEmpresa);
            poi.setParam(QStringLiteral("sequencial_romaneio"), m_state.vSequencialRomaneio);
            poi.open();
            if (poi.recordCount() == 0)
                fail(QStringLiteral("Pedido sem poi de monitoramento"),
                     tr("Atenção, pedido  não possui poi de monitoramento informado "));
        }
    }
    return result;
}

bool MonitoringClient::autenticacao(const QString &resource, int idApi)
{
    const ResourceRow row = m_console.resource(idApi, resource);
    m_lastResourceName = row.nomeRecurso;
    addSecret(row.senha);
    addSecret(row.token);
    // Without an account or a resource there is nothing to authenticate with:
    // the command stops here instead of asking for a token with empty credentials.
    if (row.usuario.isEmpty() || row.senha.isEmpty()) {
        refuse(QStringLiteral("Autenticação Pendente"),
               tr("Atenção, recurso login não parametrizado no Console de Integração"));
        return false;
    }
    if (!row.found) {
        refuse(QStringLiteral("Recurso Pendente"), tr("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                                                       .arg(resource, QString::number(idApi)));
        return false;
    }
    const QChar code = provider();
    if (code != QLatin1Char('P') && code != QLatin1Char('X')) {
        m_auth = Auth::Basic;
        m_basicUser = row.usuario;
        m_basicPassword = row.senha;
        return true;
    }

    const IntegrationConsole::StoredToken stored = m_console.storedToken(idApi, resource);
    if (!stored.token.isEmpty() && stored.expiry.isValid() && Clock::now() <= stored.expiry) {
        m_state.accessToken = stored.token;
    } else {
        QString body;
        QByteArray contentType;
        if (code == QLatin1Char('X')) {
            body = QStringLiteral("password=%1&username=%2&grant_type=password")
                       .arg(QString::fromLatin1(QUrl::toPercentEncoding(row.senha)),
                            QString::fromLatin1(QUrl::toPercentEncoding(row.usuario)));
            contentType = "application/x-www-form-urlencoded";
        } else {
            net::Json login = net::Json::object();
            login["operationCode"] = row.operador.toStdString();
            login["userCode"] = row.usuario.toStdString();
            login["uuid"] = row.senha.toStdString();
            body = net::toText(login);
            contentType = "application/json";
        }
        try {
            m_auth = Auth::None;
            const Answer answer = send("POST", row.recurso, body, contentType);
            const net::Json &token = net::requireMember(answer.json, code == QLatin1Char('X') ? "access_token" : "token");
            if (!token.is_string() || token.get<std::string>().empty())
                throw Error(tr("Token não recebido."));
            m_state.accessToken = QString::fromStdString(token.get<std::string>());
            addSecret(m_state.accessToken);
            m_console.storeToken(row.idIntegracaoApi, m_state.accessToken);
            gravarLogIntegracao(resource, 0, QStringLiteral("Atualização Token"), answer.text, body,
                                QString::number(m_state.vSequencialRomaneio), answer.status, idApi);
        } catch (const std::exception &error) {
            m_state.vStatusCode = m_lastStatus;
            m_state.vJsonEnvio = body;
            m_state.vIdentificador = QStringLiteral("Validação Token Pendente");
            const QString detail = !m_lastResponse.isEmpty() ? m_lastResponse : messageOf(error);
            exibirLog(tr("Erro ao executar %1").arg(quoted(detail)), LogColor::Red);
            m_state.vErro = true;
            return false;
        }
    }
    m_auth = Auth::Bearer;
    return true;
}

void MonitoringClient::prepare()
{
    if (!validaParametrizacao(provider(), m_state.vIdApi) || !autenticacao(QStringLiteral("Authenticate"), m_state.vIdApi))
        throw CommandStop(m_lastResponse);
}

std::optional<ResourceRow> MonitoringClient::openResource(const QString &resource, const QString &progress)
{
    if (!progress.isEmpty())
        exibirLog(progress, LogColor::Black);
    const ResourceRow row = m_console.resource(m_state.vIdApi, resource);
    m_lastResourceName = row.nomeRecurso;
    addSecret(row.senha);
    if (row.usuario.isEmpty() || row.senha.isEmpty()) {
        refuse(QStringLiteral("Autenticação Pendente"),
               tr("Atenção, recurso login não parametrizado no Console de Integração"));
        return std::nullopt;
    }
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
    m_lastStatus = 0;
    m_lastResponse.clear();
    net::HttpRequest request;
    request.method = method;
    request.url = QUrl(url);
    // The body of a GET stays in the log only: servers and proxies may drop or
    // refuse one, and a kept-alive connection would read it as the next request.
    if (method != "GET")
        request.body = body.toUtf8();
    request.timeoutMs = kTimeoutMs;
    request.raiseOnServerError = true;
    request.header("Content-Type", contentType);
    if (m_auth == Auth::Bearer)
        request.bearer(m_state.accessToken);
    else if (m_auth == Auth::Basic)
        request.basicAuth(m_basicUser, m_basicPassword);
    if (provider() == QLatin1Char('T'))
        request.header("X-App-Trafegus", m_trafegusApp.toUtf8());
    const net::HttpResponse response = m_http.send(request);
    m_lastStatus = response.status;
    m_lastResponse = response.text();
    Answer answer{response.status, m_lastResponse, {}};
    const auto json = net::parseJson(response.body);
    if (!json || !json->is_object())
        throw Error(tr("A resposta da plataforma não é um objeto JSON."));
    answer.json = *json;
    return answer;
}

void MonitoringClient::failure(const QString &pendingLabel, const QString &body, const QString &sentence,
                               const std::exception *error)
{
    m_state.vStatusCode = m_lastStatus;
    m_state.vJsonEnvio = body;
    m_state.vIdentificador = pendingLabel;
    QString detail = m_lastResponse;
    if (detail.isEmpty() && error)
        detail = messageOf(*error);
    exibirLog(sentence.arg(quoted(detail)), LogColor::Red);
}

void MonitoringClient::stop(const QString &pendingLabel, const QString &body, const QString &sentence,
                            const std::exception *error)
{
    failure(pendingLabel, body, sentence, error);
    throw CommandStop(m_lastResponse);
}

Answer MonitoringClient::sendOrStop(const QByteArray &method, const QString &url, const QString &body,
                                   const QString &pendingLabel, const QString &logged, const QString &sentence)
{
    try {
        return send(method, url, body);
    } catch (const std::exception &error) {
        stop(pendingLabel, logged, sentence, &error);
    }
}

Answer MonitoringClient::acceptedOrStop(const QByteArray &method, const QString &url, const QString &body,
                                        const QString &pendingLabel, const QString &logged, const QString &sentence,
                                        const std::function<bool(const Answer &)> &accepted)
{
    const Answer answer = sendOrStop(method, url, body, pendingLabel, logged, sentence);
    if (!accepted(answer))
        stop(pendingLabel, logged, sentence);
    m_state.vStatusCode = answer.status;
    return answer;
}

std::optional<Answer> MonitoringClient::lookUpOrStop(const QString &url, const QString &body, const QString &pendingLabel,
                                                     const QString &sentence)
{
    const Answer answer = sendOrStop("GET", url, body, pendingLabel, body, sentence);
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
    QString url = recurso;
    for (const AddressValue &value : values) {
        if (value.value.trimmed().isEmpty()) {
            m_lastStatus = 0;
            m_lastResponse.clear();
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
    if (claim->isHeld())
        return claim;
    exibirLog(sentence, LogColor::Red);
    throw CommandStop(sentence);
}

bool MonitoringClient::runCommand(const QString &action, const std::function<void()> &operation)
{
    m_state.actionButton = action;
    // Nothing of an earlier command is logged against this one.
    m_lastResourceName.clear();
    m_lastStatus = 0;
    m_lastResponse.clear();
    m_state.vJsonEnvio.clear();
    m_state.vJsonRetorno.clear();
    m_state.vIdentificador.clear();
    bool silent = false;
    try {
        operation();
        return true;
    } catch (const CommandStop &stop) {
        // Its red line is on screen already.
        m_state.vJsonRetorno = stop.message();
        silent = true;
    } catch (const std::exception &error) {
        m_state.vJsonRetorno = messageOf(error);
    }
    try {
        if (m_db.inTransaction())
            m_db.rollback();
        if (!silent && !m_state.vJsonRetorno.isEmpty())
            exibirLog(m_state.vJsonRetorno, LogColor::Black);
        gravarLogIntegracao(m_lastResourceName, 0, m_state.vIdentificador, m_state.vJsonRetorno, m_state.vJsonEnvio,
                            QString::number(m_state.vSequencialRomaneio), m_state.vStatusCode, m_state.vIdApi, true);
    } catch (const std::exception &error) {
        exibirLog(messageOf(error), LogColor::Red);
    }
    return false;
}

QString MonitoringClient::text(const db::Value &value)
{
    return value.toText();
}

QString MonitoringClient::dotted(const db::Value &value)
{
    return value.toText().replace(QLatin1Char(','), QLatin1Char('.'));
}

QString MonitoringClient::isoMoment(const db::Value &value)
{
    if (value.isNull())
        return {};
    return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

} // namespace rot::monitoring
