#pragma once

#include "routing/RoutingSystem.h"

namespace rot::routing {

// The generic routing system (layout 1): the text files CLI… and PED….
class GenericRouting : public RoutingSystem {
public:
    ScreenMode screenMode() const override;
    QStringList orderListFields() const override;
    [[noreturn]] void refuseNothingTicked(const ExportContext &context) const override;
    ExportedOrders writeOrders(const ExportContext &context, const OrderSelection &selection) const override;
};

} // namespace rot::routing
