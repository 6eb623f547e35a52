#pragma once

#include "Module.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace sandbox {

// The Visilog route service (SOAP 1.1, document-literal, ASP.NET style).
// Its state: what getRotasPer answers and, when set, the account it accepts.
// Data file and control body (POST /_sandbox/visilog):
//   {"user": "...", "password": "...", "routes": [ ...route objects... ]}
//   or {"result": "<the exact text getRotasPer returns>"}
class VisilogModule : public Module {
public:
    std::string name() const override { return "visilog"; }
    std::string pathPrefix() const override { return "/Visilog_Rotas_PR_G/"; }
    void install(Routes &routes, const ModuleContext &context) override;

private:
    void configure(const nlohmann::json &data);
    void answer(const httplib::Request &request, httplib::Response &response);

    std::mutex m_mutex;
    std::string m_result = "T:[]";
    std::string m_user;
    std::string m_password;
};

} // namespace sandbox
