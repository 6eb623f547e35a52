/*
 * Describes PathFind to the order integration screen and runs its order export. It covers the
 * screen mode, the single status field the order list needs, the export that writes the client,
 * product and order files, and the choice of return layout for importing routes.
 */
#include "routing/pathfind/PathFindRouting.h"

#include "monitoring/TripPlatforms.h"
#include "platform/db/DataSet.h"
#include "routing/ExportSteps.h"
#include "routing/ExportWriter.h"
#include "routing/pathfind/PathFindWriters.h"

#include <QCoreApplication>

namespace rot::routing {

ScreenMode PathFindRouting::screenMode() const
{
    ScreenMode mode;
    mode.caption = QT_TRANSLATE_NOOP("rot::TF_IntegracaoPedidosRoteirizacao", "Integração Pedidos Pathfind");
    mode.listsRoutedOrders = true;
    mode.initialLoads = true;
    return mode;
}

QStringList PathFindRouting::orderListFields() const
{
    // The status rows' situation; the writers read the rest.
    return {QStringLiteral("SITUACAO")};
}

ExportedOrders PathFindRouting::writeOrders(const ExportContext &context, const OrderSelection &selection) const
{
    requireFolder(context);
    // The statuses alone: the writers read the orders from the database, a batch at a time.
    ExportedOrders exported;
    exported.orders.reserve(selection.ticked.size());
    for (int row : selection.ticked)
        exported.orders.push_back(orderStatus(pedidoRoteirizador(selection.rows, row)));
    // The key list is stored after the statuses are read and before any writer opens its query,
    // since the writers read the orders over this key list.
    requireKeyList(context, selection.rows, selection.ticked);
    PathFindClientWriter clientWriter(context);
    // In this run the client and product writers show no message; the order writer comes last,
    // shows the one success message, and only its path is handed back.
    require(clientWriter.write());
    PathFindProductWriter productWriter(context);
    require(productWriter.write());
    PathFindOrderWriter orderWriter(context);
    require(orderWriter.write());
    exported.orderFile = orderWriter.filePath();
    return exported;
}

std::optional<returns::FileImportSettings> PathFindRouting::fileImport(const db::DataSet &parametros) const
{
    // PathFind monitoring the company's trips too returns the trip-monitoring columns.
    const bool monitoramento =
        parametros.value(0, QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).toInt() == 1
        && monitoring::platformOf(parametros.value(0, QStringLiteral("LAYOUT_INTEGRACAO")).toText())
               == monitoring::Platform::PathFind;
    // When the flag is 1 but the layout belongs to another platform, the plain PathFind columns
    // are used.
    return returns::FileImportSettings::fromParameters(
        parametros, monitoramento ? returns::Roteirizador::PathFindMonitoramento : returns::Roteirizador::PathFind);
}

} // namespace rot::routing
