#pragma once

#include "Module.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace sandbox {

// The NF-e middleware's SEFAZ register consultation (GET /ManagerAPIWeb/nfe/conscad).
// Every CNPJ is one enabled establishment (cStat 111, cSit 1) unless the data say otherwise.
// Data file and control body (POST /_sandbox/nfe):
//   {"accounts": [{"grupo": "GRUPO1", "user": "edoc", "password": "..."}],   // none: any account
//    "blocked": ["<CNPJ digits>", ...],                                       // 111 with cSit 0
//    "unknown": ["<CNPJ digits>", ...],                                       // 259, not registered
//    "establishments": {"<CNPJ digits>": [{"IE": "...", "cSit": "0"}, ...]}} // 112
// A group that no account has gets the middleware's exception text; a wrong
// password gets 401.
class NfeModule : public Module {
public:
    std::string name() const override { return "nfe"; }
    std::string pathPrefix() const override { return "/ManagerAPIWeb/"; }
    void install(Routes &routes, const ModuleContext &context) override;

    // The SEFAZ answer of one CNPJ in a state under the data given.
    static std::string answerFor(const nlohmann::json &data, const std::string &cnpj, const std::string &uf);

private:
    void answer(const httplib::Request &request, httplib::Response &response);

    std::mutex m_mutex;
    nlohmann::json m_data = nlohmann::json::object();
};

} // namespace sandbox
