/*
 * Maps a company's layout number to the one shared instance of its routing system, and a return
 * file format to a new parser of that format. The instances are function statics, built on first
 * use and living until exit. Any number outside the listed layouts, a missing parameters row
 * included, lands on UnlistedRouting.
 */
#include "routing/RoutingSystems.h"

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "routing/generic/GenericRouting.h"
#include "routing/pathfind/PathFindReturnParser.h"
#include "routing/pathfind/PathFindRouting.h"
#include "routing/roadnet/RoadnetReturnParser.h"
#include "routing/roadnet/RoadnetRouting.h"
#include "routing/tripmonitoring/TripMonitoringRouting.h"
#include "routing/visilog/VisilogRouting.h"

namespace rot::routing {

namespace {
// A layout number no system claims: PathFind's files, nothing on the screen, no return.
class UnlistedRouting : public PathFindRouting {
public:
    // An empty ScreenMode: no caption, no pages.
    ScreenMode screenMode() const override { return {}; }
    ReturnSource returnSource() const override { return ReturnSource::None; }
    std::optional<returns::FileImportSettings> fileImport(const db::DataSet &) const override { return std::nullopt; }
};
} // namespace

const RoutingSystem &routingSystem(int layoutExportacaoDados)
{
    // Built once on the first call; callers hold references to these for the program's life.
    static const GenericRouting generic;
    static const VisilogRouting visilog;
    static const PathFindRouting pathFind;
    static const TripMonitoringRouting tripMonitoring;
    static const RoadnetRouting roadnet;
    static const UnlistedRouting unlisted;
    // Casting an unlisted number such as 0 or 9 matches no case and falls through to the unlisted
    // system.
    switch (Layout(layoutExportacaoDados)) {
    case Layout::Roteirizador: return generic;
    case Layout::Visilog: return visilog;
    case Layout::PathFind: return pathFind;
    case Layout::Monitoramento: return tripMonitoring;
    case Layout::Roadnet: return roadnet;
    }
    return unlisted;
}

const RoutingSystem &routingSystem(const db::DataSet &parametros)
{
    // A closed or empty data set falls to routingSystem(0), the unlisted system.
    if (!parametros.isOpen() || parametros.recordCount() == 0)
        return routingSystem(0);
    // Only row 0 is read.
    return routingSystem(parametros.value(0, QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).toInt());
}

const RoutingSystem &routingSystemOf(db::Database &db, double codigoEmpresa)
{
    // Each call queries the parameters again; nothing is cached.
    db::Query parametros(db, QStringLiteral("SELECT P.* FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    parametros.open();
    return routingSystem(parametros);
}

std::unique_ptr<returns::ReturnParser> returnParser(returns::Roteirizador format)
{
    switch (format) {
    case returns::Roteirizador::Roadnet: return std::make_unique<RoadnetReturnParser>();
    // The flag tells the parser whether the format is the monitoring variant.
    case returns::Roteirizador::PathFind: return std::make_unique<PathFindReturnParser>(false);
    case returns::Roteirizador::PathFindMonitoramento: return std::make_unique<PathFindReturnParser>(true);
    }
    // A format outside the switch yields nullptr, which the caller must check.
    return nullptr;
}

} // namespace rot::routing
