#pragma once

#include "returns/RouteReturn.h"

namespace rot::db {
class DataSet;
}

namespace rot::returns {

// What a file import asks of a company: the return file's format (its routing
// system decides) and the toll expense type (null read as 0).
struct FileImportSettings {
    Roteirizador roteirizador = Roteirizador::Roadnet;
    double idTipoDespesaPedagio = 0;

    // The toll expense type of row 0 of ORVEX_VEN.PARAMETROS.
    static FileImportSettings fromParameters(const db::DataSet &parametros, Roteirizador roteirizador);
};

} // namespace rot::returns
