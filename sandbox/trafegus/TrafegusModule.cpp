/*
 * Answers the Trafegus REST routes from in-memory state. configure fills the account, the
 * application code and the plate and CPF code maps from the data file or the control body. Each
 * handler first passes authorised, then reads or extends those maps under m_mutex. Vehicles,
 * drivers and trips that are included take their codes from one shared counter, so no two
 * inclusions in a run get the same code. Trips are kept by code so that the status route can tell
 * known codes from unknown ones.
 */
#include "trafegus/TrafegusModule.h"

#include <QByteArray>

namespace sandbox {

namespace {

// Every answer of the module goes through here: the given status and the JSON body, sent as UTF-8
// JSON.
void reply(httplib::Response &response, int status, const nlohmann::json &body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json; charset=utf-8");
}

// Reads the object member `name` as key-to-code text. A string value keeps its text and any other
// value is dumped, so {"X": 17} maps X to "17"; a missing member gives an empty map.
std::map<std::string, std::string> codes(const nlohmann::json &data, const char *name)
{
    std::map<std::string, std::string> out;
    const nlohmann::json map = data.value(name, nlohmann::json::object());
    for (const auto &[key, value] : map.items())
        out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return out;
}

// The first object of a list member of the body ({"veiculo": [{...}]}).
nlohmann::json firstOf(const std::string &body, const char *member)
{
    // Parsing without exceptions turns bad text into a discarded value, which the is_object test
    // refuses. A malformed body therefore ends as null instead of throwing out of a handler.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains(member) || !json[member].is_array() || json[member].empty()
        || !json[member][0].is_object())
        return nullptr;
    // Only the first entry of the list is read; any later entries are ignored.
    return json[member][0];
}

} // namespace

// Replaces the whole configuration and drops the stored trips, but m_nextId keeps counting, so
// codes handed out after a reconfiguration still differ from earlier ones.
void TrafegusModule::configure(const nlohmann::json &data)
{
    std::lock_guard lock(m_mutex);
    m_user = data.value("user", std::string());
    m_password = data.value("password", std::string());
    m_app = data.value("app", std::string());
    m_vehicles = codes(data, "vehicles");
    m_drivers = codes(data, "drivers");
    m_helpers = codes(data, "helpers");
    m_trips.clear();
}

bool TrafegusModule::authorised(const httplib::Request &request, httplib::Response &response)
{
    std::lock_guard lock(m_mutex);
    // The expected header is "Basic " plus the Base64 of user:password; user "a" with password "b"
    // gives "Basic YTpi".
    const std::string expected = "Basic " + QByteArray::fromStdString(m_user + ":" + m_password).toBase64().toStdString();
    // An empty user turns the Basic check off. The application check runs separately and after it,
    // so a wrong account answers 401 before a wrong X-App-Trafegus can answer 403.
    if (!m_user.empty() && request.get_header_value("Authorization") != expected) {
        reply(response, 401, {{"error", true}, {"mensagem", "Usuário ou senha inválidos"}});
        return false;
    }
    if (!m_app.empty() && request.get_header_value("X-App-Trafegus") != m_app) {
        reply(response, 403, {{"error", true}, {"mensagem", "Aplicação não autorizada (X-App-Trafegus)"}});
        return false;
    }
    return true;
}

