#pragma once

#include "monitoring/MonitoringCommands.h"
#include "platform/net/HttpClient.h"

namespace rot::cli {

class Session;

// The monitoring platform's log lines, messages like any other: one a line on
// standard error, red ones counted. Standard output keeps the results.
class ConsoleMonitoringLog : public monitoring::MonitoringLog {
public:
    void exibirLog(const QString &texto, monitoring::LogColor cor) override;
    int errorCount() const { return m_errors; }

private:
    int m_errors = 0;
};

// A scheduled run of the monitoring screen's commands for the session's company.
// It finished only when the command ended without a red line or an error message.
class MonitoringRun {
public:
    explicit MonitoringRun(Session &session);

    monitoring::MonitoringCommands &commands() { return m_commands; }
    // ended: what the button said of its operation.
    int exitStatus(bool ended = true) const;

private:
    Session &m_session;
    net::HttpClient m_http;
    ConsoleMonitoringLog m_log;
    monitoring::MonitoringCommands m_commands;
};

} // namespace rot::cli
