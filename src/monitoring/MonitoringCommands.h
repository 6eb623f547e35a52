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

// The three commands the main screen runs through the monitoring screen, each
// as its button runs it: every error caught, shown and logged.
class MonitoringCommands {
public:
    MonitoringCommands(db::Database &db, net::HttpClient &http, MonitoringLog &log, double codigoEmpresa);

    MonitoringClient &client() { return m_client; }

    // Each click is false when an error (the silent stop included) ended its operation.
    bool btnEnviaPedidosClick(double sequencialPedido, const QString &descricaoTipoCliente);
    // "Envia Pedidos" of each order in turn, each introduced by a line naming
    // it; false when any of them ended early.
    bool enviaPedidosMarcados(const std::vector<TickedOrder> &orders);
    bool btnEnviaCargaClick(double codigoEquipamento);
    bool btnProcessaRetornoClick();

    // Trip mode, on load sequencialRomaneio: "Envia", "Resolve", "Cancela", "Cancelar Rotas".
    // False when an error ended the operation (shown and logged by the button).
    bool btnEnviaClick(qint64 sequencialRomaneio);
    bool btnCorrigeClick(qint64 sequencialRomaneio);
    bool btnCancelaClick(qint64 sequencialRomaneio);
    bool btnCancelaRotaClick(qint64 sequencialRomaneio);

private:
    bool tripClick(const QString &action, qint64 sequencialRomaneio, void (TripOperations::*operation)());

    MonitoringClient m_client;
};

} // namespace rot::monitoring
