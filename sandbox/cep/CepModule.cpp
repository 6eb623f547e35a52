/*
 * Serves a SOAP 1.1 postal-code lookup on one POST endpoint and answers with RPC-encoded arrays of
 * CepStruct built from an in-memory table. install registers two routes: the configuration route,
 * which calls configure to replace the accepted hashes and the table, and the endpoint, which
 * calls answer. answer parses the envelope with readSoapRequest and checks the namespace and the
 * SOAPAction header. Then, under m_mutex, it checks pHashAut and filters the table before
 * rpcAnswer writes the envelope, and every rejection goes through fault. configure and answer
 * share m_mutex, so a reconfiguration never interleaves with a lookup.
 */
#include "cep/CepModule.h"

#include "SoapMessage.h"

#include <QString>

namespace sandbox {

namespace {
// Serves as the namespace required of the request's operation, as the NS1 namespace of every
// answer, and as part of the expected SOAPAction header.
const std::string kNamespace = "urn:U_VXD-IVXDCep";
// The backslash escapes the dot so that the path, matched as a regular expression like the capture
// patterns of the other modules, accepts only a literal dot.
const std::string kEndpoint = "/WS/ConsultaCepWS\\.dll/soap/IVXDCep";

// This table is used before any configuration is loaded, and whenever a configuration has no
// "ceps" member.
const nlohmann::json kDefaultCeps = nlohmann::json::parse(R"([
  {"cod_munic": "3550308", "cep": "01310100", "endereco": "AVENIDA PAULISTA", "uf": "SP", "nome_munic": "SÃO PAULO", "bairro": "BELA VISTA"},
  {"cod_munic": "3550308", "cep": "01001000", "endereco": "PRAÇA DA SÉ", "uf": "SP", "nome_munic": "SÃO PAULO", "bairro": "SÉ"},
  {"cod_munic": "3543402", "cep": "14010100", "endereco": "RUA XV DE NOVEMBRO", "uf": "SP", "nome_munic": "RIBEIRÃO PRETO", "bairro": "CENTRO"}
])");

// Upper-cases through QString, which reads the bytes as UTF-8, so accented letters are folded too
// and the ConsultaEndereco search ignores their case as well.
std::string upper(const std::string &text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

// The arrayType count is items.size(), so an empty result is a valid zero-length array. Each item
// carries all six fields in this fixed order, with an empty string for any field the entry lacks.
std::string rpcAnswer(const std::string &operation, const std::vector<nlohmann::json> &items)
{
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body"
        " SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><NS1:" + operation
        + "Response xmlns:NS1=\"" + kNamespace + "\" xmlns:NS2=\"urn:ActionWebService\"><return xsi:type=\"SOAP-ENC:Array\""
          " SOAP-ENC:arrayType=\"NS2:CepStruct[" + std::to_string(items.size()) + "]\">";
    for (const auto &item : items) {
        body += "<item xsi:type=\"NS2:CepStruct\">";
        for (const char *field : {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"})
            body += std::string("<") + field + " xsi:type=\"xsd:string\">" + xmlEscape(item.value(field, std::string()))
                    + "</" + field + ">";
        body += "</item>";
    }
    return body + "</return></NS1:" + operation + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// SOAP 1.1 sends faults with HTTP status 500 whatever the faultcode: SOAP-ENV:Client marks a
// malformed request and SOAP-ENV:Server a refused one.
void fault(httplib::Response &response, const std::string &code, const std::string &text)
{
    response.status = 500;
    response.set_content(soapFault(code, text), "text/xml; charset=utf-8");
}
} // namespace

CepModule::CepModule() : m_ceps(kDefaultCeps) {}

void CepModule::configure(const nlohmann::json &data)
{
    std::lock_guard lock(m_mutex);
    // An absent "hashes" member gives an empty list, which answer reads as accepting any pHashAut.
    m_hashes = data.value("hashes", nlohmann::json::array());
    m_ceps = data.contains("ceps") ? data["ceps"] : kDefaultCeps;
}

void CepModule::install(Routes &routes, const ModuleContext &context)
{
    installConfiguration(routes, context, name(), [this](const nlohmann::json &data) { configure(data); });
    routes.service("POST", kEndpoint, [this](const httplib::Request &request, httplib::Response &response) { answer(request, response); });
}

void CepModule::answer(const httplib::Request &request, httplib::Response &response)
{
    // A body that is not an envelope, or whose operation lies in another namespace, is rejected
    // before the header is looked at.
    const auto soap = readSoapRequest(request.body);
    if (!soap || soap->operationNamespace != kNamespace)
        return fault(response, "SOAP-ENV:Client", "Invalid request");
    // The header must be kNamespace, '#' and the operation name wrapped in double quotes, exactly
    // as SOAP 1.1 clients quote it. For example, ConsultaCep needs the quoted text
    // kNamespace#ConsultaCep.
    if (request.get_header_value("SOAPAction") != "\"" + kNamespace + "#" + soap->operation + "\"")
        return fault(response, "SOAP-ENV:Client", "Invalid SOAPAction");
    // A missing part reads as an empty string. Every field contains it in the ConsultaEndereco
    // search, while ConsultaCep then finds only entries whose cep is empty or absent.
    const auto part = [&](const char *name) {
        const auto it = soap->parts.find(name);
        return it == soap->parts.end() ? std::string() : it->second;
    };
    // The lock is held from the hash check to the end, so the hashes and the table that are read
    // come from one configuration.
    std::lock_guard lock(m_mutex);
    if (!m_hashes.empty() && std::find(m_hashes.begin(), m_hashes.end(), part("pHashAut")) == m_hashes.end())
        return fault(response, "SOAP-ENV:Server", "Acesso negado: autenticação inválida");
    std::vector<nlohmann::json> found;
    // The comparison is exact text, so "01310-100" does not find "01310100".
    if (soap->operation == "ConsultaCep") {
        for (const auto &c : m_ceps)
            if (c.value("cep", std::string()) == part("cep"))
                found.push_back(c);
    } else if (soap->operation == "ConsultaEndereco") {
        // Tests for a substring after upper-casing both sides, so "paulista" finds "AVENIDA
        // PAULISTA". All four fields must match.
        const auto matches = [&](const nlohmann::json &c, const char *field, const char *given) {
            return upper(c.value(field, std::string())).find(upper(part(given))) != std::string::npos;
        };
        // atoi gives 0 for a missing or non-numeric limit, and 0 or less means no limit. With
        // limit 2 and three matching entries, only the first two in table order are returned.
        const int limit = std::atoi(part("limit").c_str());
        for (const auto &c : m_ceps)
            if (matches(c, "endereco", "endereco") && matches(c, "bairro", "bairro") && matches(c, "nome_munic", "nome_munic")
                && matches(c, "uf", "uf") && (limit <= 0 || int(found.size()) < limit))
                found.push_back(c);
    } else {
        return fault(response, "SOAP-ENV:Client", "Unknown operation " + soap->operation);
    }
    response.set_content(rpcAnswer(soap->operation, found), "text/xml; charset=utf-8");
}

} // namespace sandbox
