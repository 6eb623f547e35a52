#pragma once

#include "monitoring/MonitoringClient.h"
#include "monitoring/TripPlatform.h"
#include <QCoreApplication>

namespace rot::monitoring {

// Trip mode on PathFind's monitoring API: the loading confirmation of the load's
// route and POIs, the release request (answered 202), the release query ("DONE")
// and its reversal ("REVERTED"), each moving the load's monitoring status.
class PathFindTrips : public TripPlatform {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::PathFindTrips)

public:
    PathFindTrips(MonitoringClient &client, qint64 sequencialRomaneio);

    void operacaoEnvia() override;
    // status: the load status the validation read before the command.
    bool resolves() const override { return true; }
    bool cancels() const override { return true; }
    void operacaoResolve(int status) override;
    void operacaoCancela() override;

private:
    void confirmarCarregamento(const QString &resource);
    void liberarViagem(const QString &resource);
    void consultarLiberacaoViagem(const QString &resource);
    void reverterLiberacaoViagem(const QString &resource);

    // The URL of a release resource: ":idRoute" replaced by the load's route id;
    // no route id stops the command before the call.
    QString routeUrl(const QString &recurso, const QString &pendingLabel) const;
    QString load() const;

    MonitoringClient &m_client;
    qint64 m_romaneio;
};

} // namespace rot::monitoring
