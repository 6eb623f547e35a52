#pragma once

#include "monitoring/MonitoringClient.h"

#include <vector>

namespace rot::db {
class DataSet;
}

namespace rot::monitoring {

class TripOperations;

// An order ticked for "Envia Pedidos".
struct TickedOrder {
    double sequencialPedido = 0;
    QString descricaoTipoCliente;
};

// The ticked orders of an order list, among rows (data-set rows in the order shown).
std::vector<TickedOrder> tickedOrders(const db::DataSet &list, const std::vector<int> &rows);

// The commands of the monitoring platform, as the screens' buttons and the
// command line run them: every error caught, shown and logged.
class MonitoringCommands {
public:
    MonitoringCommands(db::Database &db, net::HttpClient &http, MonitoringLog &log, double codigoEmpresa);

    MonitoringClient &client() { return m_client; }

    // Each is false when an error (the silent stop included) ended its operation.
    bool enviaPedido(double sequencialPedido, const QString &descricaoTipoCliente);
    // "Envia Pedidos" of each order in turn, each introduced by a line naming
    // it; false when any of them ended early.
    bool enviaPedidosMarcados(const std::vector<TickedOrder> &orders);
    bool enviaCarga(double codigoEquipamento);
    bool processaRetorno();
    // The account's authentication alone: a new token is requested. False when it was refused.
    bool autentica();

    // Trip mode, on load sequencialRomaneio: "Envia", "Resolve", "Cancela", "Cancelar Rotas".
    // False when an error ended the operation (shown and logged).
    bool envia(qint64 sequencialRomaneio);
    bool resolve(qint64 sequencialRomaneio);
    bool cancela(qint64 sequencialRomaneio);
    bool cancelaRotas(qint64 sequencialRomaneio);

private:
    bool tripOperation(QStringView action, qint64 sequencialRomaneio, void (TripOperations::*operation)());

    MonitoringClient m_client;
};

} // namespace rot::monitoring
