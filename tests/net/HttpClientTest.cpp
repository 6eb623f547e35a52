#include "fixtures/Application.h"
#include "fixtures/SandboxServer.h"

#include "platform/net/Answer.h"
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

using namespace rot;
using namespace rot::net;
using rot::test::SandboxServer;

namespace {

struct HttpClientTest : rot::test::WithApplication, ::testing::Test {
    SandboxServer sandbox;
    HttpClient client;

    HttpRequest request(const QString &path, int timeoutMs = 5000)
    {
        HttpRequest r;
        r.url = sandbox.url(path);
        r.timeoutMs = timeoutMs;
        return r;
    }
};

TEST_F(HttpClientTest, AuthenticationAndCustomHeadersReachTheServer)
{
    struct Case {
        const char *name;
        std::function<void(HttpRequest &)> set;
        QByteArray expected;
    };
    const std::vector<Case> cases = {
        {"basic", [](HttpRequest &r) { r.basicAuth(QStringLiteral("usuário"), QStringLiteral("s3:nha")); },
         "Basic " + QByteArray("usu\xc3\xa1rio:s3:nha").toBase64()},
        {"bearer", [](HttpRequest &r) { r.bearer(QStringLiteral("eyJ.token-1")); }, "Bearer eyJ.token-1"},
    };
    for (const Case &c : cases) {
        HttpRequest r = request(QStringLiteral("/auth/") + QLatin1String(c.name));
        c.set(r);
        r.header("grupo", "GRUPO2").header("encode", "true");
        sandbox.scriptNext({{"status", 200}, {"body", "ok"}});
        EXPECT_EQ(client.send(r).status, 200) << c.name;
        const auto seen = sandbox.requests().back();
        EXPECT_EQ(seen.header("Authorization"), c.expected) << c.name;
        EXPECT_EQ(seen.header("grupo"), "GRUPO2") << c.name;
        EXPECT_EQ(seen.header("encode"), "true") << c.name;
    }
}

TEST_F(HttpClientTest, NonAsciiBodiesTravelAsUtf8BothWays)
{
    const QString sent = QStringLiteral("{\"RAZAO\":\"AÇOUGUE SÃO JOÃO — Ñ €\"}");
    const std::string answered = "FRIGORÍFICO RIO CLARO · ação ✓";
    sandbox.scriptNext({{"status", 200}, {"body", answered}, {"content_type", "application/json; charset=utf-8"}});
    HttpRequest r = request(QStringLiteral("/json"));
    r.method = "POST";
    r.body = sent.toUtf8();
    r.header("Content-Type", "application/json");
    const HttpResponse response = client.send(r);
    EXPECT_EQ(response.text(), QString::fromStdString(answered));
    EXPECT_EQ(response.header("content-type"), "application/json; charset=utf-8");
    const auto seen = sandbox.requests().back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(QString::fromUtf8(seen.body), sent);
}

TEST_F(HttpClientTest, StatusesComeBackUnlessServerErrorsAreAskedToRaise)
{
    for (const int status : {201, 400, 401, 404, 500, 503}) {
        sandbox.scriptNext({{"status", status}, {"body", "answer " + std::to_string(status)}});
        const HttpResponse response = client.send(request(QStringLiteral("/status")));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "answer " + QByteArray::number(status));
    }

    sandbox.scriptNext({{"status", 404}, {"body", "missing"}});
    HttpRequest raising = request(QStringLiteral("/status"));
    raising.raiseOnServerError = true;
    EXPECT_EQ(client.send(raising).status, 404);

    sandbox.scriptNext({{"status", 500}, {"body", "{\"erro\":\"falhou\"}"}});
    try {
        client.send(raising);
        FAIL() << "a 500 answer must raise when asked";
    } catch (const HttpStatusError &e) {
        EXPECT_EQ(e.status(), 500);
        EXPECT_EQ(e.body(), "{\"erro\":\"falhou\"}");
        EXPECT_TRUE(e.message().contains(QStringLiteral("500"))) << e.message().toStdString();
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowed)
{
    sandbox.scriptNext({{"path", "/old"}, {"status", 302}, {"headers", {{"Location", "/new/place"}}}});
    sandbox.scriptNext({{"path", "/new"}, {"status", 200}, {"body", "arrived"}});
    const HttpResponse response = client.send(request(QStringLiteral("/old")));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "arrived");
    EXPECT_EQ(response.finalUrl.path(), "/new/place");
    const auto seen = sandbox.requests();
    QStringList paths;
    for (const auto &r : seen)
        paths << r.method + QLatin1Char(' ') + r.target;
    // Under load Qt may repeat the first GET on a fresh connection (an idempotent
    // retry); the redirect itself must be followed once, and last.
    ASSERT_GE(seen.size(), 2u) << paths.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(seen.front().path, "/old");
    EXPECT_EQ(seen.back().path, "/new/place");
    EXPECT_EQ(paths.filter(QStringLiteral("/new/place")).size(), 1) << paths.join(QLatin1Char(',')).toStdString();
}

