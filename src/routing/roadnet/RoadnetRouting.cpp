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

ExportedOrders RoadnetRouting::writeOrders(const ExportContext &context, const OrderSelection &selection) const
{
    requireFolder(context);
    std::vector<TPedidoRoadnet> pedidos;
    for (int row : selection.ticked)
        pedidos.push_back(pedidoRoadnet(selection.rows, row));
    requireKeyList(context, selection.rows, selection.ticked);
    RoadnetOrderWriter writer(context);
    require(writer.write());
    ExportedOrders exported;
    exported.orders = orderStatuses(pedidos);
    exported.orderFile = writer.filePath();
    return exported;
}

WrittenFile RoadnetRouting::writeProducts(const ExportContext &context, db::Query &produtos) const
{
    RoadnetProductWriter writer(context);
    return written(writer, writer.write(produtos, true));
}

WrittenFile RoadnetRouting::writeClients(const ExportContext &context, db::Query &clientes) const
{
    RoadnetClientWriter writer(context);
    return written(writer, writer.write(clientes));
}

std::optional<returns::FileImportSettings> RoadnetRouting::fileImport(const db::DataSet &parametros) const
{
    return returns::FileImportSettings::fromParameters(parametros, returns::Roteirizador::Roadnet);
}

} // namespace rot::routing
