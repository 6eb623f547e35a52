/*
 * Finds each module's data file, applies it at start, and installs the control route that replaces
 * a module's data at run time. The same configure function serves both the file and posted bodies.
 * The file also builds the list of modules the sandbox plays.
 */
#include "Modules.h"

#include "cep/CepModule.h"
#include "nfe/NfeModule.h"
#include "pathfind/PathFindModule.h"
#include "ravex/RavexModule.h"
#include "trafegus/TrafegusModule.h"
#include "visilog/VisilogModule.h"

#include <fstream>
#include <iostream>

namespace sandbox {

std::filesystem::path ModuleContext::dataFile(const std::string &moduleName) const
{
    // An empty data folder gives an empty path, which installConfiguration takes as "no data
    // file"; for example, folder "data" and module "mod" give data/mod.json.
    return dataFolder.empty() ? std::filesystem::path() : dataFolder / (moduleName + ".json");
}

void installConfiguration(Routes &routes, const ModuleContext &context, const std::string &moduleName,
                          const std::function<void(const nlohmann::json &)> &configure)
{
    if (const auto file = context.dataFile(moduleName); !file.empty() && std::filesystem::exists(file)) {
        std::ifstream in(file);
        // Parsing without exceptions makes bad JSON a discarded value, which is not an object, so
        // a bad file is reported and skipped instead of stopping the start.
        const auto data = nlohmann::json::parse(in, nullptr, false);
        if (data.is_object())
            configure(data);
        else
            std::cerr << "roteirizacao-sandbox: " << file << " is not a JSON object\n";
    }
    // configure is captured by value because the route outlives this call.
    routes.control("POST", "/_sandbox/" + moduleName, [configure](const httplib::Request &request, httplib::Response &response) {
        const auto data = nlohmann::json::parse(request.body, nullptr, false);
        if (!data.is_object()) {
            response.status = 400;
            response.set_content("a JSON object is expected\n", "text/plain");
            return;
        }
        configure(data);
        response.set_content("{}", "application/json");
    });
}

// This order is the order in which install runs and in which /_sandbox/services lists the modules.
std::vector<std::unique_ptr<Module>> allModules()
{
    std::vector<std::unique_ptr<Module>> modules;
    modules.push_back(std::make_unique<VisilogModule>());
    modules.push_back(std::make_unique<RavexModule>());
    modules.push_back(std::make_unique<NfeModule>());
    modules.push_back(std::make_unique<CepModule>());
    modules.push_back(std::make_unique<TrafegusModule>());
    modules.push_back(std::make_unique<PathFindModule>());
    return modules;
}

} // namespace sandbox
