#pragma once

#include "returns/RouteReturn.h"

#include <optional>

namespace rot::db {
class DataSet;
}

namespace rot::returns {

// What a company's parameters (a row of ORVEX_VEN.PARAMETROS) ask of a file
// import: the importer by routing layout (5 Roadnet, 3 PathFind; PathFind's
// trip-monitoring layout when UTILIZA_MONITORAMENTO_VIAGEM is 1 and
// LAYOUT_INTEGRACAO is 'P') and the toll expense type (null read as 0).
struct FileImportSettings {
    Roteirizador roteirizador = Roteirizador::Roadnet;
    double idTipoDespesaPedagio = 0;

    // Nothing when the data set has no row or the layout returns no file.
    static std::optional<FileImportSettings> fromParameters(const db::DataSet &parametros);
};

} // namespace rot::returns
