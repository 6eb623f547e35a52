#pragma once

#include "platform/base/Error.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <QCoreApplication>

class QNetworkAccessManager;

namespace rot::net {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// A transport failure: no connection, a dropped connection, a time-out.
class HttpError : public Error {
public:
    using Error::Error;
};

// An answer the caller asked to be raised (status 500 and above).
class HttpStatusError : public HttpError {
public:
    HttpStatusError(const QString &message, int status, QByteArray body)
        : HttpError(message), m_status(status), m_body(std::move(body)) {}
    int status() const { return m_status; }
    const QByteArray &body() const { return m_body; }

private:
    int m_status;
    QByteArray m_body;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    Headers headers;
    QByteArray body;
    int timeoutMs = 0; // 0: the setting HTTP_TIMEOUT_MS, which also shortens a longer one
    bool raiseOnServerError = false;

    HttpRequest &header(const QByteArray &name, const QByteArray &value);
    HttpRequest &basicAuth(const QString &user, const QString &password);
    HttpRequest &bearer(const QString &token);
};

struct HttpResponse {
    int status = 0;
    QByteArray reason;
    Headers headers;
    QByteArray body;
    QUrl finalUrl; // after redirects

    QByteArray header(const QByteArray &name) const; // case-insensitive, empty when absent
    QString text() const { return QString::fromUtf8(body); }
    bool ok() const { return status >= 200 && status < 300; }
};

// A synchronous client: each call runs a local event loop, so the screen keeps
// repainting while the service answers. HTTP statuses come back as they are;
// only transport failures raise, answers larger than maxAnswerBytes() (as
// InvalidAnswer), and statuses of 500 and above when the request says so. Redirects are followed (never from https to http).
class HttpClient {
    Q_DECLARE_TR_FUNCTIONS(rot::net::HttpClient)

public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    HttpResponse send(const HttpRequest &request);

    static constexpr int kFallbackTimeoutMs = 30000;
    // The request's own time-out, else the installation's (setting HTTP_TIMEOUT_MS),
    // which, when set, also caps a longer one.
    static int timeoutMsFor(const HttpRequest &request);
    // The URL as it may appear in a message or a log: without user or password.
    static QString displayUrl(const QUrl &url);

private:
    QNetworkAccessManager *m_manager;
};

} // namespace rot::net
