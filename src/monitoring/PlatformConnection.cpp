/*
 * Sends the monitoring platform's HTTP requests and reads their answers as JSON objects.
 * setPlatform() and then useAccount() or useToken() choose how send() authenticates, and
 * requestToken() obtains the token that useToken() takes. Each call's status and text are kept for
 * the log. Every token seen is added to a secret list, and mask() and quoted() blank those secrets
 * in any text before it is shown.
 */
#include "monitoring/PlatformConnection.h"

#include "monitoring/IntegrationConsole.h"
#include "monitoring/JsonSearch.h"
#include "platform/base/Error.h"
#include "platform/net/Answer.h"
#include "platform/net/HttpClient.h"

#include <QUrl>

namespace rot::monitoring {

namespace {
// The text that replaces each secret found.
const QString kMask = QStringLiteral("*****");

QString formField(const QString &value)
{
    // Percent-encoded as a form body carries a value; for example "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString Answer::member(const QString &name) const
{
    return getCamposJsonString(text, name);
}

bool Answer::succeeded() const
{
    // "success" is compared as text, so only the exact member value true counts; a 200 answer
    // without it is not a success.
    return status == 200 && member(QStringLiteral("success")) == QLatin1String("true");
}

bool Answer::notFound() const
{
    // A 200 with success false counts as not found, and so does a 404; a 500, for example, does
    // not.
    return (status == 200 || status == 404) && !succeeded();
}

PlatformConnection::PlatformConnection(net::HttpClient &http) : m_http(http) {}

void PlatformConnection::setPlatform(Platform platform, const QString &trafegusApp)
{
    m_platform = platform;
    m_trafegusApp = trafegusApp;
}

bool PlatformConnection::usesToken() const
{
    return m_platform == Platform::PathFind || m_platform == Platform::Ravex;
}

void PlatformConnection::useAccount(const QString &user, const QString &password)
{
    m_auth = Auth::Basic;
    m_user = user;
    m_password = password;
}

void PlatformConnection::useToken(const QString &token)
{
    m_auth = Auth::Bearer;
    m_token = token;
    addSecret(token);
}

QString PlatformConnection::requestToken(const ResourceRow &login, QString &body, Answer &answer)
{
    QByteArray contentType;
    if (m_platform == Platform::Ravex) {
        // Ravex takes a form-encoded body, so each value is percent-encoded; the other platforms
        // get a JSON account.
        body = QStringLiteral("password=%1&username=%2&grant_type=password")
                   .arg(formField(login.senha), formField(login.usuario));
        contentType = "application/x-www-form-urlencoded";
    } else {
        net::Json account = net::Json::object();
        account["operationCode"] = login.operador.toStdString();
        account["userCode"] = login.usuario.toStdString();
        account["uuid"] = login.senha.toStdString();
        body = net::toText(account);
        contentType = "application/json";
    }
    // The token request goes out without credentials, and the connection stays unauthenticated
    // after it until useAccount() or useToken() is called.
    m_auth = Auth::None;
    answer = send("POST", login.recurso, body, contentType);
    const net::Json &token =
        net::requireMember(answer.json, m_platform == Platform::Ravex ? "access_token" : "token");
    // A token that is missing, not a string, or empty ends the call with an error.
    if (!token.is_string() || token.get<std::string>().empty())
        throw Error(tr("Token não recebido."));
    const QString received = QString::fromStdString(token.get<std::string>());
    // Added before the token is returned, so no later log line can show it unmasked.
    addSecret(received);
    return received;
}

Answer PlatformConnection::send(const QByteArray &method, const QString &url, const QString &body,
                                const QByteArray &contentType)
{
    // Cleared first, so that if m_http.send() throws, the status and text of an earlier call are
    // not reported for this one.
    forgetLastCall();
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
        request.bearer(m_token);
    else if (m_auth == Auth::Basic)
        request.basicAuth(m_user, m_password);
    if (m_platform == Platform::Trafegus)
        request.header("X-App-Trafegus", m_trafegusApp.toUtf8());
    const net::HttpResponse response = m_http.send(request);
    // Kept before the JSON check, so an answer that is not an object still leaves its status and
    // text for the log.
    m_lastStatus = response.status;
    m_lastResponse = response.text();
    Answer answer{response.status, m_lastResponse, {}};
    const auto json = net::parseJson(response.body);
    if (!json || !json->is_object())
        throw Error(tr("A resposta da plataforma não é um objeto JSON."));
    answer.json = *json;
    return answer;
}

void PlatformConnection::forgetLastCall()
{
    m_lastStatus = 0;
    m_lastResponse.clear();
}

void PlatformConnection::addSecret(const QString &secret)
{
    // Empty and duplicate secrets are not added.
    if (!secret.isEmpty() && !m_secrets.contains(secret))
        m_secrets.append(secret);
}

QString maskSecrets(const QString &text, const QStringList &secrets)
{
    QString masked = text;
    for (const QString &secret : secrets) {
        // An empty secret is skipped: replacing an empty string would put the mask between every
        // character.
        if (secret.isEmpty())
            continue;
        QString escaped = net::toText(net::fromText(secret));
        // The JSON form of the secret without its enclosing quotes, so that escapes inside a JSON
        // string are matched too.
        escaped = escaped.mid(1, escaped.size() - 2);
        // The raw form is replaced first, then the form-field form, then the JSON-escaped form.
        for (const QString &form : {secret, formField(secret), escaped})
            masked.replace(form, kMask);
    }
    return masked;
}

QString PlatformConnection::mask(const QString &text) const
{
    return maskSecrets(text, m_secrets);
}

QString PlatformConnection::quoted(const QString &answer) const
{
    return net::quoteAnswer(mask(answer));
}

} // namespace rot::monitoring
