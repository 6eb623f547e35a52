/*
 * Plays the routing platform's REST API. It covers a password-grant token endpoint, create
 * endpoints that only hand out ids, carrier lookup by document, planned routes with their items,
 * and a tree of invoiced trips, deliveries, invoices and items kept in m_trips. configure loads
 * the user, the carriers and the routes, splitting each route's items into m_items. authorised
 * guards every endpoint except the token route and the final catch-all. Tokens, created ids and
 * trip-tree ids all draw on the single counter m_nextId, so no number is handed out twice.
 * Handlers that call walk keep m_mutex held while they use the pointers it returns, which point
 * into m_trips.
 */
#include "ravex/RavexModule.h"


namespace sandbox {

namespace {

void reply(httplib::Response &response, int status, const nlohmann::json &body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json; charset=utf-8");
}

// "success" ahead of "data", as the platform writes it: readers that search the
// members in order would otherwise meet the list first.
void replyList(httplib::Response &response, const nlohmann::json &data)
{
    // nlohmann::json keeps object members sorted by name by default, which would put "data" before
    // "success". The envelope is therefore written as text around the dumped data.
    response.status = 200;
    response.set_content(R"({"success":true,"data":)" + data.dump() + "}", "application/json; charset=utf-8");
}

// A path's id; a text that is no number names nothing.
long number(const std::string &text)
{
    // stol reads the leading digits and ignores the rest, so "12abc" gives 12. Text with no
    // leading number, or a number out of range, gives -1.
    try {
        return std::stol(text);
    } catch (...) {
        return -1;
    }
}

void notFound(httplib::Response &response, const std::string &what)
{
    reply(response, 404, {{"success", false}, {"message", what + " não encontrada"}});
}

} // namespace

void RavexModule::configure(const nlohmann::json &data)
{
    std::lock_guard lock(m_mutex);
    m_user = data.value("user", std::string());
    m_password = data.value("password", std::string());
    m_carriers = data.value("carriers", nlohmann::json::object());
    // Trips are dropped along with the old routes. Tokens and m_nextId carry over, so existing
    // clients stay logged in and ids keep growing.
    m_routes = nlohmann::json::array();
    m_items.clear();
    m_trips.clear();
    for (const auto &route : data.value("routes", nlohmann::json::array())) {
        // Each route is stored without its "itens", which go to m_items under the route's id. A
        // route without an id is filed under the empty string, and a later route with the same id
        // replaces the earlier items.
        nlohmann::json planned = route;
        const std::string id = planned.value("id", std::string());
        m_items[id] = planned.value("itens", nlohmann::json::array());
        planned.erase("itens");
        m_routes.push_back(planned);
    }
}

bool RavexModule::authorised(const httplib::Request &request, httplib::Response &response)
{
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    std::lock_guard lock(m_mutex);
    if (header.rfind(prefix, 0) == 0 && m_tokens.count(header.substr(prefix.size())))
        return true;
    reply(response, 401, {{"success", false}, {"message", "Token inválido ou expirado"}});
    return false;
}

void RavexModule::install(Routes &routes, const ModuleContext &context)
{
    installConfiguration(routes, context, name(), [this](const nlohmann::json &data) { configure(data); });

    routes.service("POST", "/ravex/token", [this](const httplib::Request &request, httplib::Response &response) {
        httplib::Params form;
        // The token request is read as a form-encoded body, not as JSON.
        httplib::detail::parse_query_text(request.body, form);
        auto field = [&](const char *key) {
            const auto it = form.find(key);
            return it == form.end() ? std::string() : it->second;
        };
        std::lock_guard lock(m_mutex);
        // grant_type must be "password". With no configured user, any username and password pass.
        const bool accepted = field("grant_type") == "password"
                              && (m_user.empty() || (field("username") == m_user && field("password") == m_password));
        if (!accepted) {
            reply(response, 400, {{"error", "invalid_grant"}, {"error_description", "Usuário ou senha inválidos"}});
            return;
        }
        const std::string token = "ravex-" + std::to_string(++m_nextId);
        m_tokens.insert(token);
        // expires_in is only informative, since authorised checks only that the token was issued,
        // never its age.
        reply(response, 200, {{"access_token", token}, {"token_type", "bearer"}, {"expires_in", 7200}});
    });

    const char *const creates[] = {R"(/ravex/api/grupo-referencia)", R"(/ravex/api/ponto-referencia)",
                                   R"(/ravex/api/produto)", R"(/ravex/api/pedido)", R"(/ravex/api/pedido/[^/]+/item)",
                                   R"(/ravex/api/tipo-veiculo)", R"(/ravex/api/veiculo)"};
    // Any syntactically valid JSON body is accepted and answered with a fresh id. None of it is
    // stored, so later lookups cannot find these records.
    for (const char *pattern : creates)
        routes.service("POST", pattern, [this](const httplib::Request &request, httplib::Response &response) {
            if (!authorised(request, response))
                return;
            if (!nlohmann::json::accept(request.body)) {
                reply(response, 400, {{"success", false}, {"message", "Corpo inválido"}});
                return;
            }
            std::lock_guard lock(m_mutex);
            reply(response, 200, {{"success", true}, {"data", ++m_nextId}, {"message", "Registro incluído"}});
        });

    // The document is one path segment as the client encoded it ("%2F" for a '/'):
    // the segment is read from the raw target, not from the decoded path.
    routes.service("GET", R"(/ravex/api/transportadora/(.*))",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       const std::string prefix = "/ravex/api/transportadora/";
                       // target keeps the client's percent-encoding, unlike the decoded path. The
                       // query is cut off first.
                       std::string segment = request.target.substr(0, request.target.find('?'));
                       // A target that does not start with the prefix gets "/", which the slash
                       // test below turns into a 404.
                       segment = segment.rfind(prefix, 0) == 0 ? segment.substr(prefix.size()) : std::string("/");
                       std::lock_guard lock(m_mutex);
                       const std::string document = httplib::detail::decode_url(segment, false);
                       // A raw slash means more than one segment and matches nothing. "12%2F34"
                       // passes this test and decodes to the key "12/34". When found, the answer's
                       // id is the carrier's configured value under that document.
                       const auto it = segment.find('/') == std::string::npos ? m_carriers.find(document) : m_carriers.end();
                       if (it != m_carriers.end())
                           reply(response, 200, {{"success", true}, {"id", *it}});
                       else
                           reply(response, 404, {{"success", false}, {"message", "Transportadora não encontrada"}});
                   });

