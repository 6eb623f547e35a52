#include "monitoring/MonitoringCommands.h"

#include "monitoring/RavexOrders.h"
#include "monitoring/RavexRoutes.h"
#include "monitoring/TripOperations.h"

namespace rot::monitoring {

MonitoringCommands::MonitoringCommands(db::Database &db, net::HttpClient &http, MonitoringLog &log, double codigoEmpresa)
    : m_client(db, http, log)
{
    m_client.state().vCodigoEmpresa = codigoEmpresa;
    m_client.show();
}

void MonitoringCommands::btnEnviaPedidosClick(double sequencialPedido, const QString &descricaoTipoCliente)
{
    m_client.runCommand(QStringLiteral("Envia Pedido"), [&] {
        RavexOrders(m_client).operacaoEnviaPedido(sequencialPedido, descricaoTipoCliente);
    });
}

void MonitoringCommands::btnEnviaCargaClick(double codigoEquipamento)
{
    m_client.runCommand(QStringLiteral("Envia Carga"), [&] { RavexOrders(m_client).operacaoEnviaCarga(codigoEquipamento); });
}

void MonitoringCommands::btnProcessaRetornoClick()
{
    m_client.runCommand(QStringLiteral("Processa Retorno"), [&] { RavexRoutes(m_client).operacaoRoteirizadorRetorno(); });
}

bool MonitoringCommands::btnEnviaClick(double sequencialRomaneio)
{
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
    return m_client.runCommand(QStringLiteral("Envia"), [&] { TripOperations(m_client, sequencialRomaneio).operacaoEnvia(); });
}

bool MonitoringCommands::btnCorrigeClick(double sequencialRomaneio)
{
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
    return m_client.runCommand(QStringLiteral("Resolve"), [&] { TripOperations(m_client, sequencialRomaneio).operacaoResolve(); });
}

bool MonitoringCommands::btnCancelaClick(double sequencialRomaneio)
{
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
    return m_client.runCommand(QStringLiteral("Cancela"), [&] { TripOperations(m_client, sequencialRomaneio).operacaoCancela(); });
}

bool MonitoringCommands::btnCancelaRotaClick(double sequencialRomaneio)
{
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
    return m_client.runCommand(QStringLiteral("Cancela Rota"),
                        [&] { TripOperations(m_client, sequencialRomaneio).operacaoRoteirizadorCancelaRotas(); });
}

} // namespace rot::monitoring
