// roteirizacao export: the pending (or sent) list of a company and period,
// ticked by order number or whole, sent as the screen sends them.
#include "Arguments.h"
#include "Commands.h"
#include "MonitoringRun.h"
#include "SefazCheck.h"
#include "Session.h"

#include "host/DatabaseRoutines.h"
#include "orders/ListPeriod.h"
#include "orders/OrderLists.h"
#include "orders/SendOrders.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QScopeGuard>
#include <numeric>

namespace rot::cli {

namespace {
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
    const routing::RoutingSystem &system = *parameters.system;
    const bool platform = system.sendsThroughPlatform();
    if (platform && resend)
        throw UsageError(QStringLiteral("a company on the trip-monitoring layout sends pending orders only, not --resend"));
    // A system that names the list's columns its writers read holds only those, so
    // a month of orders takes less memory; the SEFAZ check then reads the clients
    // of the orders it consults by itself.
    QStringList fields = system.orderListFields();
    const bool narrow = !fields.isEmpty();
    if (narrow)
        fields << QStringLiteral("SEQUENCIAL_PEDIDO") << QStringLiteral("SELECIONADO") << QStringLiteral("CONSULTA_SEFAZ");
    db::Query list(db, orderListSql(resend ? OrderList::Enviados : OrderList::Pendentes, fields));
    list.setObjectName(resend ? QStringLiteral("Q_PedidosEnviados") : QStringLiteral("Q_Pedidos"));
    const ListPeriod days = period ? ListPeriod{period->from, period->to}
                                   : ListPeriod::ordersDefault(DataHoraServidor(db).date());
    openForPeriod(list, company, days);
    // Every order of an empty list is no order at all: nothing to do, nothing failed.
    if (!orders && list.recordCount() == 0)
        return Finished;
    tickOrders(list, orders);

    SendOrders::Surroundings surroundings;
    // As on the screen, pending orders of clients SEFAZ does not enable are unticked first.
    surroundings.checkClientsAtSefaz = [&](db::DataSet &pending) {
        if (narrow)
            checkClientsAtSefaz(db, session.progress(), pending, company, days);
        else
            checkClientsAtSefaz(db, session.progress(), pending);
    };
    // The platform's log goes to standard error.
    std::optional<MonitoringRun> platformRun;
    surroundings.onPlatform = [&](const auto &commands) {
        platformRun.emplace(session);
        commands(platformRun->commands());
    };
    SendOrders send({db, session.progress(), session.dialogs(), parameters.folder, double(company)}, system, surroundings);
    // Exactly the files in place when the run ends, however it ends.
    const auto printWritten = qScopeGuard([&send] {
        printLines(send.writtenFiles());
        // One line per order the platform took: the order and its platform id.
        QStringList sent;
        for (const SentOrder &order : send.sentToPlatform())
            sent << QStringLiteral("%1\t%2").arg(order.sequencialPedido).arg(order.idIntegracao);
        printLines(sent);
    });
    // Every row of the list, in its order.
    const auto everyRow = [&list] {
        std::vector<int> rows(size_t(list.recordCount()));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    };
    const bool everyOrder = send.run(resend ? ExportList::Enviados : ExportList::Pendentes, list, everyRow);
    if (platformRun)
        return everyOrder ? platformRun->exitStatus() : Stopped;
    return everyOrder && session.dialogs().errorCount() == 0 ? Finished : Stopped;
}

} // namespace rot::cli
