#include "platform/net/Soap.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rot::net {

namespace {
const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

QString tr(const char *text)
{
    return QCoreApplication::translate("SoapClient", text);
}

XmlElement readElement(QXmlStreamReader &reader)
{
    XmlElement element;
    element.name = reader.name().toString();
    element.namespaceUri = reader.namespaceUri().toString();
    while (reader.readNext() != QXmlStreamReader::EndElement && !reader.hasError()) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader));
        else if (reader.isCharacters())
            element.text += reader.text();
        else if (reader.isEndDocument())
            break;
    }
    return element;
}
} // namespace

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
        if (reader.tokenType() == QXmlStreamReader::DTD)
            throw Error(tr("Documento XML com declaração de tipo recusado."));
        if (reader.isStartElement()) {
            XmlElement root = readElement(reader);
            if (reader.hasError())
                break;
            return root;
        }
    }
    throw Error(tr("Resposta XML inválida: %1").arg(reader.hasError() ? reader.errorString() : tr("documento vazio")));
}

SoapFault::SoapFault(const QString &code, const QString &text)
    : Error(text.isEmpty() ? code : text), m_code(code), m_text(text)
{
}

QByteArray writeEnvelope(const SoapCall &call)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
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
        throw Error(tr("Resposta SOAP sem corpo."));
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
    const HttpResponse response = m_http.send(request);
    // Faults come with status 500; any other failed status has no envelope to read.
    if (response.ok() || response.status == 500) {
        try {
            return readSoapAnswer(response.body);
        } catch (const SoapFault &) {
            throw;
        } catch (const Error &) {
            if (response.ok())
                throw;
        }
    }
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
