#include "platform/net/HttpClient.h"

#include "platform/base/Settings.h"
#include "platform/net/Answer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <memory>

Q_LOGGING_CATEGORY(lcHttp, "rot.net.http", QtWarningMsg)

namespace rot::net {

namespace {
constexpr int kMaxRedirects = 10;

} // namespace

HttpRequest &HttpRequest::header(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

HttpRequest &HttpRequest::basicAuth(const QString &user, const QString &password)
{
    return header("Authorization", "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64());
}

HttpRequest &HttpRequest::bearer(const QString &token)
{
    return header("Authorization", "Bearer " + token.toUtf8());
}

QByteArray HttpResponse::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

HttpClient::HttpClient() : m_manager(new QNetworkAccessManager) {}

HttpClient::~HttpClient()
{
    delete m_manager;
}

namespace {
// The setting HTTP_TIMEOUT_MS; 0 when it is not set.
int configuredTimeoutMs()
{
    bool ok = false;
    const int value = Settings::value(QStringLiteral("HTTP_TIMEOUT_MS")).toInt(&ok);
    return ok && value > 0 ? value : 0;
}
} // namespace

int HttpClient::timeoutMsFor(const HttpRequest &request)
{
    const int configured = configuredTimeoutMs();
    if (request.timeoutMs <= 0)
        return configured > 0 ? configured : kFallbackTimeoutMs;
    return configured > 0 ? std::min(request.timeoutMs, configured) : request.timeoutMs;
}

QString HttpClient::displayUrl(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

HttpResponse HttpClient::send(const HttpRequest &request)
{
    QNetworkRequest qrequest(request.url);
    qrequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    qrequest.setMaximumRedirectsAllowed(kMaxRedirects);
    for (const auto &[name, value] : request.headers)
        qrequest.setRawHeader(name, value);

    const int timeoutMs = timeoutMsFor(request);
    const qint64 maxBytes = maxAnswerBytes();
    const QString where = displayUrl(request.url);
    // Authorization and bodies carry secrets: only the method and the address are logged.
    qCInfo(lcHttp) << request.method << where;

    // A request without body carries no upload at all: with an empty one Qt
    // announces "Content-Length: 0" and may send a GET twice around a redirect.
    const bool withBody = !request.body.isEmpty() || request.method == "POST" || request.method == "PUT"
                          || request.method == "PATCH";
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        withBody ? m_manager->sendCustomRequest(qrequest, request.method, request.body)
                 : m_manager->sendCustomRequest(qrequest, request.method),
        [](QNetworkReply *r) { r->deleteLater(); });

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire up to 5% early: a 12 s time-out would give up before 12 s.
    timer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // An answer past the limit is dropped as it arrives, never held whole.
    const auto limitSize = [&](qint64 size) {
        if (!tooLarge && size > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                     [&](qint64 received, qint64 total) { limitSize(std::max(received, total)); });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    if (timedOut)
        throw HttpError(tr("Tempo esgotado aguardando a resposta de %1 (%2 ms).").arg(where).arg(timeoutMs));
    const auto tooLargeAnswer = [&] {
        return InvalidAnswer(tr("a resposta de %1 passa de %2 bytes.").arg(where).arg(maxBytes));
    };
    if (tooLarge)
        throw tooLargeAnswer();

    HttpResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw HttpError(tr("Falha na comunicação com %1: %2").arg(where, reply->errorString()));
    response.status = status.toInt();
    response.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    for (const auto &pair : reply->rawHeaderPairs())
        response.headers.append(pair);
    response.body = reply->readAll();
    // A compressed answer may have passed the check above by its size on the wire.
    if (response.body.size() > maxBytes)
        throw tooLargeAnswer();
    response.finalUrl = reply->url();
    // A status arrived but the answer broke off: that is a transport failure too.
    // So is a success whose content could not be read.
    const auto error = reply->error();
    if (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::UnknownNetworkError
        || error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::InsecureRedirectError
        || (response.ok() && error != QNetworkReply::NoError))
        throw HttpError(tr("Falha na comunicação com %1: %2").arg(where, reply->errorString()));
    qCInfo(lcHttp) << response.status << where;

    if (request.raiseOnServerError && response.status >= 500)
        throw HttpStatusError(tr("O serviço %1 respondeu %2 %3.")
                                  .arg(where)
                                  .arg(response.status)
                                  .arg(QString::fromLatin1(response.reason)),
                              response.status, response.body);
    return response;
}

} // namespace rot::net
