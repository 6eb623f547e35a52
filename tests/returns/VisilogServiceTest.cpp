/*
 * Tests VisilogRouteService on its own, with a real HttpClient talking to a sandbox server. It
 * covers the exact SOAP document sent for getRotasPer and how the answer's leading "T" and next
 * character are stripped. It also checks that faults and dropped connections raise without
 * exposing the password, and that the default endpoint is built from an environment variable.
 */
#include "fixtures/Application.h"
#include "fixtures/SandboxServer.h"

#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"
#include "routing/visilog/VisilogRouteService.h"

#include <gtest/gtest.h>

using namespace rot;
using returns::VisilogRouteService;

namespace {

class VisilogServiceTest : public testing::Test, protected test::WithApplication {
protected:
    test::SandboxServer sandbox;
    net::HttpClient http;
    // Members start in declaration order, so sandbox and http exist before the service that uses
    // them.
    VisilogRouteService service{http, sandbox.url(VisilogRouteService::kDefaultPath)};
};

TEST_F(VisilogServiceTest, SendsTheDocumentLiteralRequestOfGetRotasPer)
{
    // Only the answer is scripted here; the test checks the request, and the "T:" prefix comes
    // back stripped as "[]".
    sandbox.configure("visilog", {{"result", "T:[]"}});
    // Quotes and markup in the password travel escaped, first as JSON, then as XML.
    EXPECT_EQ(service.fetchRoutes(QStringLiteral("visilog.boamesa"), QStringLiteral("s\"e<n>h&a"),
                                  QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024")),
              "[]");

    // Exactly one request must be sent per fetchRoutes call.
    const auto requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1u);
    const test::RecordedRequest &sent = requests.front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx");
    EXPECT_EQ(sent.header("SOAPAction"), "\"http://tempuri.org/getRotasPer\"");
    EXPECT_EQ(sent.header("Content-Type"), "text/xml; charset=utf-8");
    // The password's quote is first escaped for JSON as \" and then the whole JSON is XML-escaped,
    // giving \&quot;, &lt;, &gt; and &amp;. Account 212 and local "001" are fixed in SeacAut,
    // while Lote, status and codRota go empty. The body ends with a newline.
    EXPECT_EQ(QString::fromUtf8(sent.body),
              QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                  "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
                  " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                  "<soap:Body><getRotasPer xmlns=\"http://tempuri.org/\">"
                  "<SeacAut>[{&quot;AUT_CONTA&quot;:212,&quot;AUT_LOCAL&quot;:&quot;001&quot;,"
                  "&quot;AUT_SENHA&quot;:&quot;s\\&quot;e&lt;n&gt;h&amp;a&quot;,&quot;AUT_USUARIO&quot;:&quot;visilog.boamesa&quot;}]</SeacAut>"
                  "<Lote></Lote><status></status><codRota></codRota>"
                  "<dateI>01/03/2024</dateI><dateF>31/03/2024</dateF>"
                  "</getRotasPer></soap:Body></soap:Envelope>\n"));
}

// Only an upper-case 'T' at the start triggers the cut. It removes two characters whatever the
// second one is, so "TX" and ':' both go, "T" alone gives "" and "t:" or "F:" pass through
// unchanged. The rest is returned without parsing.
TEST_F(VisilogServiceTest, AnAnswerBeginningWithTLosesItsFirstTwoCharacters)
{
    const struct {
        const char *answer;
        const char *routes;
    } cases[] = {
        {"T:[]", "[]"},
        {"TX[{\"ROT_PLACA\":\"ABC1234\"}]", "[{\"ROT_PLACA\":\"ABC1234\"}]"},
        {"[]", "[]"},
        {"F:Lote inexistente", "F:Lote inexistente"},
        {"t:[]", "t:[]"},
        {"T", ""},
        {"", ""},
        {"T:<não é json> & ção", "<não é json> & ção"},
    };
    for (const auto &c : cases) {
        sandbox.configure("visilog", {{"result", c.answer}});
        EXPECT_EQ(service.fetchRoutes(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("01/03/2024"),
                                      QStringLiteral("31/03/2024")),
                  QString::fromUtf8(c.routes))
            << c.answer;
    }
}

// The sandbox fault text reaches SoapFault::message unchanged.
TEST_F(VisilogServiceTest, FaultsAndBrokenAnswersRaiseWithoutThePassword)
{
    sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", "certa"}, {"result", "T:[]"}});
    try {
        service.fetchRoutes(QStringLiteral("visilog.boamesa"), QStringLiteral("errada-123"), QStringLiteral("01/03/2024"),
                            QStringLiteral("31/03/2024"));
        FAIL() << "a wrong password must end in a fault";
    } catch (const net::SoapFault &fault) {
        EXPECT_EQ(fault.message(), "Usuário ou senha inválidos.");
    }

    sandbox.scriptNext({{"drop", true}});
    try {
        service.fetchRoutes(QStringLiteral("visilog.boamesa"), QStringLiteral("certa"), QStringLiteral("01/03/2024"),
                            QStringLiteral("31/03/2024"));
        FAIL() << "a dropped connection must raise";
    } catch (const net::HttpError &e) {
        // A dropped connection raises HttpError, and its message must not contain the password
        // that was sent.
        EXPECT_FALSE(e.message().contains(QStringLiteral("certa"))) << e.message().toStdString();
    }
}

TEST_F(VisilogServiceTest, TheDefaultEndpointTakesItsHostFromTheSettings)
{
    // A trailing slash on the host gives no doubled slash before the service path.
    qputenv("ROTEIRIZACAO_VISILOG_HOST", (sandbox.baseUrl() + QStringLiteral("/")).toUtf8());
    EXPECT_EQ(VisilogRouteService::defaultEndpoint().toString(),
              sandbox.baseUrl() + QStringLiteral("/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx"));
#ifndef Q_OS_WIN // Windows keeps no empty variable: setting one empty removes it
    qputenv("ROTEIRIZACAO_VISILOG_HOST", "");
    // An empty host is rejected with Error instead of building a relative endpoint.
    EXPECT_THROW(VisilogRouteService::defaultEndpoint(), Error);
#endif
    // Unset so the host chosen here does not reach later tests in the process.
    qunsetenv("ROTEIRIZACAO_VISILOG_HOST");
}

} // namespace
