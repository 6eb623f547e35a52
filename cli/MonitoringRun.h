#pragma once

#include "monitoring/MonitoringCommands.h"
#include "platform/net/HttpClient.h"

namespace rot::cli {

class Session;

// Where the platform's log lines go: standard output when they are what the
// command reports, standard error when the command prints results of its own.
enum class LogStream { Output, Error };

// The monitoring platform's log lines, one a line, red ones counted.
class ConsoleMonitoringLog : public monitoring::MonitoringLog {
public:
    explicit ConsoleMonitoringLog(LogStream stream) : m_stream(stream) {}
    void exibirLog(const QString &texto, monitoring::LogColor cor) override;
    int errorCount() const { return m_errors; }

private:
    LogStream m_stream;
    int m_errors = 0;
};

// A scheduled run of the monitoring screen's commands for the session's company.
// It finished only when the command ended without a red line or an error message.
class MonitoringRun {
public:
    explicit MonitoringRun(Session &session, LogStream log = LogStream::Output);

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
