#pragma once

#include "monitoring/TripPlatforms.h"

#include "platform/db/Value.h"

#include <QString>

namespace rot::db {
class Database;
}

namespace rot::monitoring {

// The monitoring columns of the sales parameters (query Q_Parametros). They are
// read for company 1 whatever the company of the run: the ERP keeps one
// monitoring set-up per installation, and its other programs read it so.
struct MonitoringParameters {
    QString layoutIntegracao; // the provider code of the platform
    db::Value idApiCargaPathfind;
    db::Value idApiCargaTrafegus;
    db::Value codigoPgrPadrao;
    db::Value idApiRavex;
    db::Value idEmpresaRavex;
    db::Value idEmbarcadorRavex;

    static MonitoringParameters read(db::Database &db);
    Platform platform() const { return platformOf(layoutIntegracao); }
    // The API id of a provider; 0 when null; -1 for an unknown provider.
    int apiId(Platform platform) const;
};

} // namespace rot::monitoring
