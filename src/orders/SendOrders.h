#pragma once

#include "orders/OrderExportRun.h"
#include "orders/PlatformRunner.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

namespace rot {

// An order the monitoring platform took, and the id it gave it.
struct SentOrder {
    qint64 sequencialPedido = 0;
    QString idIntegracao;
};

// The send command, as the main screen's "Gerar" and `roteirizacao export`
// run it: the ticked orders of a list go to the company's routing system,
// written to its files by the export run, or sent one by one to the
// trip-monitoring platform. The screen and the command line differ only in
// where the SEFAZ check and the platform's log show.
class SendOrders {
public:
    struct Surroundings {
        // Unticks the pending orders of clients SEFAZ does not enable; before a file export.
        std::function<void(db::DataSet &pending)> checkClientsAtSefaz;
        // Refuses a list of another company than the chosen one (rot::Abort after its message).
        std::function<void(ExportList list)> checkList;
        PlatformRunner onPlatform;
    };

    SendOrders(const ExportContext &context, const routing::RoutingSystem &system, Surroundings surroundings);

    // The data-set rows of the list in the order shown, read after the SEFAZ check.
    using ShownRows = std::function<std::vector<int>()>;

    // rows: the order list. True when every ticked order went; false when the
    // user declined or some order stayed (left out for another workstation, or
    // not taken by the platform). A refusal ends in rot::Abort after its
    // message. refreshLists runs once the export's files are in place. The
    // platform takes pending orders only: the sent list of a platform company
    // meets the export run's refusal.
    bool run(ExportList list, db::DataSet &rows, const ShownRows &shown,
             const std::function<void()> &refreshLists = {});

    // The export's files in place, full paths, in writing order.
    const QStringList &writtenFiles() const { return m_written; }
    // The orders the platform took, in sending order.
    const std::vector<SentOrder> &sentToPlatform() const { return m_sent; }

private:
    bool sendToPlatform(const db::DataSet &rows, const std::vector<int> &shown);
    bool exportFiles(ExportList list, db::DataSet &rows, const ShownRows &shown,
                     const std::function<void()> &refreshLists);

    ExportContext m_context;
    const routing::RoutingSystem &m_system;
    Surroundings m_surroundings;
    QStringList m_written;
    std::vector<SentOrder> m_sent;
};

} // namespace rot
