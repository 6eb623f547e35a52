#pragma once

#include <filesystem>
#include <functional>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <string>

namespace sandbox {

using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

// Where a module's demo data are: <data folder>/<module name>.json, when present.
struct ModuleContext {
    std::filesystem::path dataFolder;
    std::filesystem::path dataFile(const std::string &moduleName) const;
};

// What a module registers: service routes, which the sandbox records and lets
// scripted answers override, and control routes under /_sandbox/<name>, which
// set the module's data for tests and the demo.
class Routes {
public:
    virtual ~Routes() = default;
    // method: "GET", "POST", "PUT", "PATCH" or "DELETE"; pattern: a regular expression of the path.
    virtual void service(const std::string &method, const std::string &pattern, Handler handler) = 0;
    virtual void control(const std::string &method, const std::string &path, Handler handler) = 0;
};

// One outside service, served under its own path prefix.
class Module {
public:
    virtual ~Module() = default;
    virtual std::string name() const = 0;
    virtual std::string pathPrefix() const = 0;
    virtual void install(Routes &routes, const ModuleContext &context) = 0;
};

// A module's data: read from its data file at start, replaced by a JSON object
// posted to /_sandbox/<name>.
void installConfiguration(Routes &routes, const ModuleContext &context, const std::string &moduleName,
                          const std::function<void(const nlohmann::json &)> &configure);

} // namespace sandbox
