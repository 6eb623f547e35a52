/*
 * Plays the SEFAZ register consultation behind one GET route. When accounts are configured, answer
 * checks the group and the Basic credentials, then passes the CNPJ and UF parameters to answerFor.
 * answerFor is static and takes the data as an argument, so it builds a retConsCad document
 * without a module. It picks the status in a fixed order: malformed CNPJ, unknown, listed
 * establishments, then the single default. infCad and retorno assemble the XML. The configuration
 * callback replaces m_data whole under m_mutex, which answer holds while it reads the data.
 */
#include "nfe/NfeModule.h"

#include "SoapMessage.h"

#include <QByteArray>
#include <algorithm>

namespace sandbox {

namespace {
// Keeps only ASCII digits, so "12.345.678/0001-95" becomes the 14 digits that answerFor requires.
std::string digits(const std::string &text)
{
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c >= '0' && c <= '9'; });
    return out;
}

// Returns false when the member is absent or not an array. Elements are compared with the CNPJ as
// JSON values, so a CNPJ listed as a number never matches.
bool listed(const nlohmann::json &data, const char *list, const std::string &cnpj)
{
    const auto it = data.find(list);
    return it != data.end() && it->is_array() && std::find(it->begin(), it->end(), cnpj) != it->end();
}

// n is the establishment's position, 0 for the single default answer. With n 0 the name is
// "CLIENTE DEMO " plus the first eight digits and the street number is 1000; with n 2 the name
// gains " FILIAL 2" and the number is 1002. Non-ASCII letters are written as character references.
std::string infCad(const std::string &cnpj, const std::string &uf, const std::string &ie, const std::string &cSit, int n)
{
    const std::string name = "CLIENTE DEMO " + cnpj.substr(0, 8) + (n > 0 ? " FILIAL " + std::to_string(n) : "");
    return "<infCad><IE>" + xmlEscape(ie) + "</IE><CNPJ>" + cnpj + "</CNPJ><UF>" + xmlEscape(uf) + "</UF><cSit>"
           + xmlEscape(cSit) + "</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>" + xmlEscape(name)
           + "</xNome><xRegApur>NORMAL - REGIME PERI&#211;DICO DE APURA&#199;&#195;O</xRegApur><CNAE>4639701</CNAE>"
             "<dIniAtiv>2001-05-10</dIniAtiv><ender><xLgr>AVENIDA PAULISTA</xLgr><nro>"
           + std::to_string(1000 + n) + "</nro><xBairro>BELA VISTA</xBairro><cMun>3550308</cMun><xMun>S&#195;O PAULO</xMun>"
             "<CEP>01310100</CEP></ender></infCad>";
}

// cStat and xMotivo come only from constants and cnpj holds only digits, so uf alone needs
// escaping. blocks is inserted as ready-made XML.
std::string retorno(const std::string &cStat, const std::string &xMotivo, const std::string &cnpj, const std::string &uf,
                    const std::string &blocks)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
           "<infCons><verAplic>SP_NFE_PL_008i2</verAplic><cStat>" + cStat + "</cStat><xMotivo>" + xMotivo
           + "</xMotivo><UF>" + xmlEscape(uf) + "</UF><CNPJ>" + cnpj + "</CNPJ><dhCons>2024-03-15T10:00:00-03:00</dhCons><cUF>35</cUF>"
           + blocks + "</infCons></retConsCad>";
}
} // namespace

std::string NfeModule::answerFor(const nlohmann::json &data, const std::string &given, const std::string &uf)
{
    // A wrong length answers 215, carrying whatever digits were found, possibly none.
    const std::string cnpj = digits(given);
    if (cnpj.size() != 14)
        return retorno("215", "Rejeicao: Falha no schema XML", cnpj, uf, "");
    // The checks run in this order, so a CNPJ that is both unknown and listed under establishments
    // answers 259. "blocked" affects only the default single answer.
    if (listed(data, "unknown", cnpj))
        return retorno("259", "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF", cnpj, uf, "");
    if (const auto est = data.find("establishments"); est != data.end() && est->contains(cnpj)) {
        std::string blocks;
        int n = 0;
        // Establishments are numbered from 1 in list order, and an entry without cSit is enabled
        // ("1").
        for (const auto &e : (*est)[cnpj])
            blocks += infCad(cnpj, uf, e.value("IE", std::string()), e.value("cSit", std::string("1")), ++n);
        return retorno("112", "Consulta cadastro com mais de uma ocorrencia", cnpj, uf, blocks);
    }
    // The default IE is the first twelve digits of the CNPJ.
    const std::string ie = cnpj.substr(0, 12);
    return retorno("111", "Consulta cadastro com uma ocorrencia", cnpj, uf,
                   infCad(cnpj, uf, ie, listed(data, "blocked", cnpj) ? "0" : "1", 0));
}

void NfeModule::install(Routes &routes, const ModuleContext &context)
{
    installConfiguration(routes, context, name(), [this](const nlohmann::json &data) {
        std::lock_guard lock(m_mutex);
        m_data = data;
    });
    routes.service("GET", "/ManagerAPIWeb/nfe/conscad",
                   [this](const httplib::Request &request, httplib::Response &response) { answer(request, response); });
}

void NfeModule::answer(const httplib::Request &request, httplib::Response &response)
{
    const std::string grupo = request.get_param_value("grupo");
    std::lock_guard lock(m_mutex);
    // Without accounts, or with an empty list, every request reaches answerFor unchecked.
    if (const auto accounts = m_data.find("accounts"); accounts != m_data.end() && !accounts->empty()) {
        const auto account = std::find_if(accounts->begin(), accounts->end(),
                                          [&](const nlohmann::json &a) { return a.value("grupo", "") == grupo; });
        // The group must match both the grupo query parameter and a header of the same name.
        // Either mismatch gets the middleware's exception text with the status left unset, not
        // 401.
        if (account == accounts->end() || request.get_header_value("grupo") != grupo) {
            response.set_content("EXCEPTION|EspdManNFeException|Grupo " + grupo + " nao encontrado;", "text/plain; charset=utf-8");
            return;
        }
        const std::string credentials = account->value("user", "") + ":" + account->value("password", "");
        // The expected header is "Basic " plus the base64 of user:password; for example, user edoc
        // with password x encodes "edoc:x". The comparison is exact text.
        const std::string expected = "Basic " + QByteArray::fromStdString(credentials).toBase64().toStdString();
        if (request.get_header_value("Authorization") != expected) {
            response.status = 401;
            response.set_content("Unauthorized", "text/plain");
            return;
        }
    }
    response.set_content(answerFor(m_data, request.get_param_value("CNPJConsCad"), request.get_param_value("UF")),
                         "application/xml; charset=utf-8");
}

} // namespace sandbox