void TrafegusModule::install(Routes &routes, const ModuleContext &context)
{
    installConfiguration(routes, context, name(), [this](const nlohmann::json &data) { configure(data); });

    // The account's own address: a connection test.
    routes.service("GET", R"(/trafegus/?)", [this](const httplib::Request &request, httplib::Response &response) {
        if (authorised(request, response))
            reply(response, 200, {{"error", false}, {"mensagem", "Autenticado"}});
    });
    routes.service("GET", R"(/trafegus/veiculo/([^/]+))", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        // The lock is taken only after authorised returns, because authorised locks the same
        // non-recursive mutex itself.
        std::lock_guard lock(m_mutex);
        const std::string placa = request.matches[1];
        const auto it = m_vehicles.find(placa);
        // An unknown plate is still a 200, with veiculo null rather than a 404.
        if (it == m_vehicles.end())
            reply(response, 200, {{"veiculo", nullptr}});
        else
            reply(response, 200, {{"veiculo", nlohmann::json::array({{{"codigo", it->second}, {"placa", placa}}})}});
    });
    routes.service("POST", R"(/trafegus/veiculo)", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        // The body is checked before the lock is taken; a missing or empty placa answers 400 and
        // leaves the counter untouched.
        const nlohmann::json vehicle = firstOf(request.body, "veiculo");
        if (vehicle.is_null() || vehicle.value("placa", std::string()).empty()) {
            reply(response, 400, {{"error", true}, {"mensagem", "Veículo sem placa"}});
            return;
        }
        std::lock_guard lock(m_mutex);
        // Including a plate that is already known replaces its code with a new one.
        const std::string code = std::to_string(++m_nextId);
        m_vehicles[vehicle.value("placa", std::string())] = code;
        reply(response, 200, {{"error", false}, {"mensagem", "Veículo incluído"}, {"valor", code}});
    });

    routes.service("GET", R"(/trafegus/motorista/([^/]+))", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        std::lock_guard lock(m_mutex);
        const std::string cpf = request.matches[1];
        const auto it = m_drivers.find(cpf);
        if (it == m_drivers.end())
            reply(response, 200, {{"motorista", nullptr}});
        else
            reply(response, 200, {{"motorista", nlohmann::json::array({{{"codigo", it->second}, {"cpf_motorista", cpf}}})}});
    });
    routes.service("POST", R"(/trafegus/motorista)", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        // A driver is identified by cpf_motorista; without it the refusal still carries
        // codigo_motorista as null.
        const nlohmann::json driver = firstOf(request.body, "motorista");
        if (driver.is_null() || driver.value("cpf_motorista", std::string()).empty()) {
            reply(response, 400, {{"error", true}, {"mensagem", "Motorista sem CPF"}, {"codigo_motorista", nullptr}});
            return;
        }
        std::lock_guard lock(m_mutex);
        const std::string code = std::to_string(++m_nextId);
        m_drivers[driver.value("cpf_motorista", std::string())] = code;
        reply(response, 200, {{"codigo", code}, {"codigo_motorista", code}, {"mensagem", "Motorista incluído"}});
    });

    routes.service("GET", R"(/trafegus/ajudante/([^/]+))", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        std::lock_guard lock(m_mutex);
        const std::string cpf = request.matches[1];
        const auto it = m_helpers.find(cpf);
        if (it == m_helpers.end())
            reply(response, 200, {{"ajudante", nullptr}});
        else
            reply(response, 200, {{"ajudante", {{"cpf_ajudante", cpf}}}, {"codigo", it->second}});
    });
    routes.service("PUT", R"(/trafegus/ajudante/([^/]+))", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        std::lock_guard lock(m_mutex);
        // The update only confirms that the helper is known; the body is not read and the stored
        // code stays the same.
        const auto it = m_helpers.find(request.matches[1]);
        if (it == m_helpers.end()) {
            reply(response, 404, {{"error", true}, {"mensagem", "Ajudante não encontrado"}});
            return;
        }
        reply(response, 200, {{"codigo_embarcador", it->second}, {"mensagem", "Ajudante atualizado"}});
    });

    routes.service("POST", R"(/trafegus/viagem)", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        const nlohmann::json trip = firstOf(request.body, "viagem");
        // A trip document must carry a locais list, otherwise it is refused with 400 before any
        // vehicle is checked.
        if (trip.is_null() || !trip.contains("locais") || !trip["locais"].is_array()) {
            reply(response, 400, {{"error", true}, {"mensagem", "Documento de viagem inválido"}});
            return;
        }
        std::lock_guard lock(m_mutex);
        const nlohmann::json vehicles = trip.value("veiculos", nlohmann::json::array());
        // Every listed plate must already be known. The first unknown plate refuses the whole trip
        // with 422, and no code is spent because the counter moves only after this loop.
        for (const auto &vehicle : vehicles)
            if (!m_vehicles.count(vehicle.value("placa", std::string()))) {
                reply(response, 422, {{"error", true}, {"mensagem", "Veículo não cadastrado"}});
                return;
            }
        const std::string code = std::to_string(++m_nextId);
        m_trips[code] = trip;
        reply(response, 200, {{"error", false}, {"mensagem", "Viagem incluída"}, {"viag_codigo", code}});
    });
    routes.service("PUT", R"(/trafegus/viagem/([^/]+)/status)", [this](const httplib::Request &request, httplib::Response &response) {
        if (!authorised(request, response))
            return;
        std::lock_guard lock(m_mutex);
        // The status change only checks that the trip code exists; the stored document is not
        // touched.
        if (!m_trips.count(request.matches[1])) {
            reply(response, 404, {{"error", true}, {"mensagem", "Viagem não encontrada"}});
            return;
        }
        reply(response, 200, {{"error", false}, {"mensagem", "Status da viagem atualizado"}});
    });

    // Both cancellation paths share one handler. It accepts any route id, consults no state and
    // echoes the id back.
    for (const char *pattern : {R"(/trafegus/rota/([^/]+)/cancelar)", R"(/trafegus/rota/([^/]+)/pedidos/cancelar)"})
        routes.service("PUT", pattern, [this](const httplib::Request &request, httplib::Response &response) {
            if (!authorised(request, response))
                return;
            reply(response, 200, {{"success", true}, {"data", "Rota " + std::string(request.matches[1]) + " cancelada"}});
        });
}

} // namespace sandbox
