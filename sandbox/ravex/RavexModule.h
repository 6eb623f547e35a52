#pragma once

#include "Module.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace sandbox {

// The Ravex 2.0 trip-monitoring REST API: a password-grant token, the master
// data and order resources (each answers a new id), the carrier look-up by
// document, and the planned routes with their orders. Routes are handed out
// once, as the platform's window moves past them.
// Data file and control body (POST /_sandbox/ravex):
//   {"user": "...", "password": "...", "carriers": {"<CNPJ digits>": "<id>", ...},
//    "routes": [{"id": "...", "veiculo": {"Placa": "..."}, "distanciaAjustadaemMetros": n,
//                "itens": [{"pedido": {"numero": n, "ordemCarregamento": n}}, ...]}, ...]}
class RavexModule : public Module {
public:
    std::string name() const override { return "ravex"; }
    std::string pathPrefix() const override { return "/ravex/"; }
    void install(Routes &routes, const ModuleContext &context) override;

private:
    void configure(const nlohmann::json &data);
    bool authorised(const httplib::Request &request, httplib::Response &response);

    std::mutex m_mutex;
    std::string m_user;
    std::string m_password;
    std::set<std::string> m_tokens;
    nlohmann::json m_carriers = nlohmann::json::object();
    nlohmann::json m_routes = nlohmann::json::array();
    std::map<std::string, nlohmann::json> m_items; // by route id
    long m_nextId = 1000;
};

} // namespace sandbox
