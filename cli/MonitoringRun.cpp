/*
 * Echoes every monitoring platform log line to standard error, counting red ones; a run finishes
 * only when the operation ended with no red line and no error dialog.
 */
#include "MonitoringRun.h"

#include "Arguments.h"
#include "Session.h"

namespace rot::cli {

void ConsoleMonitoringLog::exibirLog(const QString &texto, monitoring::LogColor cor)
{
    if (cor == monitoring::LogColor::Red)
        ++m_errors;
    printError(texto);
}

MonitoringRun::MonitoringRun(Session &session)
    : m_session(session), m_commands(session.database(), m_http, m_log, session.company())
{
}

int MonitoringRun::exitStatus(bool ended) const
{
    return ended && m_log.errorCount() == 0 && m_session.dialogs().errorCount() == 0 ? Finished : Stopped;
}

} // namespace rot::cli
