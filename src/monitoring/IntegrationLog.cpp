/*
 * Sits between a monitoring screen and IntegrationConsole, passing every text through the platform
 * connection's masking before it is shown or written to the log, and attaching the current
 * command, when set, to each logged call.
 */
#include "monitoring/IntegrationLog.h"

#include "monitoring/PlatformConnection.h"

namespace rot::monitoring {

IntegrationLog::IntegrationLog(db::Database &db, MonitoringLog &screen, const PlatformConnection &connection)
    : m_screen(screen), m_connection(connection), m_console(db)
{
}

void IntegrationLog::exibirLog(const QString &texto, LogColor cor)
{
    // The screen never receives the unmasked text.
    m_screen.exibirLog(m_connection.mask(texto), cor);
}

void IntegrationLog::gravarLogIntegracao(const QString &resource, int kind, const QString &label,
                                         const QString &resposta, const QString &envio, const QString &chave,
                                         int status, int idApi, bool failed)
{
    // Label, request and key are masked while the response goes through quoted; the int idApi is
    // widened to double, and the returned row id is discarded.
    m_console.gravarLogIntegracao(resource, kind, m_connection.mask(label), m_connection.quoted(resposta),
                                  m_connection.mask(envio), m_connection.mask(chave), status, idApi, failed,
                                  m_command ? &*m_command : nullptr);
}

} // namespace rot::monitoring
