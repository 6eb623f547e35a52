/*
 * Describes the trip-monitoring system to the order integration screen, listing routed orders with
 * initial loads, and refuses any file export of orders.
 */
#include "routing/tripmonitoring/TripMonitoringRouting.h"

#include "routing/ExportSteps.h"

#include <QCoreApplication>

namespace rot::routing {

ScreenMode TripMonitoringRouting::screenMode() const
{
    ScreenMode mode;
    mode.caption = QT_TRANSLATE_NOOP("rot::TF_IntegracaoPedidosRoteirizacao", "Integração Pedidos Ravex 2.0");
    mode.listsRoutedOrders = true;
    mode.initialLoads = true;
    return mode;
}

ExportedOrders TripMonitoringRouting::writeOrders(const ExportContext &context, const OrderSelection &) const
{
    // The selection is ignored and no ExportedOrders is built.
    refuseFileExport(context);
}

} // namespace rot::routing
