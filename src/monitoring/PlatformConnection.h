#pragma once

#include "monitoring/TripPlatforms.h"
#include "platform/net/Json.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

namespace rot::net {
class HttpClient;
}

namespace rot::monitoring {

struct ResourceRow;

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

// Every secret of the list masked in text: as written, as a form field carries
// it and as a JSON string carries it.
QString maskSecrets(const QString &text, const QStringList &secrets);

// The connection to the monitoring platform: its requests with the
// authentication the account asks for, the token request, and the masking of
// every password and token it has seen, so that none reaches a log unmasked.
class PlatformConnection {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::PlatformConnection)

public:
    static constexpr int kTimeoutMs = 10000;

    explicit PlatformConnection(net::HttpClient &http);

    // The platform spoken to; Trafegus requests carry the installation's
    // application code (the setting TRAFEGUS_APP, else the ERP's configuration).
    void setPlatform(Platform platform, const QString &trafegusApp);

    // Ravex and PathFind take a bearer token; the others the account itself.
    bool usesToken() const;
    void useAccount(const QString &user, const QString &password);
    void useToken(const QString &token);
    const QString &token() const { return m_token; }
    // The token request of the account in `login` (answered with "access_token"
    // by Ravex, "token" by PathFind), sent without authentication. Fails unless
    // the answer holds a token; body is what was sent, for the log.
    QString requestToken(const ResourceRow &login, QString &body, Answer &answer);

    // Sends with the attached authentication; the status is kept before the
    // answer is read, so a raised failure leaves 0. Fails unless the answer is a JSON object.
    Answer send(const QByteArray &method, const QString &url, const QString &body,
                const QByteArray &contentType = "application/json");
    int lastStatus() const { return m_lastStatus; }
    const QString &lastResponse() const { return m_lastResponse; }
    // A call that was not made: nothing of an earlier one is taken for it.
    void forgetLastCall();

    void addSecret(const QString &secret);
    QString mask(const QString &text) const;
    // An answer as a log line or a log row shows it: masked, then quoted.
    QString quoted(const QString &answer) const;

private:
    enum class Auth { None, Basic, Bearer };

    net::HttpClient &m_http;
    Platform m_platform = Platform::None;
    QString m_trafegusApp;
    Auth m_auth = Auth::None;
    QString m_user;
    QString m_password;
    QString m_token;
    int m_lastStatus = 0;
    QString m_lastResponse;
    QStringList m_secrets;
};

} // namespace rot::monitoring
