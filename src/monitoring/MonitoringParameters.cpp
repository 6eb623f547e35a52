/*
 * Reads the monitoring columns of the sales parameters into one MonitoringParameters value, and
 * picks the API id of a provider from it. A missing parameters row yields a value whose fields are
 * all default: an empty layout, so platform() gives Platform::None, and null ids, so apiId() gives
 * 0 for every known provider.
 */
#include "monitoring/MonitoringParameters.h"

#include "platform/db/Query.h"

namespace rot::monitoring {

MonitoringParameters MonitoringParameters::read(db::Database &db)
{
    db::Query query(db, QStringLiteral(
        "SELECT LAYOUT_INTEGRACAO, ID_API_CARGA_PATHFIND, ID_API_CARGA_TRAFEGUS, CODIGO_PGR_PADRAO, ID_API_RAVEX,"
        " ID_EMPRESA_RAVEX, ID_EMBARCADOR_RAVEX FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
    // Bound to the literal 1, not to the company of the run.
    query.setParam(QStringLiteral("codigo_empresa"), 1);
    query.open();
    MonitoringParameters p;
    // No row: the default-built value goes back, never an error.
    if (query.recordCount() == 0)
        return p;
    query.first();
    // Trimmed so that padding around the provider code does not change the platform read from it.
    p.layoutIntegracao = query.field(QStringLiteral("LAYOUT_INTEGRACAO")).toText().trimmed();
    p.idApiCargaPathfind = query.field(QStringLiteral("ID_API_CARGA_PATHFIND"));
    p.idApiCargaTrafegus = query.field(QStringLiteral("ID_API_CARGA_TRAFEGUS"));
    p.codigoPgrPadrao = query.field(QStringLiteral("CODIGO_PGR_PADRAO"));
    p.idApiRavex = query.field(QStringLiteral("ID_API_RAVEX"));
    p.idEmpresaRavex = query.field(QStringLiteral("ID_EMPRESA_RAVEX"));
    p.idEmbarcadorRavex = query.field(QStringLiteral("ID_EMBARCADOR_RAVEX"));
    return p;
}

int MonitoringParameters::apiId(Platform platform) const
{
    // Platform::None is the only case without a column, so only it reaches the null pointer and
    // -1.
    const db::Value *id = platform == Platform::PathFind   ? &idApiCargaPathfind
                          : platform == Platform::Trafegus ? &idApiCargaTrafegus
                          : platform == Platform::Ravex    ? &idApiRavex
                                                           : nullptr;
    if (!id)
        return -1;
    // A provider whose id column is null, for example Trafegus with ID_API_CARGA_TRAFEGUS unset,
    // gives 0 and not -1.
    return id->isNull() ? 0 : id->toInt();
}

} // namespace rot::monitoring
