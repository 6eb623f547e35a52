/*
 * Describes Roadnet to the order integration screen. It covers its mode with client and product
 * initial loads, the order export, the client and product loads through the Roadnet writers, and
 * the Roadnet return layout for importing routes.
 */
#include "routing/roadnet/RoadnetRouting.h"

#include "routing/ExportSteps.h"
#include "routing/ExportWriter.h"
#include "routing/roadnet/RoadnetWriters.h"

#include <QCoreApplication>

namespace rot::routing {

ScreenMode RoadnetRouting::screenMode() const
{
    ScreenMode mode;
    mode.caption = QT_TRANSLATE_NOOP("rot::TF_IntegracaoPedidosRoteirizacao", "Integração Pedidos Roadnet");
    mode.initialLoads = true;
    mode.clientAndProductLoads = true;
    return mode;
}

QStringList RoadnetRouting::orderListFields() const
{
    // The status rows' situation; the writers read the rest.
    return {QStringLiteral("SITUACAO")};
}

ExportedOrders RoadnetRouting::writeOrders(const ExportContext &context, const OrderSelection &selection) const
{
    requireFolder(context);
    // The statuses alone: the writer reads the orders from the database, a batch at a time.
    ExportedOrders exported;
    exported.orders.reserve(selection.ticked.size());
    for (int row : selection.ticked)
        exported.orders.push_back(orderStatus(pedidoRoadnet(selection.rows, row)));
    // The key list is stored before the writer opens its queries, which read the ticked orders
    // over this key list.
    requireKeyList(context, selection.rows, selection.ticked);
    RoadnetOrderWriter writer(context);
    require(writer.write());
    // Only the order file's path is returned; the item file's path stays with the writer's
    // itemFilePath.
    exported.orderFile = writer.filePath();
    return exported;
}

WrittenFile RoadnetRouting::writeProducts(const ExportContext &context, db::Query &produtos) const
{
    RoadnetProductWriter writer(context);
    // true leaves the caller's query parameters as given.
    return written(writer, writer.write(produtos, true));
}

WrittenFile RoadnetRouting::writeClients(const ExportContext &context, db::Query &clientes) const
{
    RoadnetClientWriter writer(context);
    // RoadnetClientWriter always sets CODIGO_EMPRESA and shows its own success message.
    return written(writer, writer.write(clientes));
}

std::optional<returns::FileImportSettings> RoadnetRouting::fileImport(const db::DataSet &parametros) const
{
    return returns::FileImportSettings::fromParameters(parametros, returns::Roteirizador::Roadnet);
}

} // namespace rot::routing
