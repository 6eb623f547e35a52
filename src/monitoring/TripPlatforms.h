#pragma once

#include <QString>
#include <memory>

namespace rot::monitoring {

// LAYOUT_INTEGRACAO of company 1's parameters: the platform that monitors the trips.
enum class Platform { None, Ravex, Trafegus, PathFind };

// The one place the provider codes are read ('X' Ravex, 'T' Trafegus, 'P' PathFind).
Platform platformOf(const QString &layoutIntegracao);
QString providerCode(Platform platform);

class MonitoringClient;
class TripPlatform;

// The trip operations of load sequencialRomaneio on the platform; none for Platform::None.
std::unique_ptr<TripPlatform> tripPlatform(Platform platform, MonitoringClient &client, qint64 sequencialRomaneio);

} // namespace rot::monitoring
