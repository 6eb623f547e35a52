/*
 * Gives each monitoring button a method that runs the matching operation through
 * MonitoringClient::runCommand(), tagging its log rows with an action name, a subject kind and the
 * subject's key as text. Order commands use RavexOrders and the return import uses RavexRoutes.
 * Load commands go through tripOperation(), which first checks that the load exists for the
 * company. The constructor stores the company and calls show(), so the platform and vIdApi are
 * chosen once, when the object is built.
 */
#include "monitoring/MonitoringCommands.h"

#include "monitoring/ravex/RavexOrders.h"
#include "monitoring/ravex/RavexRoutes.h"
#include "monitoring/TripOperations.h"
#include "monitoring/TripQueries.h"
#include "platform/db/DataSet.h"

#include <QCoreApplication>

namespace rot::monitoring {

std::vector<TickedOrder> tickedOrders(const db::DataSet &list, const std::vector<int> &rows)
{
    std::vector<TickedOrder> orders;
    // A closed list yields no orders. An open one must have all three columns, each checked by
    // requireField before any row is read.
    if (!list.isOpen())
        return orders;
    const int tick = list.requireField(QStringLiteral("SELECIONADO"));
    const int pedido = list.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    const int tipoCliente = list.requireField(QStringLiteral("DESCRICAO_TIPO_CLIENTE"));
    // Only the given rows are read, and only those with SELECIONADO equal to 1 are kept, in the
    // order of `rows`.
    for (int row : rows)
        if (list.value(row, tick).toInt() == 1)
            orders.push_back({list.value(row, pedido).toDouble(), list.value(row, tipoCliente).toText()});
    return orders;
}

MonitoringCommands::MonitoringCommands(db::Database &db, net::HttpClient &http, MonitoringLog &log, double codigoEmpresa)
    : m_client(db, http, log)
{
    m_client.state().vCodigoEmpresa = codigoEmpresa;
    m_client.show();
}

bool MonitoringCommands::enviaPedido(double sequencialPedido, const QString &descricaoTipoCliente)
{
    return m_client.runCommand(LoggedCommand::EnviaPedido.toString(), LoggedCommand::Subject::Order,
                               db::Value(sequencialPedido).toText(), [&] {
        // The lambda captures by reference, which is sound because it runs inside runCommand
        // before this call returns.
        RavexOrders(m_client).operacaoEnviaPedido(sequencialPedido, descricaoTipoCliente);
    });
}

bool MonitoringCommands::enviaPedidosMarcados(const std::vector<TickedOrder> &orders)
{
    bool every = true;
    for (const TickedOrder &order : orders) {
        m_client.exibirLog(QCoreApplication::translate("MonitoringCommands", "Pedido %1")
                               .arg(db::Value(order.sequencialPedido).toText()),
                           LogColor::Black);
        // Each order runs as its own command with its own log row. A failure does not stop the
        // later orders, the result is true only when all succeeded, and an empty list returns
        // true.
        every &= enviaPedido(order.sequencialPedido, order.descricaoTipoCliente);
    }
    return every;
}

bool MonitoringCommands::enviaCarga(double codigoEquipamento)
{
    return m_client.runCommand(LoggedCommand::EnviaCarga.toString(), LoggedCommand::Subject::Vehicle,
                               db::Value(codigoEquipamento).toText(),
                               [&] { RavexOrders(m_client).operacaoEnviaCarga(codigoEquipamento); });
}

bool MonitoringCommands::processaRetorno()
{
    return m_client.runCommand(LoggedCommand::ProcessaRetorno.toString(), LoggedCommand::Subject::Company,
                               db::Value(m_client.state().vCodigoEmpresa).toText(),
                               [&] { RavexRoutes(m_client).operacaoRoteirizadorRetorno(); });
}

bool MonitoringCommands::autentica()
{
    return m_client.runCommand(LoggedCommand::Autenticacao.toString(), LoggedCommand::Subject::Company,
                               db::Value(m_client.state().vCodigoEmpresa).toText(), [&] {
                                   // A new token whatever is stored: the failed request itself moved the
                                   // stored one's validity on. No load, so no load checks.
                                   if (!m_client.autenticacao(QStringLiteral("Authenticate"), m_client.state().vIdApi, true))
                                       throw CommandStop(m_client.lastResponse());
                               });
}

bool MonitoringCommands::envia(qint64 sequencialRomaneio)
{
    return tripOperation(LoggedCommand::Envia, sequencialRomaneio, &TripOperations::operacaoEnvia);
}

bool MonitoringCommands::resolve(qint64 sequencialRomaneio)
{
    return tripOperation(LoggedCommand::Resolve, sequencialRomaneio, &TripOperations::operacaoResolve);
}

bool MonitoringCommands::cancela(qint64 sequencialRomaneio)
{
    return tripOperation(LoggedCommand::Cancela, sequencialRomaneio, &TripOperations::operacaoCancela);
}

bool MonitoringCommands::cancelaRotas(qint64 sequencialRomaneio)
{
    return tripOperation(LoggedCommand::CancelaRota, sequencialRomaneio, &TripOperations::operacaoRoteirizadorCancelaRotas);
}

bool MonitoringCommands::tripOperation(QStringView action, qint64 sequencialRomaneio, void (TripOperations::*operation)())
{
    // The load number is set before the existence check, so state already refers to it. A refused
    // load shows a red line but writes no log row and runs no command.
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
    // A load of another company, or none, is refused before any call.
    if (!TripQueries::loadExists(m_client.database(), m_client.state().vCodigoEmpresa, sequencialRomaneio)) {
        m_client.exibirLog(TripQueries::loadNotFound(sequencialRomaneio), LogColor::Red);
        return false;
    }
    return m_client.runCommand(action.toString(), LoggedCommand::Subject::Load, QString::number(sequencialRomaneio),
                               [&] { (TripOperations(m_client, sequencialRomaneio).*operation)(); });
}

} // namespace rot::monitoring
