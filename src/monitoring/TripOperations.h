#pragma once

#include "monitoring/MonitoringClient.h"

namespace rot::monitoring {

// The four trip-mode operations of one load, as the screen's buttons and the
// command line run them: parameter checks and authentication, then the
// provider's class (RavexTrips, TrafegusTrips, PathFindTrips). "Cancelar Rotas"
// cancels the route the load came from (its ID_RETORNO_ROTEIRIZADOR) and its
// orders, on whichever platform the provider names.
class TripOperations {
public:
    TripOperations(MonitoringClient &client, double sequencialRomaneio);

    void operacaoEnvia();
    void operacaoResolve();
    void operacaoCancela();
    void operacaoRoteirizadorCancelaRotas();

private:
    bool cancelarRota(const QString &resource);
    bool cancelarPedido(const QString &resource);
    std::optional<Answer> routeCall(const QString &resource, const QString &progress, const QString &body);

    MonitoringClient &m_client;
    double m_romaneio;
    double m_idRetornoRoteirizador = 0;
};

} // namespace rot::monitoring
