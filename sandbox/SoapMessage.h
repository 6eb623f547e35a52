#pragma once

#include <map>
#include <optional>
#include <string>

namespace sandbox {

// The operation element of a SOAP request and the text of its parts.
struct SoapRequest {
    std::string operation;
    std::string operationNamespace;
    std::map<std::string, std::string> parts;
};

// Nothing when the body is not a SOAP envelope with an operation inside.
std::optional<SoapRequest> readSoapRequest(const std::string &body);

std::string xmlEscape(const std::string &text);
std::string soapResponse(const std::string &ns, const std::string &operation, const std::string &result);
std::string soapFault(const std::string &code, const std::string &text);

} // namespace sandbox
