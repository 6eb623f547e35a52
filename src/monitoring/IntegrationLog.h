#pragma once

#include "monitoring/IntegrationConsole.h"
#include "monitoring/MonitoringLog.h"

namespace rot::monitoring {

class PlatformConnection;

// Where a command's calls are told: the lines of the on-screen log and the rows
// of the integration log (ORVEX_MAT.INTEGRACAO_LOG), both masked by the connection.
class IntegrationLog {
public:
    IntegrationLog(db::Database &db, MonitoringLog &screen, const PlatformConnection &connection);

    void exibirLog(const QString &texto, LogColor cor);
    void gravarLogIntegracao(const QString &resource, int kind, const QString &label, const QString &resposta,
                             const QString &envio, const QString &chave, int status, int idApi, bool failed = false);

    IntegrationConsole &console() { return m_console; }

    // Every row written from now on is kept with this command; none after endCommand().
    void beginCommand(const LoggedCommand &command) { m_command = command; }
    void endCommand() { m_command.reset(); }

private:
    MonitoringLog &m_screen;
    const PlatformConnection &m_connection;
    IntegrationConsole m_console;
    std::optional<LoggedCommand> m_command;
};

} // namespace rot::monitoring
