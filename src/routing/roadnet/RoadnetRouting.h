/*
 * Declares the RoutingSystem overrides for Roadnet, including the client and product load writers
 * that its screen mode turns on.
 */
#pragma once

#include "routing/RoutingSystem.h"

namespace rot::routing {

// Roadnet (layout 5): dated order, client and product files; routes from its return file.
class RoadnetRouting : public RoutingSystem {
public:
    ScreenMode screenMode() const override;
    ReturnSource returnSource() const override { return ReturnSource::File; }
    ExportedOrders writeOrders(const ExportContext &context, const OrderSelection &selection) const override;
    QStringList orderListFields() const override;
    // Called for the product initial load; the writer keeps the query's parameters.
    WrittenFile writeProducts(const ExportContext &context, db::Query &produtos) const override;
    WrittenFile writeClients(const ExportContext &context, db::Query &clientes) const override;
    // It returns false because RoadnetClientWriter shows its own success message.
    bool clientWriterIsSilent() const override { return false; }
    std::optional<returns::FileImportSettings> fileImport(const db::DataSet &parametros) const override;
};

} // namespace rot::routing
