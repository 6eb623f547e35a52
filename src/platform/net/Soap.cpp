/*
 * Builds SOAP 1.1 request envelopes and reads answers into a small element tree. SoapClient::call
 * posts the envelope through the shared HttpClient, then readXml and readSoapAnswer parse the
 * reply, turning a Fault into SoapFault and a missing body into InvalidAnswer. Elements are
 * matched by local name only; the answer's namespaces are not checked.
 */
#include "platform/net/Soap.h"

#include "platform/net/Answer.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rot::net {

namespace {
const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Builds the tree of the element the reader stands on without recursion; the
// open elements are kept on a list, at most kMaxAnswerNesting of them.
XmlElement readTree(QXmlStreamReader &reader)
{
    // The element the reader stands on becomes the root; its end tag empties the list and stops
    // the loop.
    XmlElement root{reader.name().toString(), reader.namespaceUri().toString(), {}, {}};
    // Each entry's parent is the entry before it, whose children grow only
    // after this one closed: the pointers stay valid.
    std::vector<XmlElement *> open{&root};
    while (!open.empty() && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The root counts as one entry, so at most kMaxAnswerNesting levels are kept, the
            // root's included.
            if (open.size() >= size_t(kMaxAnswerNesting))
                throw InvalidAnswer(SoapClient::tr("XML com mais de %1 níveis.").arg(kMaxAnswerNesting));
            XmlElement &parent = *open.back();
            parent.children.push_back({reader.name().toString(), reader.namespaceUri().toString(), {}, {}});
            open.push_back(&parent.children.back());
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters()) {
            // Text goes to the innermost open element, whitespace between child tags included, so
            // callers trim what they read.
            open.back()->text += reader.text();
        }
    }
    return root;
}
} // namespace

// The first child with this local name, in document order, whatever its namespace.
const XmlElement *XmlElement::child(const QString &localName) const
{
    for (const XmlElement &c : children)
        if (c.name == localName)
            return &c;
    return nullptr;
}

XmlElement readXml(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        reader.readNext();
        // A document type declaration refuses the whole document before any element is read.
        if (reader.tokenType() == QXmlStreamReader::DTD)
            throw InvalidAnswer(SoapClient::tr("Documento XML com declaração de tipo recusado."));
        if (reader.isStartElement()) {
            XmlElement root = readTree(reader);
            // A malformed tree leaves the reader in error; that error is reported below instead of
            // a partial root.
            if (reader.hasError())
                break;
            return root;
        }
    }
    throw InvalidAnswer(reader.hasError() ? reader.errorString() : SoapClient::tr("documento vazio"));
}

// The message is the fault text, or the code when the text is empty, cut by quoteAnswer; the code
// is kept apart.
SoapFault::SoapFault(const QString &code, const QString &text)
    : Error(quoteAnswer(text.isEmpty() ? code : text)), m_code(code)
{
}

QByteArray writeEnvelope(const SoapCall &call)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared before Envelope starts, these prefixes land on Envelope and serve every element
    // below it, including the xsd prefix that the xsi:type values name.
    w.writeNamespace(kEnvelopeNs, QStringLiteral("soap"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    w.writeNamespace(kXsdNs, QStringLiteral("xsd"));
    const bool rpc = call.style == SoapStyle::RpcEncoded;
    if (rpc)
        w.writeNamespace(kEncodingNs, QStringLiteral("soapenc"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Body"));
    if (rpc) {
        // RPC-encoded: the operation qualified, its parts unqualified and typed.
        w.writeNamespace(call.targetNamespace, QStringLiteral("ns1"));
        w.writeStartElement(call.targetNamespace, call.operation);
        w.writeAttribute(kEnvelopeNs, QStringLiteral("encodingStyle"), kEncodingNs);
        for (const SoapParam &p : call.params) {
            w.writeStartElement(p.name);
            w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("xsd:") + p.xsdType);
            w.writeCharacters(p.value);
            w.writeEndElement();
        }
    } else {
        // Document-literal: every element in the target namespace as its default.
        w.writeStartElement(call.operation);
        // The operation element's default namespace, inherited by its parameters: operation Get
        // with id 7 gives <Get xmlns=target><id>7</id></Get>.
        w.writeDefaultNamespace(call.targetNamespace);
        for (const SoapParam &p : call.params)
            w.writeTextElement(p.name, p.value);
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

XmlElement readSoapAnswer(const QByteArray &document)
{
    const XmlElement envelope = readXml(document);
    const XmlElement *body = envelope.name == QLatin1String("Envelope") ? envelope.child(QStringLiteral("Body")) : nullptr;
    if (!body || body->children.empty())
        throw InvalidAnswer(SoapClient::tr("envelope SOAP sem corpo."));
    const XmlElement &first = body->children.front();
    if (first.name == QLatin1String("Fault")) {
        const XmlElement *code = first.child(QStringLiteral("faultcode"));
        const XmlElement *text = first.child(QStringLiteral("faultstring"));
        throw SoapFault(code ? code->text.trimmed() : QString(), text ? text->text.trimmed() : QString());
    }
    return first;
}

QString resultText(const XmlElement &response)
{
    // <GetResponse><return>42</return></GetResponse> gives "42", untrimmed; no child gives an
    // empty text.
    return response.children.empty() ? QString() : response.children.front().text;
}

SoapClient::SoapClient(HttpClient &http, QUrl endpoint, int timeoutMs)
    : m_http(http), m_endpoint(std::move(endpoint)), m_timeoutMs(timeoutMs)
{
}

XmlElement SoapClient::call(const SoapCall &call)
{
    HttpRequest request;
    request.method = "POST";
    request.url = m_endpoint;
    request.timeoutMs = m_timeoutMs;
    request.body = writeEnvelope(call);
    request.header("Content-Type", "text/xml; charset=utf-8");
    request.header("SOAPAction", '"' + call.soapAction.toUtf8() + '"');
    // raiseOnServerError stays false so a 500 comes back with its body, where a fault can be read.
    const HttpResponse response = m_http.send(request);
    // Faults come with status 500; any other failed status has no envelope to read.
    if (response.ok() || response.status == 500) {
        try {
            return readSoapAnswer(response.body);
        } catch (const SoapFault &) {
            // SoapFault is itself an Error, so it is caught first to pass through unchanged.
            throw;
        } catch (const Error &) {
            // With a success status an unreadable answer raises its own error; with status 500 it
            // falls to the status error below.
            if (response.ok())
                throw;
        }
    }
    // Reached for any status other than 2xx and 500, and for a 500 without a readable envelope.
    throw HttpError(tr("O serviço %1 respondeu %2 %3.")
                        .arg(HttpClient::displayUrl(m_endpoint))
                        .arg(response.status)
                        .arg(QString::fromLatin1(response.reason)));
}

QString SoapClient::callForText(const SoapCall &soapCall)
{
    return resultText(call(soapCall));
}

} // namespace rot::net
