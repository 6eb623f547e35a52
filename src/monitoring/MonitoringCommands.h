#pragma once

#include "monitoring/MonitoringClient.h"

namespace rot::monitoring {

class TripOperations;

// The three commands the main screen runs through the monitoring screen, each
// as its button runs it: every error caught, shown and logged.
class MonitoringCommands {
public:
    MonitoringCommands(db::Database &db, net::HttpClient &http, MonitoringLog &log, double codigoEmpresa);

    MonitoringClient &client() { return m_client; }

    // Each click is false when an error (the silent stop included) ended its operation.
    bool btnEnviaPedidosClick(double sequencialPedido, const QString &descricaoTipoCliente);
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
