#pragma once

#include "routing/RoutingSystem.h"

namespace rot::routing {

// Visilog (layout 2): the sheets CLI….xls and PED….xls; routes from its web service.
class VisilogRouting : public RoutingSystem {
public:
    ScreenMode screenMode() const override;
    ReturnSource returnSource() const override { return ReturnSource::WebService; }
    [[noreturn]] void refuseNothingTicked(const ExportContext &context) const override;
    ExportedOrders writeOrders(const ExportContext &context, const OrderSelection &selection) const override;
};

} // namespace rot::routing
