#pragma once

#include "monitoring/MonitoringClient.h"

namespace rot::monitoring {

// The three commands the main screen runs through the monitoring screen, each
// as its button runs it: every error caught, shown and logged.
class MonitoringCommands {
public:
    MonitoringCommands(db::Database &db, net::HttpClient &http, MonitoringLog &log, double codigoEmpresa);

    MonitoringClient &client() { return m_client; }

    void btnEnviaPedidosClick(double sequencialPedido, const QString &descricaoTipoCliente);
    void btnEnviaCargaClick(double codigoEquipamento);
    void btnProcessaRetornoClick();

    // Trip mode, on load sequencialRomaneio: "Envia", "Resolve", "Cancela", "Cancelar Rotas".
    // False when an error ended the operation (shown and logged by the button).
    bool btnEnviaClick(double sequencialRomaneio);
    bool btnCorrigeClick(double sequencialRomaneio);
    bool btnCancelaClick(double sequencialRomaneio);
    bool btnCancelaRotaClick(double sequencialRomaneio);

private:
    MonitoringClient m_client;
};

} // namespace rot::monitoring
