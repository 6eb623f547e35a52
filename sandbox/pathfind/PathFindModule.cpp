/*
 * Plays the trip-monitoring API as a small state machine for each configured route. A route is
 * PLANNED, becomes LOADED after a loading confirmation, RELEASING after a release request, DONE
 * after enough release polls, and PLANNED again after a reversal. The login route adds tokens to
 * m_tokens, and every other endpoint first calls authorised. Route-specific endpoints go through
 * serviceOnRoute, which resolves the route id from the path and runs the handler under m_mutex.
 * configure replaces the credentials, the poll count and the routes, resetting every route to
 * PLANNED, while issued tokens and the token counter carry over.
 */
#include "pathfind/PathFindModule.h"

namespace sandbox {

namespace {

void reply(httplib::Response &response, int status, const nlohmann::json &body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json; charset=utf-8");
}

// Lets ids and POIs be JSON strings or numbers: 7 and "7" both become "7". Any other value becomes
// its JSON text, and a missing value becomes "null".
std::string text(const nlohmann::json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void PathFindModule::configure(const nlohmann::json &data)
{
    std::lock_guard lock(m_mutex);
    m_operation = data.value("operation", std::string());
    m_user = data.value("user", std::string());
    m_uuid = data.value("uuid", std::string());
    m_pendingPolls = data.value("pending_polls", 0);
    // Routes are rebuilt from scratch, so any loading or release in progress is lost. m_tokens is
    // left alone, so clients stay logged in.
    m_routes.clear();
    const nlohmann::json routes = data.value("routes", nlohmann::json::object());
    // A missing "routes" member yields an empty object, which leaves no routes, so every route id
    // then answers 404.
    for (const auto &[id, pois] : routes.items()) {
        Route route;
        for (const auto &poi : pois)
            route.pois.insert(text(poi));
        m_routes[id] = route;
    }
}

bool PathFindModule::authorised(const httplib::Request &request, httplib::Response &response)
{
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    std::lock_guard lock(m_mutex);
    // rfind at position 0 tests for the prefix, which is case-sensitive. Only tokens issued by the
    // login route since the program started are accepted.
    if (header.rfind(prefix, 0) == 0 && m_tokens.count(header.substr(prefix.size())))
        return true;
    reply(response, 401, {{"message", "Token inválido"}});
    return false;
}

void PathFindModule::serviceOnRoute(Routes &routes, const char *method, const char *pattern, RouteHandler handler)
{
    // authorised takes and releases m_mutex before this lambda locks it. Handlers run with the
    // lock held, so they must not lock it themselves.
    routes.service(method, pattern, [this, handler](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        std::lock_guard lock(m_mutex);
        // matches[1] is the pattern's single capture, the route id.
        const auto it = m_routes.find(request.matches[1]);
        if (it == m_routes.end()) {
            reply(response, 404, {{"message", "Rota não encontrada"}});
            return;
        }
        handler(it->second, response);
    });
}

void PathFindModule::install(Routes &routes, const ModuleContext &context)
{
    installConfiguration(routes, context, name(), [this](const nlohmann::json &data) { configure(data); });

    routes.service("POST", R"(/pathfind/login)", [this](const httplib::Request &request, httplib::Response &response) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        std::lock_guard lock(m_mutex);
        // With no configured user, any JSON object logs in. Otherwise operationCode, userCode and
        // uuid must all match exactly.
        if (!body.is_object()
            || (!m_user.empty()
                && (body.value("operationCode", std::string()) != m_operation || body.value("userCode", std::string()) != m_user
                    || body.value("uuid", std::string()) != m_uuid))) {
            reply(response, 401, {{"message", "Credenciais inválidas"}});
            return;
        }
        // Tokens count up from m_nextId, so the first one issued is "pathfind-101".
        const std::string token = "pathfind-" + std::to_string(++m_nextId);
        m_tokens.insert(token);
        reply(response, 200, {{"token", token}});
    });

    routes.service("POST", R"(/pathfind/carregamento)", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        // An empty array is refused, as are non-array and unparsable bodies.
        if (!body.is_array() || body.empty()) {
            reply(response, 400, {{"message", "Lista de rotas esperada"}});
            return;
        }
        std::lock_guard lock(m_mutex);
        // Every entry is validated before any route changes, so a single unknown route or foreign
        // POI leaves all routes as they were.
        for (const auto &entry : body) {
            const auto it = m_routes.find(text(entry.value("idRoute", nlohmann::json())));
            if (it == m_routes.end()) {
                reply(response, 404, {{"message", "Rota não encontrada"}});
                return;
            }
            const nlohmann::json pois = entry.value("pois", nlohmann::json::array());
            for (const auto &poi : pois)
                if (!it->second.pois.count(text(poi))) {
                    reply(response, 422, {{"message", "POI " + text(poi) + " não pertence à rota"}});
                    return;
                }
        }
        // Every listed route becomes LOADED from any state, DONE included.
        for (const auto &entry : body)
            m_routes[text(entry["idRoute"])].state = "LOADED";
        reply(response, 200, {{"message", "Carregamento confirmado"}});
    });

    serviceOnRoute(routes, "POST", R"(/pathfind/rota/([^/]+)/liberacao)", [](Route &route, httplib::Response &response) {
        // Only a confirmed loading can be released, so a second release request while the route is
        // RELEASING gets 409.
        if (route.state != "LOADED") {
            reply(response, 409, {{"status", route.state}, {"message", "Rota sem carregamento confirmado"}});
            return;
        }
        route.state = "RELEASING";
        route.polls = 0;
        reply(response, 202, {{"status", "PENDING"}});
    });
    serviceOnRoute(routes, "GET", R"(/pathfind/rota/([^/]+)/liberacao)", [this](Route &route, httplib::Response &response) {
        // The post-increment counts this poll. With pending_polls 2, polls one and two answer
        // PENDING and poll three turns the route DONE; with 0, the first poll does. Routes that
        // are not RELEASING report their state unchanged.
        if (route.state == "RELEASING" && route.polls++ >= m_pendingPolls)
            route.state = "DONE";
        // Clients see RELEASING as PENDING.
        reply(response, 200, {{"status", route.state == "RELEASING" ? std::string("PENDING") : route.state}});
    });
    serviceOnRoute(routes, "POST", R"(/pathfind/rota/([^/]+)/reverter)", [](Route &route, httplib::Response &response) {
        if (route.state != "DONE") {
            reply(response, 409, {{"status", route.state}, {"message", "Viagem não liberada"}});
            return;
        }
        // Returning to PLANNED means a new loading confirmation is needed before another release.
        route.state = "PLANNED";
        reply(response, 200, {{"status", "REVERTED"}});
    });

    // These cancellations do not consult m_routes: any id is answered as cancelled once the token
    // is valid.
    for (const char *pattern : {R"(/pathfind/rota/([^/]+)/cancelar)", R"(/pathfind/rota/([^/]+)/pedidos/cancelar)"})
        routes.service("PUT", pattern, [this](const httplib::Request &request, httplib::Response &response) {
            if (!authorised(request, response))
                return;
            reply(response, 200, {{"success", true}, {"data", "Rota " + std::string(request.matches[1]) + " cancelada"}});
        });
}

} // namespace sandbox
