#pragma once

#include "routing/RoutingSystem.h"

namespace rot::routing {

// The trip-monitoring platform as routing system (layout 4): orders and
// vehicles are sent to the platform, no file; routes come back from it.
class TripMonitoringRouting : public RoutingSystem {
public:
    ScreenMode screenMode() const override;
    ReturnSource returnSource() const override { return ReturnSource::Platform; }
    bool sendsThroughPlatform() const override { return true; }
    ExportedOrders writeOrders(const ExportContext &context, const OrderSelection &selection) const override;
};

} // namespace rot::routing
