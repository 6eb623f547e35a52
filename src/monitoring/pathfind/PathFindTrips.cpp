/*
 * Runs PathFind trip operations for one load through a MonitoringClient. Each step looks up its
 * resource row by name, builds the URL or body, and calls acceptedOrStop with the test that makes
 * an answer accepted. It then sets the load's monitoring status, shows a line and writes the
 * integration log. The constructor stores the load in the client's shared state before any step
 * runs. Envia chains the loading confirmation and the release request, Resolve picks the release
 * request or the release query from the status read beforehand, and Cancela reverts the release.
 */
#include "monitoring/pathfind/PathFindTrips.h"

#include "monitoring/pathfind/PathFindBodies.h"
#include "monitoring/TripQueries.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

namespace rot::monitoring {

namespace {

// Reads a member at the top of the answer's JSON as text. When the member is absent the result is
// empty, so the "DONE" and "REVERTED" checks then fail.
QString topLevel(const Answer &answer, const char *name)
{
    const net::Json *value = net::findMember(answer.json, name);
    return value ? net::textOf(*value) : QString();
}

} // namespace

PathFindTrips::PathFindTrips(MonitoringClient &client, qint64 sequencialRomaneio)
    : m_client(client), m_romaneio(sequencialRomaneio)
{
    // Set here so that the client's queries and log lines made during any operation refer to this
    // load.
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
}

QString PathFindTrips::load() const
{
    // The load number as text, logged as the subject of each call.
    return QString::number(m_romaneio);
}

QString PathFindTrips::routeUrl(const QString &recurso, const QString &pendingLabel) const
{
    // An unknown load leaves the id empty. The pending label and the "{}" body go to address along
    // with it.
    const auto romaneio = TripQueries::romaneio(m_client.database(), m_client.state().vCodigoEmpresa, m_romaneio);
    const QString id = romaneio->eof() ? QString() : romaneio->field(QStringLiteral("ROTA_MONITORAMENTO_ID")).toText();
    return m_client.address(recurso, {{QStringLiteral(":idRoute"), id}}, pendingLabel, QStringLiteral("{}"));
}

void PathFindTrips::operacaoEnvia()
{
    m_client.exibirLog(tr("Integração Monitoramento de Viagens.."), LogColor::Black);
    // The confirmation runs first. A CommandStop thrown there leaves the release unsent.
    confirmarCarregamento(QStringLiteral("confirmarCarregamento"));
    liberarViagem(QStringLiteral("consultarliberacaoViagem"));
}

void PathFindTrips::operacaoResolve(int status)
{
    // Status 1 asks for the release again and status 2 queries it. Any other status does nothing.
    if (status == 1)
        liberarViagem(QStringLiteral("liberarViagem"));
    else if (status == 2)
        consultarLiberacaoViagem(QStringLiteral("consultaliberacaoViagem"));
}

void PathFindTrips::operacaoCancela()
{
    reverterLiberacaoViagem(QStringLiteral("reverterliberacaoViagem"));
}

void PathFindTrips::confirmarCarregamento(const QString &resource)
{
    const auto row = m_client.openResource(resource, tr("Enviando Carregamento dos Pedidos"));
    // Without a resource row the command stops before any query or call.
    if (!row)
        throw CommandStop();
    const auto pois = TripQueries::rotaMonitoramentoPoi(m_client.database(), m_client.state().vCodigoEmpresa, m_romaneio);
    const QString body = net::toText(pathfind::loadingConfirmation(*pois));
    const QString failure = tr("Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração");
    const QString pending = QStringLiteral("Confirmação de Careregamento Pendente");
    // The body is logged exactly as sent, and only HTTP 200 is accepted. Status 1 and the success
    // log follow an accepted answer.
    const Answer answer = m_client.acceptedOrStop("POST", row->recurso, body, pending, body, failure,
                                                  [](const Answer &a) { return a.status == 200; });
    TripQueries::setStatus(m_client.database(), m_romaneio, 1);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Confirmação de Careregamento Concluído"), answer.text, body,
                                 load(), answer.status, m_client.state().vIdApi);
    m_client.exibirLog(tr("Carregamento de Pedidos confirmado"), LogColor::Green);
}

