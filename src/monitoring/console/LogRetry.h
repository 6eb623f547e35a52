#pragma once

#include "monitoring/MonitoringLog.h"
#include "monitoring/TripPlatforms.h"

#include <QCoreApplication>
#include <QString>
#include <map>
#include <vector>

namespace rot::db {
class Database;
}
namespace rot::net {
class HttpClient;
}
namespace rot::ui {
class Progress;
}

namespace rot::monitoring {

class MonitoringCommands;
struct LogEntry;

struct RetryOutcome {
    double id = 0;
    bool ok = false;
    QString reason; // why it failed, or what there was to do
};

// "Reenviar": a logged call that needs attention is run again: the command
// that logged it, on its subject (the order of an order send, the vehicle of a
// vehicle send, the load of a trip operation, the company of a routes import,
// the account of an authentication), through the buttons' own commands and with
// their lines on the monitoring log. A retry that succeeds closes the row and
// the earlier pending rows of the same resource and subject; one that fails
// leaves them, and the retry's own calls are logged as every call is. A send
// is tried once per run, however many of its rows are asked for.
class LogRetry {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::LogRetry)

public:
    LogRetry(db::Database &db, net::HttpClient &http, MonitoringLog &log);

    RetryOutcome retry(double id);
    // Each in turn, the progress counting them.
    std::vector<RetryOutcome> retry(const std::vector<double> &ids, ui::Progress &progress);

private:
    RetryOutcome retryEntry(const LogEntry &entry);
    // Runs the entry's command; false when it did not end as it should.
    bool runCommand(const LogEntry &entry, MonitoringCommands &commands, QString &refusal);
    // What says the work of the entry's command is there already (the trip sent,
    // released or cancelled as asked, the order integrated); empty when it is not.
    QString workAlreadyDone(const LogEntry &entry, Platform platform);
    bool orderIntegrated(double pedido);
    // Why the subject cannot be found any more (an order, vehicle or load of
    // the company); empty when it is there.
    QString missingSubject(const LogEntry &entry);

    // What a retry sends again: rows of one resource and subject are one send.
    static QString sendOf(const LogEntry &entry);

    db::Database &m_db;
    net::HttpClient &m_http;
    MonitoringLog &m_log;
    // The sends that failed in this run, by the row that tried them: not tried again
    // in the same run, so that a platform still down gets one call per send, not one per row.
    std::map<QString, double> m_failedSends;
};

} // namespace rot::monitoring
