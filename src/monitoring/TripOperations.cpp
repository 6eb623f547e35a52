/*
 * Runs one load's trip-mode operations: it sets the load in the client's shared state, prepares
 * the client, and hands the work to the platform object from tripPlatform(). Operations the
 * platform lacks are refused before any read or send. "Cancelar Rotas" is done here for every
 * platform: a PUT on the route, then a PUT on its orders, each through routeCall(), and an
 * integration log row for each.
 */
#include "monitoring/TripOperations.h"

#include "monitoring/TripPlatform.h"
#include "monitoring/TripPlatforms.h"
#include "monitoring/TripQueries.h"
#include "platform/base/Error.h"

#include <QCoreApplication>

namespace rot::monitoring {

TripOperations::TripOperations(MonitoringClient &client, qint64 sequencialRomaneio)
    : m_client(client), m_romaneio(sequencialRomaneio)
{
    // Stored in the client's shared state at construction, before any operation reads it.
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
}

void TripOperations::operacaoEnvia()
{
    // The error flag of the shared state is cleared before this run starts.
    m_client.state().vErro = false;
    // Claimed before the parameter checks, which read the load's status as another workstation left it.
    const auto claim = m_client.claimOrStop(ClaimKind::Load, m_romaneio,
                                            tr("A carga %1 está sendo enviada por outra estação.").arg(m_romaneio));
    m_client.prepare();
    // With Platform::None, only the claim and prepare() take place.
    if (const auto platform = tripPlatform(m_client.platform(), m_client, m_romaneio))
        platform->operacaoEnvia();
}

// An operation the platform does not have is refused before anything is read or sent.
void TripOperations::operacaoResolve()
{
    const auto platform = tripPlatform(m_client.platform(), m_client, m_romaneio);
    if (platform && !platform->resolves())
        refuseOperation(QStringLiteral("Resolve"));
    // Read before prepare(), so the platform gets the status as it was before the command.
    const int status = m_client.loadStatus();
    m_client.prepare();
    if (platform)
        platform->operacaoResolve(status);
}

void TripOperations::operacaoCancela()
{
    const auto platform = tripPlatform(m_client.platform(), m_client, m_romaneio);
    if (platform && !platform->cancels())
        refuseOperation(QStringLiteral("Cancela"));
    // Unlike "Resolve", no load status is read here.
    m_client.prepare();
    if (platform)
        platform->operacaoCancela();
}

void TripOperations::refuseOperation(const QString &caption)
{
    throw Error(tr("A operação \"%1\" não existe nesta plataforma de monitoramento: nada foi enviado.").arg(caption));
}

void TripOperations::operacaoRoteirizadorCancelaRotas()
{
    m_client.prepare();
    // With no platform, prepare() still runs, but nothing is sent.
    if (m_client.platform() == Platform::None)
        return;
    // A load without a row, or without ID_RETORNO_ROTEIRIZADOR, gives 0, and that 0 goes into the
    // URL.
    m_idRetornoRoteirizador =
        TripQueries::idRetornoRoteirizador(m_client.database(), m_client.state().vCodigoEmpresa, m_romaneio);
    cancelarRota(QStringLiteral("cancelarRota"));
}

Answer TripOperations::routeCall(const QString &resource, const QString &progress, const QString &body)
{
    const auto row = m_client.openResource(resource, progress);
    // When no resource row is opened, the command stops here, before any URL is built.
    if (!row)
        throw CommandStop();
    const QString pending = QStringLiteral("Cancelamento da Roteirização Pendente");
    // The ":roteiro_integracao_ravex" placeholder of the resource is replaced by the route return
    // id as text.
    const QString url = m_client.address(
        row->recurso, {{QStringLiteral(":roteiro_integracao_ravex"), db::Value(m_idRetornoRoteirizador).toText()}}, pending,
        body);
    const QString failure = tr("Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração");
    return m_client.acceptedOrStop("PUT", url, body, pending, body, failure);
}

// A failure of either call stops the command (CommandStop), so the route's log
// row is written only once its orders were cancelled too.
void TripOperations::cancelarRota(const QString &resource)
{
    const QString body = QStringLiteral("{}");
    const Answer answer = routeCall(resource, tr("Cancelando Rota..."), body);
    cancelarPedido(QStringLiteral("cancelarPedido"));
    logRouteCall(resource, answer, body);
}

void TripOperations::cancelarPedido(const QString &resource)
{
    const QString body = QStringLiteral("{}");
    const Answer answer = routeCall(resource, tr("Cancelando Pedidos..."), body);
    // Shown only after the orders' PUT was accepted, and before either log row is written.
    m_client.exibirLog(tr("Roteirização Cancelada com sucesso..."), LogColor::Green);
    logRouteCall(resource, answer, body);
}

void TripOperations::logRouteCall(const QString &resource, const Answer &answer, const QString &body)
{
    // The "data" member of the answer is stored with its full text, the body that was sent and the
    // load number.
    m_client.gravarLogIntegracao(resource, 0, answer.member(QStringLiteral("data")), answer.text, body,
                                 QString::number(m_romaneio), answer.status, m_client.state().vIdApi);
}

} // namespace rot::monitoring
