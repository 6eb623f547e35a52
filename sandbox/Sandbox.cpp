/*
 * Runs the sandbox's HTTP server on 127.0.0.1. Every service route goes through serve, which
 * records the request in the journal and applies the first matching scripted answer: a delay, a
 * dropped connection or a full reply. Otherwise serve falls back to the module's handler, or 404.
 * Control routes skip serve, so they are neither recorded nor scriptable; they queue answers, read
 * and clear the journal, and list the modules. One mutex guards the script queue and the journal,
 * which requests on the server's threads share.
 */
#include "Sandbox.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace sandbox {

namespace {
const std::string kControl = "/_sandbox/";

bool startsWith(const std::string &text, const std::string &prefix)
{
    // An empty prefix matches every text, which is how an answer posted without a path applies to
    // any path.
    return text.compare(0, prefix.size(), prefix) == 0;
}

nlohmann::json record(const httplib::Request &request)
{
    nlohmann::json headers = nlohmann::json::object();
    // The connection-address entries httplib adds to the headers are left out, so the journal
    // holds only what the client sent.
    for (const auto &[name, value] : request.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            headers[name] = value;
    return {{"method", request.method}, {"path", request.path}, {"target", request.target},
            {"headers", headers}, {"body", request.body}};
}
} // namespace

ScriptedAnswer ScriptedAnswer::fromJson(const nlohmann::json &json)
{
    ScriptedAnswer answer;
    // Missing members keep the defaults; for example, no status leaves 0, and the service answers
    // itself.
    answer.pathPrefix = json.value("path", std::string());
    answer.exactPath = json.value("exact", false);
    answer.method = json.value("method", std::string());
    answer.status = json.value("status", 0);
    answer.body = json.value("body", std::string());
    answer.contentType = json.value("content_type", answer.contentType);
    answer.delayMs = json.value("delay_ms", 0);
    answer.drop = json.value("drop", false);
    if (const auto it = json.find("headers"); it != json.end() && it->is_object())
        for (const auto &[name, value] : it->items())
            answer.headers.emplace_back(name, value.get<std::string>());
    return answer;
}

Sandbox::Sandbox(std::vector<std::unique_ptr<Module>> modules, ModuleContext context, bool logRequests)
    : m_modules(std::move(modules))
{
    // Control routes are registered before any module route and before the catch-all, so their
    // paths match first.
    installControl();
    for (const auto &module : m_modules)
        module->install(*this, context);
    // Last, so that any other path is recorded too and can be scripted.
    for (const char *method : {"GET", "POST", "PUT", "PATCH", "DELETE"})
        service(method, ".*", nullptr);
    if (logRequests)
        m_server.set_logger([](const httplib::Request &request, const httplib::Response &response) {
            // Only the method, the path and the status: bodies and headers may carry secrets.
            if (!startsWith(request.path, kControl))
                std::cout << request.method << ' ' << request.path << ' ' << response.status << std::endl;
        });
}

void Sandbox::service(const std::string &method, const std::string &pattern, Handler handler)
{
    // The handler is moved into the wrapper and passed to serve by reference on each request.
    auto wrapped = [this, handler = std::move(handler)](const httplib::Request &request, httplib::Response &response) {
        serve(request, response, handler);
    };
    if (method == "GET")
        m_server.Get(pattern, wrapped);
    else if (method == "POST")
        m_server.Post(pattern, wrapped);
    else if (method == "PUT")
        m_server.Put(pattern, wrapped);
    else if (method == "PATCH")
        m_server.Patch(pattern, wrapped);
    else if (method == "DELETE")
        m_server.Delete(pattern, wrapped);
    else
        throw std::invalid_argument("unsupported method " + method);
}

void Sandbox::control(const std::string &method, const std::string &path, Handler handler)
{
    if (method == "GET")
        m_server.Get(path, std::move(handler));
    else if (method == "POST")
        m_server.Post(path, std::move(handler));
    else
        throw std::invalid_argument("unsupported control method " + method);
}

int Sandbox::bind(int port)
{
    // bind_to_any_port returns the chosen port, or -1.
    if (port == 0)
        return m_server.bind_to_any_port("127.0.0.1");
    return m_server.bind_to_port("127.0.0.1", port) ? port : -1;
}

bool Sandbox::listen()
{
    return m_server.listen_after_bind();
}

std::unique_ptr<ScriptedAnswer> Sandbox::takeScripted(const httplib::Request &request)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_script.begin(); it != m_script.end(); ++it) {
        // With prefix "/ws", the path "/ws/Cep" matches unless exact is set, in which case only
        // "/ws" matches.
        const bool pathMatches = it->exactPath ? request.path == it->pathPrefix : startsWith(request.path, it->pathPrefix);
        if (pathMatches && (it->method.empty() || it->method == request.method)) {
            // The first match in queue order is removed, so answers for one path play once each,
            // in the order posted.
            auto answer = std::make_unique<ScriptedAnswer>(std::move(*it));
            m_script.erase(it);
            return answer;
        }
    }
    return nullptr;
}