void PathFindTrips::liberarViagem(const QString &resource)
{
    const auto row = m_client.openResource(resource, tr("Enviando Liberação de Viagem"));
    if (!row)
        throw CommandStop();
    const QString url = routeUrl(row->recurso, QStringLiteral("Liberação de Viagem Pendente"));
    const QString body = QStringLiteral("{}");
    // The body is the empty object, so the log keeps the URL instead. Only HTTP 202 is accepted,
    // and the load then moves to status 2.
    const QString logged = QStringLiteral("Apenas url: ") + url;
    const QString failure = tr("Atenção! Falha na Liberação da Viagem - %1");
    const QString pending = QStringLiteral("Liberação de Viagem Pendente");
    const Answer answer = m_client.acceptedOrStop("POST", url, body, pending, logged, failure,
                                                  [](const Answer &a) { return a.status == 202; });
    TripQueries::setStatus(m_client.database(), m_romaneio, 2);
    m_client.exibirLog(tr("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                          "Liberada pelo sistema de monitoramento"),
                       LogColor::Highlight);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Liberação de Viagem Concluído"), answer.text, url, load(),
                                 answer.status, m_client.state().vIdApi);
}

void PathFindTrips::consultarLiberacaoViagem(const QString &resource)
{
    const auto row = m_client.openResource(resource, tr("Consultando Liberação de Viagem"));
    if (!row)
        throw CommandStop();
    const QString url = routeUrl(row->recurso, QStringLiteral("Processo de Liberação de Viagem Pendente"));
    const QString body = QStringLiteral("{}");
    const QString failure = tr("Atenção! Falha na Liberação da Viagem - %1");
    // A release still under way is an answer of the platform; a refusal (any
    // status but 200) is the call's failure.
    const Answer answer = m_client.acceptedOrStop("GET", url, body, QStringLiteral("Processo de Liberação de Viagem Pendente"),
                                                  QStringLiteral("Apenas url: ") + url, failure,
                                                  [](const Answer &a) { return a.status == 200; });
    // A release not yet DONE shows a line and returns. The status and the integration log stay
    // untouched, so Resolve can ask again.
    if (topLevel(answer, "status") != QLatin1String("DONE")) {
        m_client.exibirLog(tr("Processo de Liberação Viagem pendente no Pathfind"), LogColor::Highlight);
        return;
    }
    TripQueries::setStatus(m_client.database(), m_romaneio, 3);
    m_client.exibirLog(tr("Processo de Liberação de Viagem Concluído"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Processo de Liberação de Viagem Concluído"), answer.text, url,
                                 load(), answer.status, m_client.state().vIdApi);
}

void PathFindTrips::reverterLiberacaoViagem(const QString &resource)
{
    const auto row = m_client.openResource(resource, tr("Cancelando Liberação de Viagem"));
    if (!row)
        throw CommandStop();
    const QString url = routeUrl(row->recurso, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"));
    const QString body = QStringLiteral("{}");
    // Anything but the reverted release is the call's failure: the trip stays released.
    const Answer answer = m_client.acceptedOrStop("POST", url, body, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"),
                                                  QStringLiteral("Apenas url: ") + url,
                                                  tr("Atenção! Falha no Cancelamento da Liberação da Viagem - %1"),
                                                  [](const Answer &a) { return topLevel(a, "status") == QLatin1String("REVERTED"); });
    // Status 0 follows an answer whose top-level status was REVERTED, whatever its HTTP code.
    TripQueries::setStatus(m_client.database(), m_romaneio, 0);
    m_client.exibirLog(tr("Liberação de Viagem Cancelada"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"),
                                 answer.text, url, load(), answer.status, m_client.state().vIdApi);
}

} // namespace rot::monitoring
