#pragma once

#include "monitoring/MonitoringClient.h"

namespace rot::monitoring {

// "Processa Retorno" on Ravex: the routes of the one-day window that starts at
// the pointer of "obterRotas" become loads with a return-register row, and each
// route's orders are checked and tied to its load. A rejected order is undone
// alone (a savepoint per order); its route's load stays.
class RavexRoutes {
public:
    explicit RavexRoutes(MonitoringClient &client) : m_client(client) {}

    void operacaoRoteirizadorRetorno();

    // A number written by the platform, read with the workstation's decimal separator.
    static double regionalNumber(const QString &text);

private:
    bool obterRotas();
    bool obterItensRota(const QString &placa, double idRetornoRoteirizador);
    double vehicleByPlate(const QString &placa);
    QString fretePadrao();

    MonitoringClient &m_client;
    QString m_idRota;
};

} // namespace rot::monitoring
