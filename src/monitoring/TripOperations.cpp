#include "monitoring/TripOperations.h"

#include "monitoring/PathFindTrips.h"
#include "monitoring/RavexTrips.h"
#include "monitoring/TrafegusTrips.h"
#include "monitoring/TripQueries.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

namespace rot::monitoring {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TripOperations", text);
}

int loadStatus(MonitoringClient &client, double romaneio)
{
    db::Query query(client.database(), QStringLiteral(
        "SELECT COALESCE(R.STATUS_MONITORAMENTO, 0) FROM ORVEX_VEN.ROMANEIO R"
        " WHERE R.CODIGO_EMPRESA = :codigo_empresa AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    query.setParam(QStringLiteral("codigo_empresa"), client.state().vCodigoEmpresa);
    query.setParam(QStringLiteral("sequencial_romaneio"), romaneio);
    query.open();
    return query.recordCount() == 0 ? 0 : query.value(0, 0).toInt();
}

} // namespace

TripOperations::TripOperations(MonitoringClient &client, double sequencialRomaneio)
    : m_client(client), m_romaneio(sequencialRomaneio)
{
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
}

void TripOperations::operacaoEnvia()
{
    m_client.state().vErro = false;
    if (!m_client.prepare() || m_client.state().vErro)
        return;
    switch (m_client.provider().unicode()) {
    case 'X': RavexTrips(m_client, m_romaneio).operacaoEnvia(); break;
    case 'T': TrafegusTrips(m_client, m_romaneio).operacaoEnvia(); break;
    case 'P': PathFindTrips(m_client, m_romaneio).operacaoEnvia(); break;
    default: break;
    }
}

void TripOperations::operacaoResolve()
{
    const int status = loadStatus(m_client, m_romaneio);
    if (!m_client.prepare())
        return;
    if (m_client.provider() == QLatin1Char('P'))
        PathFindTrips(m_client, m_romaneio).operacaoResolve(status);
}

void TripOperations::operacaoCancela()
{
    if (!m_client.prepare())
        return;
    if (m_client.provider() == QLatin1Char('X'))
        RavexTrips(m_client, m_romaneio).operacaoCancela();
    else if (m_client.provider() == QLatin1Char('P'))
        PathFindTrips(m_client, m_romaneio).operacaoCancela();
}

void TripOperations::operacaoRoteirizadorCancelaRotas()
{
    if (!m_client.prepare())
        return;
    const QChar provider = m_client.provider();
    if (provider != QLatin1Char('X') && provider != QLatin1Char('T') && provider != QLatin1Char('P'))
        return;
    m_idRetornoRoteirizador =
        TripQueries::idRetornoRoteirizador(m_client.database(), m_client.state().vCodigoEmpresa, m_romaneio);
    cancelarRota(QStringLiteral("cancelarRota"));
}

std::optional<Answer> TripOperations::routeCall(const QString &resource, const QString &progress, const QString &body)
{
    const auto row = m_client.openResource(resource, progress);
    if (!row)
        throw CommandStop(QString());
    const QString url = QString(row->recurso)
                            .replace(QStringLiteral(":roteiro_integracao_ravex"), db::Value(m_idRetornoRoteirizador).toText());
    const QString pending = QStringLiteral("Cancelamento da Roteirização Pendente");
    const QString opening = tr("Atenção! Falha no Cancelamento da Roteirização - ");
    const QString closing = QStringLiteral(", verifique no console de integração");
    Answer answer;
    try {
        answer = m_client.send("PUT", url, body);
    } catch (const std::exception &error) {
        m_client.failure(pending, body, opening, closing, &error);
        throw CommandStop(m_client.lastResponse());
    }
    if (!answer.succeeded()) {
        m_client.failure(pending, body, opening, closing);
        throw CommandStop(m_client.lastResponse());
    }
    m_client.state().vStatusCode = answer.status;
    return answer;
}

bool TripOperations::cancelarRota(const QString &resource)
{
    const QString body = QStringLiteral("{}");
    const auto answer = routeCall(resource, tr("Cancelando Rota..."), body);
    if (cancelarPedido(QStringLiteral("cancelarPedido")))
        m_client.gravarLogIntegracao(resource, 0, answer->member(QStringLiteral("data")), answer->text, body,
                                     db::Value(m_romaneio).toText(), answer->status, m_client.state().vIdApi);
    return true;
}

bool TripOperations::cancelarPedido(const QString &resource)
{
    const QString body = QStringLiteral("{}");
    const auto answer = routeCall(resource, tr("Cancelando Pedidos..."), body);
    m_client.exibirLog(tr("Roteirização Cancelada com sucesso..."), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, answer->member(QStringLiteral("data")), answer->text, body,
                                 db::Value(m_romaneio).toText(), answer->status, m_client.state().vIdApi);
    return true;
}

} // namespace rot::monitoring
