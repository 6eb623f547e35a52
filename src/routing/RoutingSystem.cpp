/*
 * Holds the default behaviours of a routing system: the refusal of an empty selection, PathFind's
 * initial load writers, and no file import. written folds a writer's result into a WrittenFile.
 */
#include "routing/RoutingSystem.h"

#include "routing/ExportSteps.h"
#include "routing/pathfind/PathFindWriters.h"

namespace rot::routing {

void RoutingSystem::refuseNothingTicked(const ExportContext &context) const
{
    // The folder check is made before the refusal for a selection without orders.
    requireFolder(context);
    refuseNoOrder(context);
}

WrittenFile RoutingSystem::writeProducts(const ExportContext &context, db::Query &produtos) const
{
    PathFindProductWriter writer(context);
    // The products file is written with the second argument set to true.
    return written(writer, writer.write(produtos, true));
}

WrittenFile RoutingSystem::writeVehicles(const ExportContext &context) const
{
    PathFindVehicleWriter writer(context);
    return written(writer, writer.write());
}

WrittenFile RoutingSystem::writeClients(const ExportContext &context, db::Query &clientes) const
{
    PathFindClientWriter writer(context);
    return written(writer, writer.write(clientes));
}

WrittenFile written(const ExportWriter &writer, bool ok)
{
    // A failed write yields an empty path even if the writer had recorded one.
    return {ok, ok ? writer.filePath() : QString()};
}

std::optional<returns::FileImportSettings> RoutingSystem::fileImport(const db::DataSet &) const
{
    return std::nullopt;
}

} // namespace rot::routing
