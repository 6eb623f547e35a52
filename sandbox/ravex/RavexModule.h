#pragma once

#include "Module.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace sandbox {

// The Ravex 2.0 trip-monitoring REST API: a password-grant token, the master
// data and order resources (each answers a new id), the carrier look-up by
// document, and the planned routes with their orders. Routes are handed out
// once, as the platform's window moves past them.
// Billed trips (viagem-faturada) hold deliveries, a delivery its invoices and an
// invoice its items; each is refused under a parent the platform does not know.
// Cancelling a trip or a route answers success.
// Data file and control body (POST /_sandbox/ravex):
//   {"user": "...", "password": "...", "carriers": {"<CNPJ digits>": "<id>", ...},
//    "routes": [{"id": "...", "veiculo": {"Placa": "..."}, "distanciaAjustadaemMetros": n,
//                "itens": [{"pedido": {"numero": n, "ordemCarregamento": n}}, ...]}, ...]}
class RavexModule : public Module {
public:
    std::string name() const override { return "ravex"; }
    std::string pathPrefix() const override { return "/ravex/"; }
    void install(Routes &routes, const ModuleContext &context) override;

private:
    void configure(const nlohmann::json &data);
    bool authorised(const httplib::Request &request, httplib::Response &response);

    std::mutex m_mutex;
    std::string m_user;
    std::string m_password;
    std::set<std::string> m_tokens;
    nlohmann::json m_carriers = nlohmann::json::object();
    nlohmann::json m_routes = nlohmann::json::array();
    std::map<std::string, nlohmann::json> m_items; // by route id
    struct Invoice {
        std::set<long> items;
    };
    struct Delivery {
        std::string pontoReferenciaId;
        std::map<long, Invoice> invoices;
    };
    struct Trip {
        std::string identificador;
        bool cancelled = false;
        std::map<long, Delivery> deliveries;
    };
    std::map<long, Trip> m_trips;
    // The trip, delivery and invoice named by a path's first `depth` ids; with the
    // lock held. An unknown or cancelled one is answered 404 and leaves found false.
    struct TripPath {
        bool found = false;
        Trip *trip = nullptr;
        Delivery *delivery = nullptr;
        Invoice *invoice = nullptr;
    };
    TripPath walk(const httplib::Request &request, httplib::Response &response, int depth);
    void installTrips(Routes &routes);
    long m_nextId = 1000;
};

} // namespace sandbox
