/*
 * Lists the orders whose SEFAZ client check could not be made, and runs that check again on the
 * orders chosen. list reads one row per order, joined to its delivery client and to that client's
 * latest consultation occurrence. consultarNovamente builds the rows the check expects and hands
 * them, with a consultation over the given HTTP client, to SefazClientCheck, which writes the
 * results and reports through the progress.
 */
#include "monitoring/console/NotConsultedOrders.h"

#include "platform/db/Query.h"
#include "registration/CnpjConsultation.h"

#include <QStringList>

namespace rot::monitoring {

namespace {

// The delivery client and its state, as the pending list has them.
const QString kOrders = QStringLiteral(
    " FROM ORVEX_VEN.PEDIDO P"
    " JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
    " LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
    " WHERE P.SITUACAO_SINTEGRA = 'N'");

// Builds the array text bound to ANY(:pedidos::numeric[]): numbers a and b give "{a,b}", from each
// number's own text. An empty vector gives "{}", which matches no order.
QString numberArray(const std::vector<double> &numbers)
{
    QStringList texts;
    for (double n : numbers)
        texts << db::Value(n).toText();
    return QLatin1Char('{') + texts.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// The cross lateral join drops clients that have no 'Z' occurrence, and only clients with
// TIPO_PESSOA 'J' are listed. When occurrences share a date, the one with the highest sequence
// counts as the latest.
std::vector<NotConsultedOrder> NotConsultedOrders::list(double codigoEmpresa)
{
    // The client's latest consultation, when it could not be made: such an
    // occurrence keeps no answer, where every consultation made keeps the register's.
    QString sql = QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC, COALESCE(L.UF, C.UF), O.DATA"
        " FROM ORVEX_VEN.PEDIDO P"
        " JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
        " LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
        " CROSS JOIN LATERAL (SELECT O.DATA, O.NOME_ARQUIVO FROM ORVEX_FIN.OCORRENCIA_CLIENTE O"
        "                      WHERE O.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND O.TIPO_CONSULTA = 'Z'"
        "                      ORDER BY O.DATA DESC, O.SEQUENCIAL_OCORRENCIA_CLIENTE DESC LIMIT 1) O"
        " WHERE P.SITUACAO_SINTEGRA = 'N' AND C.TIPO_PESSOA = 'J' AND O.NOME_ARQUIVO IS NULL");
    // A company code of zero or below leaves the filter out and lists every company. The parameter
    // is bound under the same test, so the clause and its binding always go together.
    if (codigoEmpresa > 0)
        sql += QStringLiteral(" AND P.CODIGO_EMPRESA = :codigo_empresa");
    sql += QStringLiteral(" ORDER BY O.DATA DESC, P.SEQUENCIAL_PEDIDO");
    db::Query query(m_db, sql);
    if (codigoEmpresa > 0)
        query.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    query.open();
    // Columns are read by position, in the order of NotConsultedOrder's fields. The state is the
    // delivery place's UF when the order has one, and the client's otherwise.
    std::vector<NotConsultedOrder> out;
    for (int row = 0; row < query.recordCount(); ++row)
        out.push_back({query.value(row, 0).toDouble(), query.value(row, 1).toDouble(), query.value(row, 2).toDouble(),
                       query.value(row, 3).toText(), query.value(row, 4).toText(), query.value(row, 5).toText(),
                       query.value(row, 6).toDateTime()});
    return out;
}

void NotConsultedOrders::consultarNovamente(const std::vector<double> &pedidos, net::HttpClient &http,
                                            ui::Progress &progress, const registration::SefazClientCheck::Linha &linha)
{
    // The pending list's columns the check reads, every order ticked and checked.
    db::Query orders(m_db, QStringLiteral(
        "SELECT 1 SELECIONADO, 1 CONSULTA_SEFAZ, P.SEQUENCIAL_PEDIDO, C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC,"
        " COALESCE(L.UF, C.UF, ' ') UF, C.TIPO_PESSOA, P.CODIGO_EMPRESA")
        + kOrders + QStringLiteral(" AND P.SEQUENCIAL_PEDIDO = ANY(:pedidos::numeric[]) ORDER BY P.SEQUENCIAL_PEDIDO"));
    // The rows come through kOrders, which does not filter on person type or occurrence as list
    // does, so every given order still marked 'N' is fetched. UF falls back to a single space when
    // neither the place nor the client has one.
    orders.setParam(QStringLiteral("pedidos"), numberArray(pedidos));
    orders.open();
    registration::CnpjConsultation consultation(m_db, http);
    // The check reads the opened rows and writes its results. The consultation it uses lives only
    // for this call.
    registration::SefazClientCheck(m_db, consultation, progress).consultarDadosSefaz(orders, linha);
}

} // namespace rot::monitoring
