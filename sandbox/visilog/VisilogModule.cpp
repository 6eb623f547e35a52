/*
 * Answers the Visilog route SOAP service at one endpoint. A GET with a wsdl parameter returns the
 * fixed service description. A POST goes through answer, which reads the envelope, checks the
 * SOAPAction header and the operation namespace, then checks the account carried as JSON in the
 * SeacAut part before returning the configured result text. configure and answer share m_result
 * and the account under m_mutex, so a control body that arrives mid-request changes only later
 * answers.
 */
#include "visilog/VisilogModule.h"

#include "SoapMessage.h"


namespace sandbox {

namespace {
const std::string kNamespace = "http://tempuri.org/";
// This is a regular expression, hence the escaped dot; the address inside the WSDL names the same
// path unescaped.
const std::string kEndpoint = R"(/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS\.asmx)"; // a path pattern

const char *kWsdl = R"(<?xml version="1.0" encoding="utf-8"?>
<wsdl:definitions xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:s="http://www.w3.org/2001/XMLSchema" xmlns:tns="http://tempuri.org/" xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" targetNamespace="http://tempuri.org/">
  <wsdl:types>
    <s:schema elementFormDefault="qualified" targetNamespace="http://tempuri.org/">
      <s:element name="getRotasPer"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="SeacAut" type="s:string"/>
        <s:element minOccurs="0" maxOccurs="1" name="Lote" type="s:string"/>
        <s:element minOccurs="0" maxOccurs="1" name="status" type="s:string"/>
        <s:element minOccurs="0" maxOccurs="1" name="codRota" type="s:string"/>
        <s:element minOccurs="0" maxOccurs="1" name="dateI" type="s:string"/>
        <s:element minOccurs="0" maxOccurs="1" name="dateF" type="s:string"/>
      </s:sequence></s:complexType></s:element>
      <s:element name="getRotasPerResponse"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="getRotasPerResult" type="s:string"/>
      </s:sequence></s:complexType></s:element>
    </s:schema>
  </wsdl:types>
  <wsdl:message name="getRotasPerSoapIn"><wsdl:part name="parameters" element="tns:getRotasPer"/></wsdl:message>
  <wsdl:message name="getRotasPerSoapOut"><wsdl:part name="parameters" element="tns:getRotasPerResponse"/></wsdl:message>
  <wsdl:portType name="VisiLog_Rotas_PRO_WSSoap">
    <wsdl:operation name="getRotasPer"><wsdl:input message="tns:getRotasPerSoapIn"/><wsdl:output message="tns:getRotasPerSoapOut"/></wsdl:operation>
  </wsdl:portType>
  <wsdl:binding name="VisiLog_Rotas_PRO_WSSoap" type="tns:VisiLog_Rotas_PRO_WSSoap">
    <soap:binding transport="http://schemas.xmlsoap.org/soap/http"/>
    <wsdl:operation name="getRotasPer"><soap:operation soapAction="http://tempuri.org/getRotasPer" style="document"/>
      <wsdl:input><soap:body use="literal"/></wsdl:input><wsdl:output><soap:body use="literal"/></wsdl:output></wsdl:operation>
  </wsdl:binding>
  <wsdl:service name="VisiLog_Rotas_PRO_WS">
    <wsdl:port name="VisiLog_Rotas_PRO_WSSoap" binding="tns:VisiLog_Rotas_PRO_WSSoap"><soap:address location="/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx"/></wsdl:port>
  </wsdl:service>
</wsdl:definitions>
)";

// SOAP 1.1 carries a fault with HTTP status 500 and a text/xml body.
void fault(httplib::Response &response, const std::string &code, const std::string &text)
{
    response.status = 500;
    response.set_content(soapFault(code, text), "text/xml; charset=utf-8");
}
} // namespace

void VisilogModule::configure(const nlohmann::json &data)
{
    std::lock_guard lock(m_mutex);
    m_user = data.value("user", std::string());
    m_password = data.value("password", std::string());
    // A "result" string is taken as it stands and wins over "routes". Otherwise the routes are
    // dumped after "T:", so [] gives "T:[]". With neither member, the previous result stays, while
    // user and password are still replaced, or emptied when absent.
    if (const auto it = data.find("result"); it != data.end() && it->is_string())
        m_result = it->get<std::string>();
    else if (const auto routes = data.find("routes"); routes != data.end())
        m_result = "T:" + routes->dump();
}

void VisilogModule::install(Routes &routes, const ModuleContext &context)
{
    installConfiguration(routes, context, name(), [this](const nlohmann::json &data) { configure(data); });
    routes.service("GET", kEndpoint, [](const httplib::Request &request, httplib::Response &response) {
        // Any GET without the wsdl parameter answers 404 with no body.
        if (request.has_param("wsdl"))
            response.set_content(kWsdl, "text/xml; charset=utf-8");
        else
            response.status = 404;
    });
    routes.service("POST", kEndpoint, [this](const httplib::Request &request, httplib::Response &response) { answer(request, response); });
}

void VisilogModule::answer(const httplib::Request &request, httplib::Response &response)
{
    const auto soap = readSoapRequest(request.body);
    // An envelope that cannot be read is a client fault, raised before any header is looked at.
    if (!soap)
        return fault(response, "soap:Client", "Server was unable to read request.");
    // ASP.NET dispatches on the action header, quoted.
    const std::string action = request.get_header_value("SOAPAction");
    if (action != "\"" + kNamespace + soap->operation + "\"")
        return fault(response, "soap:Client", "Server did not recognize the value of HTTP Header SOAPAction: " + action + ".");
    if (soap->operationNamespace != kNamespace)
        return fault(response, "soap:Client", "Server did not recognize the request element " + soap->operation + ".");

    const auto parts = soap->parts;
    // A missing part reads as empty text. Empty text does not parse as JSON, so it fails the
    // SeacAut check below.
    const auto get = [&](const char *part) {
        const auto it = parts.find(part);
        return it == parts.end() ? std::string() : it->second;
    };
    const auto auth = nlohmann::json::parse(get("SeacAut"), nullptr, false);
    // SeacAut must be a JSON list whose first entry is an object with AUT_CONTA equal to 212. This
    // check applies even when no user is configured.
    if (!auth.is_array() || auth.empty() || !auth[0].is_object() || auth[0].value("AUT_CONTA", 0) != 212)
        return fault(response, "soap:Server", "Autenticação inválida.");
    // The lock is held to the end of the function, which covers the read of m_result.
    std::lock_guard lock(m_mutex);
    // With no configured user, any AUT_USUARIO and AUT_SENHA pass once the AUT_CONTA check has
    // passed.
    if (!m_user.empty()
        && (auth[0].value("AUT_USUARIO", std::string()) != m_user || auth[0].value("AUT_SENHA", std::string()) != m_password))
        return fault(response, "soap:Server", "Usuário ou senha inválidos.");

    // getRotas and getRotasPer share the configured result. deletePedidosLote always answers "T:"
    // and changes no state. Any other operation whose header matched still gets the
    // unrecognised-action fault.
    if (soap->operation == "getRotasPer" || soap->operation == "getRotas")
        response.set_content(soapResponse(kNamespace, soap->operation, m_result), "text/xml; charset=utf-8");
    else if (soap->operation == "deletePedidosLote")
        response.set_content(soapResponse(kNamespace, soap->operation, "T:"), "text/xml; charset=utf-8");
    else
        fault(response, "soap:Client", "Server did not recognize the value of HTTP Header SOAPAction: " + action + ".");
}

} // namespace sandbox
