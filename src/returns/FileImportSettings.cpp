/*
 * Builds the settings for a file import from the routing system passed in and the toll expense
 * type in the first row of the parameters; a null toll expense type becomes 0.
 */
#include "returns/FileImportSettings.h"

#include "platform/db/DataSet.h"

namespace rot::returns {

FileImportSettings FileImportSettings::fromParameters(const db::DataSet &parametros, Roteirizador roteirizador)
{
    FileImportSettings settings;
    settings.roteirizador = roteirizador;
    const db::Value pedagio = parametros.value(0, QStringLiteral("ID_TIPO_DESPESA_PEDAGIO"));
    settings.idTipoDespesaPedagio = pedagio.isNull() ? 0 : pedagio.toDouble();
    return settings;
}

} // namespace rot::returns
