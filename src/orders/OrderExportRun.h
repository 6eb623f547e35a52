#pragma once

#include "routing/ExportWriter.h"
#include "routing/RoutingSystem.h"
#include "routing/RoutingSystems.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace rot::db {
class DataSet;
}

namespace rot {

// The company parameters an export reads (ORVEX_VEN.PARAMETROS).
struct CompanyExportParameters {
    const routing::RoutingSystem *system = &routing::routingSystem(0); // LAYOUT_EXPORTACAO_DADOS
    QString folder;  // CAMINHO_GRAVACAO_ARQUIVO_EXP, as stored

    // From row 0 of an opened Q_Parametros; nothing when it has no row.
    static CompanyExportParameters fromParameters(const db::DataSet &parametros);
    static CompanyExportParameters load(db::Database &db, double companyCode);
};

// Which order list the ticked rows come from.
enum class ExportList {
    Pendentes, // gerarRemessaPedidos
    Enviados,  // regerarRemessaPedidos
};

// The order export run: the ticked rows of an order list written to the files
// of the company's routing layout, then a status row per exported order. All or
// nothing, in one transaction: the run claims its orders (those another
// workstation holds or has just sent are left out and named), the files wait
// under temporary names in the export folder, take their names without
// replacing any file, and the status rows name them as published; a failed
// commit withdraws them. A failure leaves no export file and no status row.
class OrderExportRun {
public:
    // context.folder and context.companyCode as the company's parameters give them.
    OrderExportRun(const ExportContext &context, const routing::RoutingSystem &system);
    ~OrderExportRun();

    // rows: the order list; shown: its data-set rows in the order the grid shows
    // them. Only shown rows whose SELECIONADO is 1 are exported, and exactly
    // those get status rows. refreshLists runs once, after the files are in
    // place. Returns false when the user declined. A refusal or a writer's
    // failure ends in rot::Abort after its message; other failures propagate
    // (a conflict with another workstation after three runs, in words).
    // A system that sends through the monitoring platform is always refused.
    bool run(ExportList list, const db::DataSet &rows, const std::vector<int> &shown,
             const std::function<void()> &refreshLists = {});

    // Every file the last run put in place, full paths, in writing order.
    const QStringList &writtenFiles() const { return m_written; }
    // The ticked orders the last run left out: another workstation held or had sent them.
    const QList<qint64> &ordersElsewhere() const { return m_elsewhere; }

private:
    bool exportOnce(ExportList list, const db::DataSet &rows, std::vector<int> ticked);
    std::vector<int> claimOrders(ExportList list, const db::DataSet &rows, const std::vector<int> &ticked);
    void record(const routing::ExportedOrders &statuses);

    ExportContext m_context;
    const routing::RoutingSystem &m_system;
    std::unique_ptr<FileBatch> m_files;
    QStringList m_written;
    QList<qint64> m_elsewhere;
};

} // namespace rot
