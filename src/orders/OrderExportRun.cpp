/*
 * Exports the ticked, visible orders of a pending or resend list to the routing system's files,
 * and loads the company's export parameters. run confirms with the user, prepares claims, and
 * retries exportOnce when there is a conflict. exportOnce claims the orders inside a transaction
 * and drops those another workstation already has. It lets the system write into a FileBatch,
 * publishes the files, records the status rows and commits. The files are withdrawn if recording
 * or the commit fails.
 */
#include "orders/OrderExportRun.h"

#include "host/Claims.h"
#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "routing/ExportSteps.h"
#include "routing/IntegrationStatus.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace rot {

CompanyExportParameters CompanyExportParameters::fromParameters(const db::DataSet &parametros)
{
    CompanyExportParameters parameters;
    // A closed or empty parameter set gives default-constructed parameters, and only the first row
    // is read.
    if (!parametros.isOpen() || parametros.recordCount() == 0)
        return parameters;
    parameters.system = &routing::routingSystem(parametros);
    parameters.folder = parametros.value(0, QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP")).toText();
    return parameters;
}

CompanyExportParameters CompanyExportParameters::load(db::Database &db, double companyCode)
{
    db::Query parametros(db, QStringLiteral("SELECT P.* FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), companyCode);
    parametros.open();
    return fromParameters(parametros);
}

namespace {
// The order numbers of the given rows, in their order.
QList<qint64> orderNumbers(const db::DataSet &rows, const std::vector<int> &which)
{
    QList<qint64> orders;
    if (which.empty())
        return orders;
    // The field is looked up only when rows were chosen, and the numbers come back in the same
    // order as the chosen rows, e.g. 1234.0 becomes 1234.
    const int pedido = rows.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    orders.reserve(qsizetype(which.size()));
    for (int row : which)
        orders << qint64(std::trunc(rows.value(row, pedido).toDouble()));
    return orders;
}
} // namespace

OrderExportRun::OrderExportRun(const ExportContext &context, const routing::RoutingSystem &system)
    : m_context(context), m_system(system)
{
}

OrderExportRun::~OrderExportRun() = default;

bool OrderExportRun::run(ExportList list, const db::DataSet &rows, const std::vector<int> &shown,
                         const std::function<void()> &refreshLists)
{
    // Both lists are cleared so that after a refusal or decline they describe this run and not the
    // previous one.
    m_written.clear();
    m_elsewhere.clear();
    // Orders sent through the monitoring platform never go to a file.
    if (m_system.sendsThroughPlatform())
        routing::refuseFileExport(m_context);
    std::vector<int> ticked;
    if (rows.isOpen()) {
        const int tick = rows.requireField(QStringLiteral("SELECIONADO"));
        // Only rows in shown count, so ticks on rows hidden by a filter are ignored.
        for (int row : shown)
            if (rows.value(row, tick).toInt() == 1)
                ticked.push_back(row);
    }
    if (ticked.empty())
        m_system.refuseNothingTicked(m_context);
    const QString question = list == ExportList::Pendentes
        ? QCoreApplication::translate("OrderExportRun", "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?")
        : QCoreApplication::translate("OrderExportRun", "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?");
    if (!m_context.dialogs.confirm(question))
        return false;

    // Before the run's transaction: a claim then waits on no other workstation's new rows.
    prepareClaims(m_context.database, ClaimKind::Order, orderNumbers(rows, ticked));
    bool finished = false;
    // exportOnce takes ticked by value, so each retry claims again from the full ticked list.
    retryOnConflict([&] { finished = exportOnce(list, rows, ticked); });
    // The lists are refreshed only after an attempt finishes without throwing.
    if (finished && refreshLists)
        refreshLists();
    return finished;
}

bool OrderExportRun::exportOnce(ExportList list, const db::DataSet &rows, std::vector<int> ticked)
{
    db::TransactionGuard transaction(m_context.database);
    ticked = claimOrders(list, rows, ticked);
    // When another workstation has every order, the result is true with no files and no commit.
    if (ticked.empty())
        return true;

    // The writers leave their files here; what is not in place when the run ends goes.
    m_files = std::make_unique<FileBatch>();
    m_context.files = m_files.get();
    // On any exit, including a throw, the context stops pointing at the batch and the batch is
    // destroyed.
    const auto dropUnpublished = qScopeGuard([this] {
        m_context.files = nullptr;
        m_files.reset();
    });
    const OrderSource source = list == ExportList::Pendentes ? OrderSource::Pendentes : OrderSource::Reenvio;
    const routing::ExportedOrders exported = m_system.writeOrders(m_context, {rows, ticked, source});
    // The files take their names first, so that the status rows name them as published.
    m_files->publish();
    try {
        record(exported);
        transaction.commit();
    } catch (...) {
        // Published files are taken back before the error propagates, so a rolled-back run leaves
        // no files in place.
        m_files->withdraw();
        throw;
    }
    m_written = m_files->published();
    m_files->announce();
    return true;
}

std::vector<int> OrderExportRun::claimOrders(ExportList list, const db::DataSet &rows, const std::vector<int> &ticked)
{
    if (ticked.empty())
        return ticked;
    const QList<qint64> orders = orderNumbers(rows, ticked);
    QSet<qint64> elsewhere;
    // The orders that claimForTransaction returns are treated as held by another workstation.
    for (qint64 order : claimForTransaction(m_context.database, ClaimKind::Order, orders))
        elsewhere.insert(order);
    // Claimed now, an order another workstation sent a moment ago shows its status row.
    if (list == ExportList::Pendentes) {
        QList<qint64> claimed;
        for (qint64 order : orders)
            if (!elsewhere.contains(order))
                claimed << order;
        // Only orders claimed here are checked for an existing status row, so one order is never
        // looked up twice.
        for (qint64 order : ordersWithStatusRow(m_context.database, claimed))
            elsewhere.insert(order);
    }
    m_elsewhere = elsewhere.values();
    std::sort(m_elsewhere.begin(), m_elsewhere.end());
    if (m_elsewhere.isEmpty())
        return ticked;
    QStringList numbers;
    for (qint64 order : m_elsewhere)
        numbers << QString::number(order);
    // Sorted numbers give a stable warning, e.g. "Pedidos já enviados por outra estação: 17, 42."
    m_context.dialogs.message(ui::MessageKind::Warning,
                              QCoreApplication::translate("OrderExportRun", "Pedidos já enviados por outra estação: %1.")
                                  .arg(numbers.join(QStringLiteral(", "))));
    std::vector<int> free;
    for (size_t i = 0; i < ticked.size(); ++i)
        if (!elsewhere.contains(orders[qsizetype(i)]))
            free.push_back(ticked[i]);
    return free;
}

// Every status row of the run, naming the files as published.
void OrderExportRun::record(const routing::ExportedOrders &statuses)
{
    const auto published = [this, &statuses](const QString &file) {
        const QString path = m_files->publishedAs(file);
        // With bareNames, "/out/PED001.txt" is recorded as "PED001.txt".
        return statuses.bareNames ? QFileInfo(path).fileName() : path;
    };
    // Client status rows are written only when the writer produced a client file, while order rows
    // are always written.
    if (!statuses.clientFile.isEmpty())
        atualizaClienteIntegracao(m_context.database, statuses.clients, published(statuses.clientFile));
    atualizaPedidoIntegracao(m_context.database, statuses.orders, published(statuses.orderFile));
}

} // namespace rot
