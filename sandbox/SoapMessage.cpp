/*
 * Reads a SOAP request body into its operation and parts, and writes SOAP responses and faults
 * around a text. readSoapRequest walks the XML by depth: the Body at 2, the operation element at
 * 3, and its parameters at 4. The text of each parameter becomes parts[name]. The writers share
 * one envelope head and tail and escape only the text they are given.
 */
#include "SoapMessage.h"

#include <QXmlStreamReader>

namespace sandbox {

std::optional<SoapRequest> readSoapRequest(const std::string &body)
{
    QXmlStreamReader reader(QByteArray::fromStdString(body));
    int depth = 0;
    bool inBody = false;
    SoapRequest request;
    std::string part;
    std::string text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        // Any DTD rejects the whole request, so no entity declaration is ever processed.
        case QXmlStreamReader::DTD:
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            ++depth;
            // Body is matched by local name only, under any prefix, as a child of the root; the
            // root's own name is not checked.
            if (depth == 2 && reader.name() == QLatin1String("Body"))
                inBody = true;
            else if (inBody && depth == 3) {
                // A later element at depth 3 overwrites the operation and its namespace.
                request.operation = reader.name().toString().toStdString();
                request.operationNamespace = reader.namespaceUri().toString().toStdString();
            } else if (inBody && depth == 4) {
                part = reader.name().toString().toStdString();
                text.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            // Text can arrive in several pieces, so it is appended; it was cleared when the part
            // began.
            if (inBody && depth == 4)
                text += reader.text().toString().toStdString();
            break;
        case QXmlStreamReader::EndElement:
            // A repeated part name keeps its last text.
            if (inBody && depth == 4)
                request.parts[part] = text;
            // Leaving a depth-2 element ends the Body, so a later sibling is read only if it too
            // is named Body.
            if (depth == 2)
                inBody = false;
            --depth;
            break;
        default:
            break;
        }
    }
    // Malformed XML, or a Body without an operation element, gives nullopt.
    if (reader.hasError() || request.operation.empty())
        return std::nullopt;
    return request;
}

std::string xmlEscape(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // Apostrophes pass unchanged; the results go only into element text.
        default: out += c;
        }
    }
    return out;
}

namespace {
const char *kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
                    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>";
const char *kTail = "</soap:Body></soap:Envelope>";
} // namespace

std::string soapResponse(const std::string &ns, const std::string &operation, const std::string &result)
{
    // ns and operation go in as given and only result is escaped; for example, "getX" yields
    // getXResponse around getXResult.
    return std::string(kHead) + "<" + operation + "Response xmlns=\"" + ns + "\"><" + operation + "Result>"
        + xmlEscape(result) + "</" + operation + "Result></" + operation + "Response>" + kTail;
}

std::string soapFault(const std::string &code, const std::string &text)
{
    // The code goes in as given, and only the fault text is escaped.
    return std::string(kHead) + "<soap:Fault><faultcode>" + code + "</faultcode><faultstring>" + xmlEscape(text)
        + "</faultstring><detail /></soap:Fault>" + kTail;
}

} // namespace sandbox