    routes.service("GET", R"(/ravex/api/roteirizacao/rotas)",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       std::lock_guard lock(m_mutex);
                       // Planned routes are handed out once: the list is emptied after each read,
                       // so a second call returns an empty data list. m_items keeps each route's
                       // items for the itens endpoint.
                       replyList(response, m_routes);
                       m_routes = nlohmann::json::array();
                   });

    routes.service("GET", R"(/ravex/api/roteirizacao/rotas/([^/]+)/itens)",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       std::lock_guard lock(m_mutex);
                       // The id is the raw path capture, compared as text with the configured
                       // route ids.
                       const auto it = m_items.find(request.matches[1]);
                       if (it == m_items.end()) {
                           reply(response, 404, {{"success", false}, {"message", "Rota não encontrada"}});
                           return;
                       }
                       replyList(response, it->second);
                   });
    // The trip routes are registered here, before the catch-all below, which is registered last,
    // answers the platform's JSON 404 and checks no token.
    installTrips(routes);
    // A path the platform does not serve is answered in its own JSON.
    for (const char *method : {"GET", "POST", "PUT"})
        routes.service(method, R"(/ravex/.*)", [](const httplib::Request &, httplib::Response &response) {
            reply(response, 404, {{"success", false}, {"message", "Recurso não encontrado"}});
        });
}

// depth 1 resolves the trip from matches[1]; depth 2 also resolves the delivery from matches[2];
// depth 3 also resolves the invoice from matches[3]. At the first missing level it writes a 404
// and returns with found false, so callers need only return. A cancelled trip counts as missing at
// every depth. It must be called with m_mutex held, and the pointers stay valid while the lock is
// held because map nodes do not move on insertion.
RavexModule::TripPath RavexModule::walk(const httplib::Request &request, httplib::Response &response, int depth)
{
    TripPath path;
    const auto trip = m_trips.find(number(request.matches[1]));
    if (trip == m_trips.end() || trip->second.cancelled) {
        notFound(response, "Viagem faturada");
        return path;
    }
    path.trip = &trip->second;
    if (depth >= 2) {
        const auto delivery = path.trip->deliveries.find(number(request.matches[2]));
        if (delivery == path.trip->deliveries.end()) {
            notFound(response, "Entrega");
            return path;
        }
        path.delivery = &delivery->second;
    }
    if (depth >= 3) {
        const auto invoice = path.delivery->invoices.find(number(request.matches[3]));
        if (invoice == path.delivery->invoices.end()) {
            notFound(response, "Nota fiscal");
            return path;
        }
        path.invoice = &invoice->second;
    }
    path.found = true;
    return path;
}

