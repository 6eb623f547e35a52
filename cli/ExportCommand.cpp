// roteirizacao export: the pending (or sent) list of a company and period,
// ticked by order number or whole, sent through the company's export run, or,
// on the trip-monitoring layout, to the monitoring platform.
#include "Arguments.h"
#include "Commands.h"
#include "MonitoringRun.h"
#include "SefazCheck.h"
#include "Session.h"

#include "export/OrderExportRun.h"
#include "host/DatabaseRoutines.h"
#include "platform/db/Query.h"
#include "screen/ListPeriod.h"
#include "screen/OrderLists.h"

#include <QHash>
#include <QScopeGuard>
#include <numeric>

namespace rot::cli {

namespace {
constexpr int kMonitoringLayout = 4;

// Ticks the rows of the given orders, or every row; an order not in the list is a usage error.
void tickOrders(db::DataSet &list, const std::optional<QList<qint64>> &orders)
{
    const int tick = list.requireField(QStringLiteral("SELECIONADO"));
    list.beginBulkEdit();
    if (!orders) {
        for (int row = 0; row < list.recordCount(); ++row)
            list.setValue(row, tick, 1);
    } else {
        const int pedido = list.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
        QHash<qint64, int> rowOf;
        for (int row = list.recordCount() - 1; row >= 0; --row)
            rowOf.insert(qint64(list.value(row, pedido).toDouble()), row);
        for (qint64 order : *orders) {
            const auto found = rowOf.constFind(order);
            if (found == rowOf.constEnd()) {
                list.endBulkEdit();
                throw UsageError(QStringLiteral("order %1 is not in the list of the company and period").arg(order));
            }
            list.setValue(found.value(), tick, 1);
        }
    }
    list.endBulkEdit();
}

// The ticked orders one by one through "Envia Pedidos", as the screen sends
// them; the platform's log goes to standard error. An order was sent when it
// came out integrated (every item holds a platform id): one line each, the
// order and its platform id.
int sendThroughPlatform(Session &session, const db::DataSet &list, const std::vector<int> &rows)
{
    MonitoringRun run(session);
    db::Query integrado(session.database(),
                        QStringLiteral("SELECT P.ID_INTEGRACAO_RAVEX FROM ORVEX_VEN.PEDIDO P"
                                       " JOIN ORVEX_VEN.PEDIDO_INTEGRACAO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                                       " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND I.SITUACAO_INTEGRACAO = 'E'"));
    bool everyOrder = true;
    for (const monitoring::TickedOrder &order : monitoring::tickedOrders(list, rows)) {
        const double pedido = order.sequencialPedido;
        run.commands().enviaPedidosMarcados({order});
        integrado.close();
        integrado.setParam(QStringLiteral("PEDIDO"), pedido);
        integrado.open();
        if (integrado.recordCount() == 0) {
            everyOrder = false;
            continue;
        }
        printLines({QStringLiteral("%1\t%2").arg(pedido, 0, 'f', 0).arg(integrado.value(0, 0).toText())});
    }
    return everyOrder ? run.exitStatus() : Stopped;
}
} // namespace

int exportCommand(const QStringList &arguments)
{
    const Arguments args(arguments,
                         {Arguments::periodFrom(), Arguments::periodTo(),
                          {QStringLiteral("orders"), QStringLiteral("Orders to tick, e.g. 12,15,20."), QStringLiteral("list")},
                          {QStringLiteral("all"), QStringLiteral("Tick every order of the list.")},
                          {QStringLiteral("resend"), QStringLiteral("Send again from the sent list.")}});
    const int company = args.company();
    if (args.isSet(QStringLiteral("orders")) == args.isSet(QStringLiteral("all")))
        throw UsageError(QStringLiteral("give either --orders or --all"));
    const std::optional<QList<qint64>> orders =
        args.isSet(QStringLiteral("all")) ? std::nullopt : std::optional(args.numbers(QStringLiteral("orders")));
    const std::optional<Period> period = args.period();
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(args.positional().first()));

    Session session(args.conninfo(), company);
    db::Database &db = session.database();
    const bool resend = args.isSet(QStringLiteral("resend"));
    const CompanyExportParameters parameters = CompanyExportParameters::load(db, company);
    const bool platform = parameters.layout == kMonitoringLayout;
    if (platform && resend)
        throw UsageError(QStringLiteral("a company on the trip-monitoring layout sends pending orders only, not --resend"));
    db::Query list(db, orderListSql(resend ? OrderList::Enviados : OrderList::Pendentes));
    list.setObjectName(resend ? QStringLiteral("Q_PedidosEnviados") : QStringLiteral("Q_Pedidos"));
    const ListPeriod days = period ? ListPeriod{period->from, period->to}
                                   : ListPeriod::ordersDefault(DataHoraServidor(db).date());
    openForPeriod(list, company, days);
    // Every order of an empty list is no order at all: nothing to do, nothing failed.
    if (!orders && list.recordCount() == 0)
        return Finished;
    tickOrders(list, orders);
    std::vector<int> rows(size_t(list.recordCount()));
    std::iota(rows.begin(), rows.end(), 0);
    if (platform)
        return sendThroughPlatform(session, list, rows);

    // As on the screen, pending orders of clients SEFAZ does not enable are unticked first.
    if (!resend)
        checkClientsAtSefaz(db, session.progress(), list);
    OrderExportRun run({db, session.progress(), session.dialogs(), parameters.folder, double(company)}, parameters.layout);
    // Exactly the files in place when the run ends, however it ends.
    const auto printWritten = qScopeGuard([&run] { printLines(run.writtenFiles()); });
    const bool finished = run.run(resend ? ExportList::Enviados : ExportList::Pendentes, list, rows);
    // Orders another workstation held or had sent were not exported by this run.
    const bool everyOrder = run.ordersElsewhere().isEmpty();
    return finished && everyOrder && session.dialogs().errorCount() == 0 ? Finished : Stopped;
}

} // namespace rot::cli
