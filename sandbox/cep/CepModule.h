#pragma once

#include "Module.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace sandbox {

// The ERP's postal-code service (SOAP 1.1, RPC-encoded, namespace "urn:U_VXD-IVXDCep"):
// ConsultaCep and ConsultaEndereco answer arrays of CepStruct from its table of codes.
// Data file and control body (POST /_sandbox/cep):
//   {"hashes": ["<md5 hex>", ...],   // accepted pHashAut values; none: any
//    "ceps": [{"cod_munic": "3550308", "cep": "01310100", "endereco": "...", "uf": "SP",
//              "nome_munic": "...", "bairro": "..."}, ...]}                // none: a few of São Paulo
class CepModule : public Module {
public:
    CepModule();
    std::string name() const override { return "cep"; }
    std::string pathPrefix() const override { return "/WS/"; }
    void install(Routes &routes, const ModuleContext &context) override;

private:
    void configure(const nlohmann::json &data);
    void answer(const httplib::Request &request, httplib::Response &response);

    std::mutex m_mutex;
    nlohmann::json m_hashes = nlohmann::json::array();
    nlohmann::json m_ceps = nlohmann::json::array();
};

} // namespace sandbox
