#pragma once

#include "monitoring/MonitoringClient.h"

namespace rot::monitoring {

// Trip mode on PathFind's monitoring API: the loading confirmation of the load's
// route and POIs, the release request (answered 202), the release query ("DONE")
// and its reversal ("REVERTED"), each moving the load's monitoring status.
class PathFindTrips {
public:
    PathFindTrips(MonitoringClient &client, double sequencialRomaneio);

    void operacaoEnvia();
    // status: the load status the validation read before the command.
    void operacaoResolve(int status);
    void operacaoCancela();

private:
    bool confirmarCarregamento(const QString &resource);
    bool liberarViagem(const QString &resource);
    bool consultarLiberacaoViagem(const QString &resource);
    bool reverterLiberacaoViagem(const QString &resource);

    // The URL of a release resource: ":idRoute" replaced by the load's route id.
    QString routeUrl(const QString &recurso) const;
    QString load() const;

    MonitoringClient &m_client;
    double m_romaneio;
};

} // namespace rot::monitoring
