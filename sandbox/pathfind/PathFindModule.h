#pragma once

#include "Module.h"

#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace sandbox {

// PathFind's trip-monitoring API: a JSON login for a bearer token, the loading
// confirmation of a route's POIs, the trip release (202, then "DONE" on the
// release query after the configured number of pending answers), its reversal
// ("REVERTED") and route cancellations.
// Data file and control body (POST /_sandbox/pathfind):
//   {"operation": "...", "user": "...", "uuid": "...", "pending_polls": 0,
//    "routes": {"<route id>": ["<poi>", ...]}}
class PathFindModule : public Module {
public:
    std::string name() const override { return "pathfind"; }
    std::string pathPrefix() const override { return "/pathfind/"; }
    void install(Routes &routes, const ModuleContext &context) override;

private:
    void configure(const nlohmann::json &data);
    bool authorised(const httplib::Request &request, httplib::Response &response);

    struct Route {
        std::set<std::string> pois;
        std::string state = "PLANNED"; // LOADED, RELEASING, DONE
        int polls = 0;
    };
    using RouteHandler = std::function<void(Route &, httplib::Response &)>;
    // A route's own resource: authorised, under the lock, 404 for an unknown route.
    void serviceOnRoute(Routes &routes, const char *method, const char *pattern, RouteHandler handler);

    std::mutex m_mutex;
    std::string m_operation;
    std::string m_user;
    std::string m_uuid;
    int m_pendingPolls = 0;
    std::map<std::string, Route> m_routes;
    std::set<std::string> m_tokens;
    long m_nextId = 100;
};

} // namespace sandbox