void RavexModule::installTrips(Routes &routes)
{
    routes.service("GET", R"(/ravex/api/viagem-faturada/identificador/([^/]*))",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       std::lock_guard lock(m_mutex);
                       // Scans trips in ascending id order and answers the first uncancelled one
                       // with that identificador. The capture may be empty, which matches only a
                       // trip with an empty identificador, and the create route refuses those.
                       for (const auto &[id, trip] : m_trips)
                           if (!trip.cancelled && trip.identificador == request.matches[1].str()) {
                               reply(response, 200, {{"success", true}, {"data", {{"id", id}}}});
                               return;
                           }
                       notFound(response, "Viagem faturada");
                   });
    routes.service("POST", R"(/ravex/api/viagem-faturada)", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        // An identificador is required, but duplicates are not refused, so each POST creates a new
        // trip.
        if (!body.is_object() || body.value("identificador", std::string()).empty()) {
            reply(response, 400, {{"success", false}, {"message", "Identificador obrigatório"}});
            return;
        }
        std::lock_guard lock(m_mutex);
        const long id = ++m_nextId;
        // m_trips[id] default-constructs the trip, not cancelled and with no deliveries.
        m_trips[id].identificador = body.value("identificador", std::string());
        reply(response, 200, {{"success", true}, {"data", id}, {"message", "Viagem faturada incluída"}});
    });
    routes.service("GET", R"(/ravex/api/viagem-faturada/([^/]+)/entrega/([^/]+))",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       std::lock_guard lock(m_mutex);
                       // The trip is looked up directly rather than through walk, so a cancelled
                       // trip's deliveries are still found here. Delivery ids are compared by
                       // their stored pontoReferenciaId as text, and when several deliveries share
                       // a point the lowest id answers.
                       const auto trip = m_trips.find(number(request.matches[1]));
                       if (trip != m_trips.end())
                           for (const auto &[id, delivery] : trip->second.deliveries)
                               if (delivery.pontoReferenciaId == request.matches[2].str()) {
                                   reply(response, 200, {{"success", true}, {"data", {{"id", id}}}});
                                   return;
                               }
                       notFound(response, "Entrega");
                   });
    routes.service("POST", R"(/ravex/api/viagem-faturada/([^/]+)/entrega)",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       // The body is parsed before locking. A body that is not an object still
                       // creates the delivery, with an empty pontoReferenciaId.
                       const auto body = nlohmann::json::parse(request.body, nullptr, false);
                       std::lock_guard lock(m_mutex);
                       const TripPath path = walk(request, response, 1);
                       if (!path.found)
                           return;
                       const long id = ++m_nextId;
                       path.trip->deliveries[id].pontoReferenciaId =
                           body.is_object() ? body.value("pontoReferenciaId", std::string()) : std::string();
                       reply(response, 200, {{"success", true}, {"data", id}});
                   });
    routes.service("POST", R"(/ravex/api/viagem-faturada/([^/]+)/entrega/([^/]+)/nota)",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       std::lock_guard lock(m_mutex);
                       const TripPath path = walk(request, response, 2);
                       if (!path.found)
                           return;
                       const long id = ++m_nextId;
                       // Indexing creates an empty invoice under the new id.
                       path.delivery->invoices[id];
                       reply(response, 200, {{"success", true}, {"data", id}});
                   });
    routes.service("POST", R"(/ravex/api/viagem-faturada/([^/]+)/entrega/([^/]+)/nota/([^/]+)/item)",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       std::lock_guard lock(m_mutex);
                       const TripPath path = walk(request, response, 3);
                       if (!path.found)
                           return;
                       const long id = ++m_nextId;
                       // Items are recorded only as ids.
                       path.invoice->items.insert(id);
                       reply(response, 200, {{"success", true}, {"data", id}});
                   });
    routes.service("PUT", R"(/ravex/api/viagem-faturada/([^/]+)/cancelar)",
                   [this](const httplib::Request &request, httplib::Response &response) {
                       if (!authorised(request, response))
                           return;
                       std::lock_guard lock(m_mutex);
                       const auto trip = m_trips.find(number(request.matches[1]));
                       // A missing or already cancelled trip answers 200 with success false rather
                       // than 404.
                       if (trip == m_trips.end() || trip->second.cancelled) {
                           reply(response, 200, {{"success", false}, {"message", "Viagem faturada não encontrada"}});
                           return;
                       }
                       // The trip stays in m_trips, but walk and the identificador search then
                       // treat it as gone.
                       trip->second.cancelled = true;
                       reply(response, 200, {{"success", true}, {"data", "Viagem faturada cancelada"}});
                   });
    // These answer success for any id without consulting m_routes or m_items.
    for (const char *pattern : {R"(/ravex/api/roteirizacao/([^/]+)/cancelar)", R"(/ravex/api/roteirizacao/([^/]+)/pedidos/cancelar)"})
        routes.service("PUT", pattern, [this](const httplib::Request &request, httplib::Response &response) {
            if (!authorised(request, response))
                return;
            reply(response, 200, {{"success", true}, {"data", "Roteirizacao " + std::string(request.matches[1]) + " cancelada"}});
        });
}

} // namespace sandbox