void Sandbox::serve(const httplib::Request &request, httplib::Response &response, const Handler &handler)
{
    {
        std::lock_guard lock(m_mutex);
        // Recorded before any scripted answer is applied, so delayed and dropped requests appear
        // in the journal too.
        m_journal.push_back(record(request));
    }
    const auto answer = takeScripted(request);
    // The sleep runs after takeScripted has released the mutex, so other requests go on meanwhile.
    if (answer && answer->delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(answer->delayMs));
    if (answer && answer->drop) {
        // Headers go out, then the connection closes before the promised body.
        response.set_content_provider(1024, "text/plain", [](size_t, size_t, httplib::DataSink &) { return false; });
        return;
    }
    // An answer with status 0 carries only a delay, and the request falls through to the service.
    if (answer && answer->status != 0) {
        response.status = answer->status;
        for (const auto &[name, value] : answer->headers)
            response.set_header(name, value);
        response.set_content(answer->body, answer->contentType);
        return;
    }
    if (handler) {
        handler(request, response);
        return;
    }
    response.status = 404;
    response.set_content("roteirizacao-sandbox: no service answers " + request.method + " " + request.path + "\n",
                         "text/plain; charset=utf-8");
}

void Sandbox::installControl()
{
    // Queues an answer for a later service request; the JSON members are those read by
    // ScriptedAnswer::fromJson.
    control("POST", kControl + "next", [this](const httplib::Request &request, httplib::Response &response) {
        const auto json = nlohmann::json::parse(request.body, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            response.status = 400;
            response.set_content("a JSON object is expected\n", "text/plain");
            return;
        }
        std::lock_guard lock(m_mutex);
        // Appended at the back, while takeScripted searches from the front.
        m_script.push_back(ScriptedAnswer::fromJson(json));
        response.set_content("{}", "application/json");
    });
    control("GET", kControl + "requests", [this](const httplib::Request &, httplib::Response &response) {
        std::lock_guard lock(m_mutex);
        response.set_content(m_journal.dump(), "application/json");
    });
    control("POST", kControl + "reset", [this](const httplib::Request &, httplib::Response &response) {
        std::lock_guard lock(m_mutex);
        m_script.clear();
        // Clears the queue and the journal, but not the data the modules were configured with.
        m_journal = nlohmann::json::array();
        response.set_content("{}", "application/json");
    });
    control("GET", kControl + "services", [this](const httplib::Request &, httplib::Response &response) {
        nlohmann::json services = nlohmann::json::array();
        // Lists name and path prefix in the order of m_modules.
        for (const auto &module : m_modules)
            services.push_back({{"name", module->name()}, {"path", module->pathPrefix()}});
        response.set_content(services.dump(), "application/json");
    });
}

} // namespace sandbox
