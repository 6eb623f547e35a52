#pragma once

#include "platform/net/Json.h"

namespace rot::db {
class DataSet;
}

// The request bodies of PathFind, built from rows apart from the calls, so that
// they can be checked without HTTP.
namespace rot::monitoring::pathfind {

// The route of the current row with the POIs of every row.
net::Json loadingConfirmation(const db::DataSet &pois);

} // namespace rot::monitoring::pathfind
