#include "fixtures/Application.h"
#include "fixtures/SandboxServer.h"

#include "platform/net/Answer.h"
#include "platform/net/Soap.h"

#include <gtest/gtest.h>

using namespace rot;
using namespace rot::net;

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
const QByteArray kTail = "</soap:Body></soap:Envelope>";

TEST(SoapEnvelope, DocumentLiteralPutsEveryPartInTheTargetNamespace)
{
    SoapCall call{QStringLiteral("http://tempuri.org/"), QStringLiteral("getRotasPer"), QString(), SoapStyle::DocumentLiteral,
                  {{QStringLiteral("SeacAut"), QStringLiteral("[{\"a\":\"<&>\"}]")}, {QStringLiteral("Lote"), QString()}}};
    const XmlElement envelope = readXml(writeEnvelope(call));
    EXPECT_EQ(envelope.name, "Envelope");
    EXPECT_EQ(envelope.namespaceUri, "http://schemas.xmlsoap.org/soap/envelope/");
    const XmlElement &operation = envelope.child(QStringLiteral("Body"))->children.at(0);
    EXPECT_EQ(operation.name, "getRotasPer");
    EXPECT_EQ(operation.namespaceUri, "http://tempuri.org/");
    ASSERT_EQ(operation.children.size(), 2u);
    EXPECT_EQ(operation.children[0].namespaceUri, "http://tempuri.org/");
    EXPECT_EQ(operation.children[0].text, "[{\"a\":\"<&>\"}]");
    EXPECT_EQ(operation.children[1].name, "Lote");
    EXPECT_TRUE(operation.children[1].text.isEmpty());
}

TEST(SoapEnvelope, RpcEncodedQualifiesOnlyTheOperationAndTypesItsParts)
{
    SoapCall call{QStringLiteral("urn:U_VXD-IVXDCep"), QStringLiteral("ConsultaEndereco"), QString(), SoapStyle::RpcEncoded,
                  {{QStringLiteral("endereco"), QStringLiteral("RUA SÃO JOÃO")}, {QStringLiteral("limit"), QStringLiteral("30"), QStringLiteral("int")}}};
    const QByteArray xml = writeEnvelope(call);
    EXPECT_TRUE(xml.contains("encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<limit xsi:type=\"xsd:int\">30</limit>")) << xml.toStdString();
    const XmlElement envelope = readXml(xml);
    const XmlElement &operation = envelope.child(QStringLiteral("Body"))->children.at(0);
    EXPECT_EQ(operation.namespaceUri, "urn:U_VXD-IVXDCep");
    EXPECT_EQ(operation.children.at(0).namespaceUri, "");
    EXPECT_EQ(operation.children.at(0).text, "RUA SÃO JOÃO");
}

TEST(SoapAnswer, ResultsFaultsAndRefusedDocuments)
{
    const XmlElement answer = readSoapAnswer(kHead + "<rResponse xmlns=\"http://tempuri.org/\"><rResult>T:[1]</rResult></rResponse>" + kTail);
    EXPECT_EQ(answer.name, "rResponse");
    EXPECT_EQ(answer.child(QStringLiteral("rResult"))->text, "T:[1]");

    try {
        readSoapAnswer(kHead + "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Usuário inválido</faultstring></soap:Fault>" + kTail);
        FAIL() << "a fault must raise";
    } catch (const SoapFault &fault) {
        EXPECT_EQ(fault.code(), "soap:Server");
        EXPECT_EQ(fault.message(), "Usuário inválido");
    }

    // Entities are never expanded: a document with a DTD is refused outright.
    const QByteArray withEntity = "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                  "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><r>&x;</r>"
                                  + kTail;
    EXPECT_THROW(readSoapAnswer(withEntity), Error);
    EXPECT_THROW(readSoapAnswer("not xml"), Error);
    EXPECT_THROW(readSoapAnswer(kHead + kTail), Error);
}

struct SoapClientTest : rot::test::WithApplication, ::testing::Test {
    rot::test::SandboxServer sandbox;
    HttpClient http;
    SoapClient client{http, sandbox.url(QStringLiteral("/svc")), 5000};
    SoapCall call{QStringLiteral("urn:x"), QStringLiteral("Op"), QStringLiteral("urn:x#Op"), SoapStyle::RpcEncoded, {}};
};

TEST_F(SoapClientTest, PostsTheEnvelopeWithItsActionAndTurnsAnswersIntoResultsOrErrors)
{
    sandbox.scriptNext({{"status", 200}, {"body", (kHead + "<ns:OpResponse xmlns:ns=\"urn:x\"><return>ok ção</return></ns:OpResponse>" + kTail).toStdString()}});
    EXPECT_EQ(client.callForText(call), "ok ção");
    const auto seen = sandbox.requests().back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.header("SOAPAction"), "\"urn:x#Op\"");
    EXPECT_EQ(seen.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(seen.body, writeEnvelope(call));

    sandbox.scriptNext({{"status", 500}, {"body", (kHead + "<soap:Fault><faultcode>soap:Client</faultcode><faultstring>ruim</faultstring></soap:Fault>" + kTail).toStdString()}});
    EXPECT_THROW(client.call(call), SoapFault);

    // A 500 without an envelope, another failed status, a broken connection.
    for (const nlohmann::json &answer : {nlohmann::json{{"status", 500}, {"body", "Internal error"}},
                                         nlohmann::json{{"status", 404}, {"body", "<html/>"}},
                                         nlohmann::json{{"drop", true}}}) {
        sandbox.scriptNext(answer);
        try {
            client.call(call);
            ADD_FAILURE() << answer.dump();
        } catch (const SoapFault &) {
            ADD_FAILURE() << "not a fault: " << answer.dump();
        } catch (const HttpError &) {
        }
    }
}

} // namespace

TEST(SoapAnswer, NestingPastTheLimitIsRefusedWhileReading)
{
    const auto nested = [](int levels) {
        QByteArray xml;
        for (int i = 0; i < levels; ++i)
            xml += "<a>";
        xml += "fundo";
        for (int i = 0; i < levels; ++i)
            xml += "</a>";
        return xml;
    };
    const XmlElement deepest = readXml(nested(256));
    const XmlElement *element = &deepest;
    for (int level = 1; level < 256; ++level) {
        ASSERT_EQ(element->children.size(), 1u) << level;
        element = &element->children.front();
    }
    EXPECT_EQ(element->text, "fundo");

    for (int levels : {257, 60000}) {
        try {
            readXml(nested(levels));
            FAIL() << levels << " levels must be refused";
        } catch (const InvalidAnswer &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Resposta inválida do serviço: XML com mais de 256 níveis.")) << levels;
        }
    }
}
