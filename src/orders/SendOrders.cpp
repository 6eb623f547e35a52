/*
 * Carries out the send command for one order list. It clears the last run's results, then either
 * sends the ticked pending orders one at a time to the monitoring platform, when the routing
 * system sends through it, or hands the list to an OrderExportRun that writes files. The
 * Surroundings callbacks supply the SEFAZ check, the company check of the list and the place where
 * platform commands run. After a run, m_written holds the files in place and m_sent holds the
 * orders the platform took, with their ids.
 */
#include "orders/SendOrders.h"

#include "monitoring/MonitoringCommands.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "routing/ExportSteps.h"

#include <QScopeGuard>

namespace rot {

SendOrders::SendOrders(const ExportContext &context, const routing::RoutingSystem &system, Surroundings surroundings)
    : m_context(context), m_system(system), m_surroundings(std::move(surroundings))
{
}

bool SendOrders::run(ExportList list, db::DataSet &rows, const ShownRows &shown,
                     const std::function<void()> &refreshLists)
{
    // Both results are cleared first, so after a platform run writtenFiles() is empty and after a
    // file export sentToPlatform() is empty.
    m_written.clear();
    m_sent.clear();
    // Only the pending list goes to the platform; any other list, even of a platform company, goes
    // on to exportFiles.
    if (m_system.sendsThroughPlatform() && list == ExportList::Pendentes)
        return sendToPlatform(rows, shown());
    return exportFiles(list, rows, shown, refreshLists);
}

bool SendOrders::exportFiles(ExportList list, db::DataSet &rows, const ShownRows &shown,
                             const std::function<void()> &refreshLists)
{
    // shown() is called only after both checks, so the rows it returns already reflect the orders
    // the SEFAZ check unticked.
    if (list == ExportList::Pendentes && m_surroundings.checkClientsAtSefaz)
        m_surroundings.checkClientsAtSefaz(rows);
    if (m_surroundings.checkList)
        m_surroundings.checkList(list);
    OrderExportRun run(m_context, m_system);
    // Exactly the files in place when the run ends, however it ends.
    const auto keepWritten = qScopeGuard([this, &run] { m_written = run.writtenFiles(); });
    const bool finished = run.run(list, rows, shown(), refreshLists);
    // A run that finished still returns false when some orders were left for another workstation.
    return finished && run.ordersElsewhere().isEmpty();
}

// An order was sent when it came out integrated: every item holds a platform id.
bool SendOrders::sendToPlatform(const db::DataSet &rows, const std::vector<int> &shown)
{
    const std::vector<monitoring::TickedOrder> orders = monitoring::tickedOrders(rows, shown);
    if (orders.empty())
        routing::refuseNothingSelected(m_context);
    if (m_surroundings.checkList)
        m_surroundings.checkList(ExportList::Pendentes);
    // The query yields the order's platform id only once its integration row has
    // SITUACAO_INTEGRACAO 'E'; the same statement is reopened for each order.
    db::Query integrado(m_context.database,
                        QStringLiteral("SELECT P.ID_INTEGRACAO_RAVEX FROM ORVEX_VEN.PEDIDO P"
                                       " JOIN ORVEX_VEN.PEDIDO_INTEGRACAO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                                       " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND I.SITUACAO_INTEGRACAO = 'E'"));
    bool everyOrder = true;
    // Each order goes to the platform alone and is then checked. A row means it was integrated,
    // and its ID_INTEGRACAO_RAVEX is kept in m_sent. No row makes the whole result false, but the
    // remaining orders are still sent.
    m_surroundings.onPlatform([&](monitoring::MonitoringCommands &commands) {
        for (const monitoring::TickedOrder &order : orders) {
            commands.enviaPedidosMarcados({order});
            // Closed before the new parameter is set, so the open below runs again for this order
            // rather than reusing the last result.
            integrado.close();
            integrado.setParam(QStringLiteral("PEDIDO"), order.sequencialPedido);
            integrado.open();
            if (integrado.recordCount() == 0) {
                everyOrder = false;
                continue;
            }
            m_sent.push_back({qint64(order.sequencialPedido), integrado.value(0, 0).toText()});
        }
    });
    return everyOrder;
}

} // namespace rot
