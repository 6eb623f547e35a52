#pragma once

#include "monitoring/MonitoringClient.h"
#include <QCoreApplication>

namespace rot::db {
class TransactionGuard;
}

namespace rot::monitoring {

// "Processa Retorno" on Ravex: the routes of the one-day window that starts at
// the pointer of "obterRotas" become loads with a return-register row, and each
// route's orders are checked and tied to its load. A rejected order is undone
// alone (a savepoint per order); its route's load stays.
class RavexRoutes {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::RavexRoutes)

public:
    explicit RavexRoutes(MonitoringClient &client) : m_client(client) {}

    void operacaoRoteirizadorRetorno();

    // A number written by the platform, read with the workstation's decimal separator.
    static double regionalNumber(const QString &text);

private:
    bool obterRotas();
    bool obterItensRota(const QString &placa, double idRetornoRoteirizador, db::TransactionGuard &work);
    double vehicleByPlate(const QString &placa, db::TransactionGuard &work);
    QString fretePadrao();

    MonitoringClient &m_client;
    QString m_idRota;
};

} // namespace rot::monitoring
