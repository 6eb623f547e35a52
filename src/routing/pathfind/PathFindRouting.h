#pragma once

#include "routing/RoutingSystem.h"

namespace rot::routing {

// PathFind (layout 3): dated client, product, order and vehicle files; routes
// from its return file (the trip-monitoring columns when PathFind also
// monitors the company's trips). The initial loads of the systems without
// their own write these files too.
class PathFindRouting : public RoutingSystem {
public:
    ScreenMode screenMode() const override;
    ReturnSource returnSource() const override { return ReturnSource::File; }
    ExportedOrders writeOrders(const ExportContext &context, const OrderSelection &selection) const override;
    QStringList orderListFields() const override;
    std::optional<returns::FileImportSettings> fileImport(const db::DataSet &parametros) const override;
};

} // namespace rot::routing
