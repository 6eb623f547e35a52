#pragma once

#include "returns/FileImportSettings.h"
#include "routing/ExportRecords.h"
#include "routing/IntegrationStatus.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace rot {
struct ExportContext;
class ExportWriter;
} // namespace rot
namespace rot::db {
class DataSet;
class Query;
} // namespace rot::db
namespace rot::routing {

// LAYOUT_EXPORTACAO_DADOS of a company's parameters: which routing system its orders go to.
enum class Layout { Roteirizador = 1, Visilog = 2, PathFind = 3, Monitoramento = 4, Roadnet = 5 };

// Where a routing system's planned routes come back from.
enum class ReturnSource { None, File, WebService, Platform };

// What the main screen shows for a routing system.
struct ScreenMode {
    // The screen's title, a text of TF_IntegracaoPedidosRoteirizacao; none keeps the one it has.
    const char *caption = nullptr;
    bool listsRoutedOrders = false; // the page of routed orders
    bool initialLoads = false;      // the page of initial loads
    // The initial loads of clients and products in place of the vehicles'.
    bool clientAndProductLoads = false;
};

// The ticked rows of an order list an export run writes: data-set rows, in the order shown.
struct OrderSelection {
    const db::DataSet &rows;
    const std::vector<int> &ticked;
    OrderSource source = OrderSource::Pendentes;
};

// What a routing system's export files call for: the status rows, and the files they name.
struct ExportedOrders {
    std::vector<OrderStatus> orders;
    QString orderFile; // full paths as written
    std::vector<TClienteRastreador> clients; // Visilog
    QString clientFile;
    bool bareNames = false; // the rows carry the name without its folder
};

// An initial load's file: whether its writer succeeded, and the file it handed back.
struct WrittenFile {
    bool ok = false;
    QString path;
};

// One routing system: its export files, its initial loads, its return and the
// screen mode it asks for. Its writers and return parser live in its folder;
// routing/RoutingSystems.cpp lists them all. A writer that fails has shown why,
// and the export ends in rot::Abort.
class RoutingSystem {
public:
    virtual ~RoutingSystem() = default;

    virtual ScreenMode screenMode() const = 0;
    virtual ReturnSource returnSource() const { return ReturnSource::None; }
    // Orders and vehicles go to the trip-monitoring platform instead of files.
    virtual bool sendsThroughPlatform() const { return false; }
    // An export with no order ticked: the system's refusal, ending in rot::Abort.
    [[noreturn]] virtual void refuseNothingTicked(const ExportContext &context) const;
    // The selection written to the files of this system, which wait in context.files.
    virtual ExportedOrders writeOrders(const ExportContext &context, const OrderSelection &selection) const = 0;
    // The order list's columns writeOrders reads beyond SEQUENCIAL_PEDIDO and
    // SELECIONADO (the writers read the rest from the database themselves): a run
    // of a month of orders then holds only those. Empty: all.
    virtual QStringList orderListFields() const { return {}; }

    // The initial loads; a writer that failed said why. PathFind's files by default.
    virtual WrittenFile writeProducts(const ExportContext &context, db::Query &produtos) const;
    virtual WrittenFile writeVehicles(const ExportContext &context) const;
    virtual WrittenFile writeClients(const ExportContext &context, db::Query &clientes) const;
    // The client file says nothing of its success: the initial load says "Arquivo gerado com sucesso!".
    virtual bool clientWriterIsSilent() const { return true; }

    // What a file import of this system asks for a company (a row of
    // ORVEX_VEN.PARAMETROS); nothing when its routes do not come as a file.
    virtual std::optional<returns::FileImportSettings> fileImport(const db::DataSet &parametros) const;
};

// What a writer's write() came to.
WrittenFile written(const ExportWriter &writer, bool ok);

} // namespace rot::routing
