#include "returns/FileImportSettings.h"

#include "platform/db/DataSet.h"

namespace rot::returns {

std::optional<FileImportSettings> FileImportSettings::fromParameters(const db::DataSet &parametros)
{
    if (!parametros.isOpen() || parametros.recordCount() == 0)
        return std::nullopt;
    const auto campo = [&parametros](const char *nome) { return parametros.value(0, QLatin1String(nome)); };
    FileImportSettings settings;
    switch (campo("LAYOUT_EXPORTACAO_DADOS").toInt()) {
    case 5:
        settings.roteirizador = Roteirizador::Roadnet;
        break;
    case 3:
        settings.roteirizador = campo("UTILIZA_MONITORAMENTO_VIAGEM").toInt() == 1
                                        && campo("LAYOUT_INTEGRACAO").toText() == QLatin1String("P")
                                    ? Roteirizador::PathFindMonitoramento
                                    : Roteirizador::PathFind;
        break;
    default:
        return std::nullopt;
    }
    const db::Value pedagio = campo("ID_TIPO_DESPESA_PEDAGIO");
    settings.idTipoDespesaPedagio = pedagio.isNull() ? 0 : pedagio.toDouble();
    return settings;
}

} // namespace rot::returns
