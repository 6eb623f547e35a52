#pragma once

#include "platform/base/Error.h"
#include "platform/net/HttpClient.h"

#include <QString>
#include <QUrl>
#include <vector>
#include <QCoreApplication>

namespace rot::net {

// One element of an XML answer: local name, namespace, its own text and children.
struct XmlElement {
    QString name;
    QString namespaceUri;
    QString text;
    std::vector<XmlElement> children;

    const XmlElement *child(const QString &localName) const; // first child of that name
};

// Reads a whole document into a tree. Documents with a DTD are refused, so no
// entity of any kind is ever expanded; unreadable documents and documents
// nested deeper than kMaxAnswerNesting raise InvalidAnswer.
XmlElement readXml(const QByteArray &document);

// A SOAP fault of the service: faultcode and faultstring.
class SoapFault : public Error {
public:
    SoapFault(const QString &code, const QString &text);
    const QString &code() const { return m_code; }

private:
    QString m_code;
};

enum class SoapStyle { DocumentLiteral, RpcEncoded };

struct SoapParam {
    QString name;
    QString value;
    QString xsdType = QStringLiteral("string"); // written only in RPC-encoded calls
};

struct SoapCall {
    QString targetNamespace;
    QString operation;
    QString soapAction;
    SoapStyle style = SoapStyle::DocumentLiteral;
    std::vector<SoapParam> params;
};

// The SOAP 1.1 envelope of a call, UTF-8.
QByteArray writeEnvelope(const SoapCall &call);

// The element inside the Body of an answer (the operation's response);
// a Fault raises SoapFault.
XmlElement readSoapAnswer(const QByteArray &document);
// The text of the response element's first child (the "...Result").
QString resultText(const XmlElement &response);

// Posts envelopes to one endpoint over the synchronous HTTP client.
class SoapClient {
    Q_DECLARE_TR_FUNCTIONS(rot::net::SoapClient)

public:
    SoapClient(HttpClient &http, QUrl endpoint, int timeoutMs = 0);
    const QUrl &endpoint() const { return m_endpoint; }

    // The response element of the operation. Faults raise SoapFault, other
    // failed answers HttpError.
    XmlElement call(const SoapCall &call);
    // The resultText of the response element.
    QString callForText(const SoapCall &call);

private:
    HttpClient &m_http;
    QUrl m_endpoint;
    int m_timeoutMs;
};

} // namespace rot::net
