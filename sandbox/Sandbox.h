#pragma once

#include "Module.h"

#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

namespace sandbox {

// An answer a test put in place for the next request under a path prefix:
// a status and body, or only a delay or a dropped connection before the
// service's own answer.
struct ScriptedAnswer {
    std::string pathPrefix; // empty: any service path
    bool exactPath = false;  // the path itself, not the paths under it
    std::string method;      // empty: any method
    int status = 0;         // 0: the service answers itself
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;
    bool drop = false; // the connection is closed in the middle of the answer

    static ScriptedAnswer fromJson(const nlohmann::json &json);
};

// The HTTP server: records every service request, plays scripted answers first,
// then hands the request to the module route that matches it (404 without one).
// Control routes live under /_sandbox/.
class Sandbox : private Routes {
public:
    Sandbox(std::vector<std::unique_ptr<Module>> modules, ModuleContext context, bool logRequests = true);

    // Binds 127.0.0.1 (port 0: any free port); returns the port, or -1.
    int bind(int port);
    bool listen();
    void stop() { m_server.stop(); }

private:
    void service(const std::string &method, const std::string &pattern, Handler handler) override;
    void control(const std::string &method, const std::string &path, Handler handler) override;
    void serve(const httplib::Request &request, httplib::Response &response, const Handler &handler);
    void installControl();
    std::unique_ptr<ScriptedAnswer> takeScripted(const httplib::Request &request);

    httplib::Server m_server;
    std::vector<std::unique_ptr<Module>> m_modules;
    std::mutex m_mutex;
    std::deque<ScriptedAnswer> m_script;
    nlohmann::json m_journal = nlohmann::json::array();
};

} // namespace sandbox
