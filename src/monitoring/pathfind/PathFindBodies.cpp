/*
 * Builds PathFind's loading confirmation body from a data set of route POI rows.
 */
#include "monitoring/pathfind/PathFindBodies.h"

#include "platform/db/DataSet.h"

namespace rot::monitoring::pathfind {

net::Json loadingConfirmation(const db::DataSet &pois)
{
    net::Json route = net::Json::object();
    // idRoute comes from the current row, or is empty at the end of the set. The POIs are read
    // from every row by index, and the route is wrapped in a one-element array.
    route["idRoute"] = pois.eof() ? std::string() : pois.field(QStringLiteral("ROTA_MONITORAMENTO_ID")).toText().toStdString();
    net::Json list = net::Json::array();
    for (int i = 0; i < pois.recordCount(); ++i)
        list.push_back(pois.value(i, QStringLiteral("ROTA_MONITORAMENTO_POI")).toText().toStdString());
    route["pois"] = std::move(list);
    return net::Json::array({std::move(route)});
}

} // namespace rot::monitoring::pathfind