TEST_F(HttpClientTest, TransportFailuresRaise)
{
    // A slow service: the client gives up at its time-out and says so.
    sandbox.scriptNext({{"status", 200}, {"body", "late"}, {"delay_ms", 3000}});
    try {
        client.send(request(QStringLiteral("/slow"), 300));
        FAIL() << "a time-out must raise";
    } catch (const HttpError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Tempo esgotado"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("300 ms"))) << e.message().toStdString();
    }

    sandbox.scriptNext({{"drop", true}});
    EXPECT_THROW(client.send(request(QStringLiteral("/dropped"))), HttpError);

    // Nothing listens on port 1 of the loopback.
    HttpRequest nowhere;
    nowhere.url = QUrl(QStringLiteral("http://127.0.0.1:1/"));
    nowhere.timeoutMs = 5000;
    EXPECT_THROW(client.send(nowhere), HttpError);
}

TEST_F(HttpClientTest, MessagesNeverShowTheUserInfoOfAnAddress)
{
    HttpRequest r;
    r.url = QUrl(QStringLiteral("http://fulano:segredo@127.0.0.1:1/api"));
    r.timeoutMs = 5000;
    try {
        client.send(r);
        FAIL();
    } catch (const HttpError &e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("segredo"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("127.0.0.1:1/api"))) << e.message().toStdString();
    }
}

} // namespace

namespace {

// Sets an installation setting for the life of the object.
class ScopedSetting {
public:
    ScopedSetting(const char *name, const QByteArray &value) : m_variable(QByteArray("ROTEIRIZACAO_") + name)
    {
        qputenv(m_variable.constData(), value);
    }
    ~ScopedSetting() { qunsetenv(m_variable.constData()); }

private:
    QByteArray m_variable;
};

TEST_F(HttpClientTest, AnswersPastTheSizeLimitAreRefusedWhileTheyArrive)
{
    const ScopedSetting limit("MAX_ANSWER_BYTES", "100000");
    // Text answers travel compressed, so both the size on the wire and the size read count.
    struct Case {
        int bytes;
        const char *type;
        bool refused;
    };
    for (const Case c : {Case{100000, "text/plain", false}, Case{100001, "text/plain", true},
                         Case{5000000, "text/plain", true}, Case{100000, "application/octet-stream", false},
                         Case{100001, "application/octet-stream", true}}) {
        SCOPED_TRACE(testing::Message() << c.bytes << " " << c.type);
        sandbox.scriptNext({{"status", 200}, {"body", std::string(size_t(c.bytes), 'x')}, {"content_type", c.type}});
        if (!c.refused) {
            EXPECT_EQ(client.send(request(QStringLiteral("/big"))).body.size(), c.bytes);
            continue;
        }
        try {
            client.send(request(QStringLiteral("/big")));
            FAIL() << "an answer past the limit must raise";
        } catch (const InvalidAnswer &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Resposta inválida do serviço: a resposta de http://127.0.0.1:")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("/big passa de 100000 bytes."))) << e.message().toStdString();
        }
    }
}

TEST_F(HttpClientTest, TheInstallationsTimeOutCapsLongerOnes)
{
    struct Case {
        const char *setting; // empty: not set
        int own;             // the request's own time-out; 0 for none
        int used;
    };
    const Case cases[] = {{"", 12000, 12000}, {"", 0, 30000}, {"400", 12000, 400}, {"400", 200, 200}, {"400", 0, 400}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + "/" + std::to_string(c.own));
        const ScopedSetting setting("HTTP_TIMEOUT_MS", c.setting);
        HttpRequest r;
        r.timeoutMs = c.own;
        EXPECT_EQ(HttpClient::timeoutMsFor(r), c.used);
    }
}

TEST(QuotedAnswer, LongAnswersAreCutAtTwoThousandCharactersWithTheirSize)
{
    EXPECT_EQ(quoteAnswer(QString(2000, u'a')), QString(2000, u'a'));
    EXPECT_EQ(quoteAnswer(QString(2001, u'a')), QString(2000, u'a') + QStringLiteral("... (2001 bytes)"));
    // The size is the answer's, in bytes as it travelled.
    EXPECT_EQ(quoteAnswer(QString(3000, u'ç')), QString(2000, u'ç') + QStringLiteral("... (6000 bytes)"));
}

} // namespace
