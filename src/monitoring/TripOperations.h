#pragma once

#include "monitoring/MonitoringClient.h"
#include <QCoreApplication>

namespace rot::monitoring {

// The four trip-mode operations of one load, as the screen's buttons and the
// command line run them: parameter checks and authentication, then the
// platform's own (tripPlatform() of TripPlatforms.h). "Cancelar Rotas"
// cancels the route the load came from (its ID_RETORNO_ROTEIRIZADOR) and its
// orders, on whichever platform the parameters name.
class TripOperations {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::TripOperations)

public:
    TripOperations(MonitoringClient &client, qint64 sequencialRomaneio);

    void operacaoEnvia();
    void operacaoResolve();
    void operacaoCancela();
    void operacaoRoteirizadorCancelaRotas();

private:
    // An operation the platform does not have: said in words, nothing sent.
    [[noreturn]] static void refuseOperation(const QString &caption);
    void cancelarRota(const QString &resource);
    void cancelarPedido(const QString &resource);
    // The PUT of a route resource; a failure is shown, logged and stops the command.
    Answer routeCall(const QString &resource, const QString &progress, const QString &body);
    void logRouteCall(const QString &resource, const Answer &answer, const QString &body);

    MonitoringClient &m_client;
    qint64 m_romaneio;
    double m_idRetornoRoteirizador = 0;
};

} // namespace rot::monitoring
