#pragma once

#include "Module.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace sandbox {

// The Trafegus REST API: HTTP Basic with the account, the application code in
// the header X-App-Trafegus, vehicles by plate, drivers and delivery assistants
// by CPF (each looked up, included or updated), trips included with their
// document and made effective by status, and route cancellations.
// Data file and control body (POST /_sandbox/trafegus):
//   {"user": "...", "password": "...", "app": "001",
//    "vehicles": {"<plate>": "<code>"}, "drivers": {"<cpf>": "<code>"}, "helpers": {"<cpf>": "<code>"}}
class TrafegusModule : public Module {
public:
    std::string name() const override { return "trafegus"; }
    std::string pathPrefix() const override { return "/trafegus/"; }
    void install(Routes &routes, const ModuleContext &context) override;

private:
    void configure(const nlohmann::json &data);
    bool authorised(const httplib::Request &request, httplib::Response &response);

    std::mutex m_mutex;
    std::string m_user;
    std::string m_password;
    std::string m_app;
    std::map<std::string, std::string> m_vehicles;
    std::map<std::string, std::string> m_drivers;
    std::map<std::string, std::string> m_helpers;
    std::map<std::string, nlohmann::json> m_trips; // by trip code
    long m_nextId = 5000;
};

} // namespace sandbox
