#pragma once

#include "returns/ReturnFile.h"
#include "routing/RoutingSystem.h"

#include <memory>

namespace rot::db {
class Database;
}

namespace rot::routing {

// The one list of routing systems, by LAYOUT_EXPORTACAO_DADOS. A number not
// listed exports and loads as PathFind does, and asks nothing of the screen.
const RoutingSystem &routingSystem(int layoutExportacaoDados);
// The system of a row of ORVEX_VEN.PARAMETROS (row 0); the unlisted one without a row.
const RoutingSystem &routingSystem(const db::DataSet &parametros);
// The company's system, from its parameters.
const RoutingSystem &routingSystemOf(db::Database &db, double codigoEmpresa);

// The parser of a return file format.
std::unique_ptr<returns::ReturnParser> returnParser(returns::Roteirizador format);

} // namespace rot::routing
