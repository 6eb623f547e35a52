/*
 * Builds the SQL that trip mode reads and writes on a load, ORVEX_VEN.ROMANEIO, and its orders.
 * Each reader goes through opened(), which binds the company and the load, opens the query and
 * moves to its first row. The company filter kEmpresa is shared by every query on ROMANEIO.
 */
#include "monitoring/TripQueries.h"

#include "platform/db/Query.h"

#include <QCoreApplication>

namespace rot::monitoring {

namespace {

// A company of 0 matches any company of the load. This still excludes a load whose CODIGO_EMPRESA
// is null, because NULL = NULL is not true.
const QString kEmpresa = QStringLiteral(
    " R.CODIGO_EMPRESA = CASE WHEN CAST(:codigo_empresa AS NUMERIC) = 0 THEN R.CODIGO_EMPRESA"
    " ELSE CAST(:codigo_empresa AS NUMERIC) END");

// Both parameters are bound on every query built here, and the query comes back already on its
// first row.
std::unique_ptr<db::Query> opened(db::Database &db, const QString &sql, double empresa, qint64 romaneio)
{
    auto query = std::make_unique<db::Query>(db, sql);
    query->setParam(QStringLiteral("codigo_empresa"), empresa);
    query->setParam(QStringLiteral("sequencial_romaneio"), romaneio);
    query->open();
    query->first();
    return query;
}

} // namespace

std::unique_ptr<db::Query> TripQueries::romaneio(db::Database &db, double empresa, qint64 romaneio)
{
    // One row per order of the load, in loading order and then sequence. The inner joins on PEDIDO
    // and EQUIPAMENTO give no row at all for a load without orders, or whose vehicle is not in
    // EQUIPAMENTO. The ids default to '0', and ROTA_MONITORAMENTO_PENDENTE is 1 when the order has
    // no route id. SEQUENCIAL_PEDIDO is left-padded to 15 digits, so 123 becomes
    // "000000000000123". The plate loses its spaces, so "ABC 1234" becomes "ABC1234". A
    // TIPO_RODADO code not listed gives NULL.
    auto query = opened(db, QStringLiteral(
        "SELECT COALESCE(R.ID_VIAGEM_TRAFEGUS, '0') ID_VIAGEM_TRAFEGUS,"
        " COALESCE(P.ROTA_MONITORAMENTO_ID, '0') ROTA_MONITORAMENTO_ID,"
        " LPAD(P.SEQUENCIAL_PEDIDO::TEXT, 15, '0') SEQUENCIAL_PEDIDO,"
        " COALESCE(R.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,"
        " CASE WHEN P.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,"
        " R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO,"
        " CASE E.TIPO_RODADO WHEN '00' THEN 1 WHEN '03' THEN 2 WHEN '01' THEN 3 WHEN '04' THEN 5"
        "  WHEN '05' THEN 6 WHEN '02' THEN 7 END TIPO_RODADO,"
        " EM.CPF_CNPJ CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA, F.ID_MOTORISTA_TRAFEGUS"
        " FROM ORVEX_VEN.ROMANEIO R"
        " JOIN ORVEX_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
        " JOIN ORVEX_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
        " LEFT JOIN ORVEX_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
        " LEFT JOIN ORVEX_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND") + kEmpresa
        + QStringLiteral(" ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO"), empresa, romaneio);
    return query;
}

std::unique_ptr<db::Query> TripQueries::buscaAjudante(db::Database &db, double empresa, qint64 romaneio)
{
    // Only left joins from ROMANEIO, so a load gives its row even without a carrier, driver or
    // helpers. POSSUI_ENTREGADOR is 0 only when both helper codes are null.
    return opened(db, QStringLiteral(
        "SELECT T.RAZAO_SOCIAL, M.NOME MOTORISTA_NOME,"
        " A1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, E1.CPF_CNPJ CPF_CNPJ_ENTREGADOR, A1.NOME ENTREGADOR_NOME,"
        " A2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2, E2.CPF_CNPJ CPF_CNPJ_ENTREGADOR2, A2.NOME ENTREGADOR_NOME2,"
        " SUBSTR(ORVEX_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO,"
        " CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END POSSUI_ENTREGADOR"
        " FROM ORVEX_VEN.ROMANEIO R"
        " LEFT JOIN ORVEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
        " LEFT JOIN ORVEX_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
        " LEFT JOIN ORVEX_RH.FUNCIONARIO A1 ON A1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR"
        " LEFT JOIN ORVEX_VEN.ENTIDADE E1 ON E1.ID_ENTIDADE = A1.ID_ENTIDADE"
        " LEFT JOIN ORVEX_RH.FUNCIONARIO A2 ON A2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2"
        " LEFT JOIN ORVEX_VEN.ENTIDADE E2 ON E2.ID_ENTIDADE = A2.ID_ENTIDADE"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND") + kEmpresa, empresa, romaneio);
}

std::unique_ptr<db::Query> TripQueries::rotaMonitoramentoPoi(db::Database &db, double empresa, qint64 romaneio)
{
    // Each distinct pair of POI and route id of the load's orders, in POI order, leaving out
    // orders without a POI. Here the company is compared directly, without kEmpresa's zero rule.
    return opened(db, QStringLiteral(
        "SELECT P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID FROM ORVEX_VEN.PEDIDO P"
        " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"
        "   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL"
        " GROUP BY P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID ORDER BY P.ROTA_MONITORAMENTO_POI"), empresa, romaneio);
}

void TripQueries::setStatus(db::Database &db, qint64 romaneio, int status)
{
    // Filtered by load only, with no company condition.
    db::Query update(db, QStringLiteral(
        "UPDATE ORVEX_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :status WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    update.setParam(QStringLiteral("status"), status);
    update.setParam(QStringLiteral("sequencial_romaneio"), romaneio);
    update.exec();
}

double TripQueries::idRetornoRoteirizador(db::Database &db, double empresa, qint64 romaneio)
{
    auto query = opened(db, QStringLiteral(
        "SELECT COALESCE(R.ID_RETORNO_ROTEIRIZADOR, 0) FROM ORVEX_VEN.ROMANEIO R"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND") + kEmpresa, empresa, romaneio);
    // No row and a null column both give 0.
    return query->recordCount() == 0 ? 0 : query->value(0, 0).toDouble();
}

bool TripQueries::loadExists(db::Database &db, double empresa, qint64 romaneio)
{
    const auto query = opened(db, QStringLiteral("SELECT 1 FROM ORVEX_VEN.ROMANEIO R"
                                                 " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND") + kEmpresa,
                              empresa, romaneio);
    return query->recordCount() > 0;
}

QString TripQueries::loadNotFound(qint64 romaneio)
{
    return QCoreApplication::translate("TripQueries", "Carga %1 não encontrada.").arg(romaneio);
}

} // namespace rot::monitoring
