/*
 * Maps the LAYOUT_INTEGRACAO code to a Platform and back, and builds the TripPlatform object for a
 * load. platformOf() and providerCode() are inverses for the three known codes.
 */
#include "monitoring/TripPlatforms.h"

#include "monitoring/pathfind/PathFindTrips.h"
#include "monitoring/ravex/RavexTrips.h"
#include "monitoring/trafegus/TrafegusTrips.h"

namespace rot::monitoring {

Platform platformOf(const QString &layoutIntegracao)
{
    const QString code = layoutIntegracao.trimmed();
    if (code.isEmpty())
        return Platform::None;
    // Only the first character after trimming counts, and it is case-sensitive: "Xfoo" gives
    // Ravex, and "x" gives None.
    switch (code.at(0).unicode()) {
    case 'X': return Platform::Ravex;
    case 'T': return Platform::Trafegus;
    case 'P': return Platform::PathFind;
    default: return Platform::None;
    }
}

QString providerCode(Platform platform)
{
    switch (platform) {
    case Platform::Ravex: return QStringLiteral("X");
    case Platform::Trafegus: return QStringLiteral("T");
    case Platform::PathFind: return QStringLiteral("P");
    case Platform::None: break;
    }
    // Platform::None has no code, so it gives an empty string.
    return {};
}

std::unique_ptr<TripPlatform> tripPlatform(Platform platform, MonitoringClient &client, qint64 sequencialRomaneio)
{
    switch (platform) {
    case Platform::Ravex: return std::make_unique<RavexTrips>(client, sequencialRomaneio);
    case Platform::Trafegus: return std::make_unique<TrafegusTrips>(client, sequencialRomaneio);
    case Platform::PathFind: return std::make_unique<PathFindTrips>(client, sequencialRomaneio);
    case Platform::None: break;
    }
    // No platform object for None; callers check for null before use.
    return nullptr;
}

} // namespace rot::monitoring
