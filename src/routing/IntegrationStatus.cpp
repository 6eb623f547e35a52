/*
 * Records export outcomes in the integration status tables. Each list of records becomes one
 * compact JSON array bound to a single parameter. One statement then numbers the records from a
 * sequence, keeps the last record per key, updates the rows that exist and inserts the rest,
 * stamping each with the file name. Order statuses come from any of the three order record layouts
 * through orderStatus and are sent in parts, while client statuses go in one statement.
 * ordersWithStatusRow reads the same order table back to tell which of a list of orders already
 * has a row.
 */
#include "routing/IntegrationStatus.h"

#include "platform/db/Query.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace rot {

namespace {
// Every record takes the next id of the sequence, in list order; per order the
// last record decides the statuses and the first one's id is the one inserted.
// Existing rows are updated, the others inserted.
const char *const kAtualizaPedidoIntegracao =
    "WITH NUMERADOS AS (\n"
    "  SELECT nextval('ORVEX_VEN.SQ_PEDIDO_INTEGRACAO') AS ID_PEDIDO_INTEGRACAO, E.ORDEM,\n"
    "         (E.REGISTRO->>0)::numeric AS SEQUENCIAL_PEDIDO, E.REGISTRO->>1 AS SITUACAO_PEDIDO,\n"
    "         E.REGISTRO->>2 AS SITUACAO_INTEGRACAO\n"
    "    FROM json_array_elements(:PEDIDOS::json) WITH ORDINALITY AS E(REGISTRO, ORDEM)),\n"
    "REGISTROS AS (\n"
    "  SELECT DISTINCT ON (SEQUENCIAL_PEDIDO)\n"
    "         MIN(ID_PEDIDO_INTEGRACAO) OVER (PARTITION BY SEQUENCIAL_PEDIDO) AS ID_PEDIDO_INTEGRACAO,\n"
    "         SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO\n"
    "    FROM NUMERADOS ORDER BY SEQUENCIAL_PEDIDO, ORDEM DESC),\n"
    "ATUALIZADOS AS (\n"
    "  UPDATE ORVEX_VEN.PEDIDO_INTEGRACAO T\n"
    "     SET SITUACAO_PEDIDO = R.SITUACAO_PEDIDO, SITUACAO_INTEGRACAO = R.SITUACAO_INTEGRACAO,\n"
    "         NOME_ARQUIVO = :NOME_ARQUIVO\n"
    "    FROM REGISTROS R WHERE T.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
    "  RETURNING T.SEQUENCIAL_PEDIDO)\n"
    "INSERT INTO ORVEX_VEN.PEDIDO_INTEGRACAO\n"
    "       (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)\n"
    "SELECT R.ID_PEDIDO_INTEGRACAO, R.SEQUENCIAL_PEDIDO, R.SITUACAO_PEDIDO, R.SITUACAO_INTEGRACAO, :NOME_ARQUIVO\n"
    "  FROM REGISTROS R WHERE R.SEQUENCIAL_PEDIDO NOT IN (SELECT SEQUENCIAL_PEDIDO FROM ATUALIZADOS)";

// The same for clients: [CODIGO_CLIENTE, SITUACAO_INTEGRACAO].
const char *const kAtualizaClienteIntegracao =
    "WITH NUMERADOS AS (\n"
    "  SELECT nextval('ORVEX_VEN.SQ_CLIENTE_INTEGRACAO') AS ID_CLIENTE_INTEGRACAO, E.ORDEM,\n"
    "         (E.REGISTRO->>0)::numeric AS CODIGO_CLIENTE, E.REGISTRO->>1 AS SITUACAO_INTEGRACAO\n"
    "    FROM json_array_elements(:CLIENTES::json) WITH ORDINALITY AS E(REGISTRO, ORDEM)),\n"
    "REGISTROS AS (\n"
    "  SELECT DISTINCT ON (CODIGO_CLIENTE)\n"
    "         MIN(ID_CLIENTE_INTEGRACAO) OVER (PARTITION BY CODIGO_CLIENTE) AS ID_CLIENTE_INTEGRACAO,\n"
    "         CODIGO_CLIENTE, SITUACAO_INTEGRACAO\n"
    "    FROM NUMERADOS ORDER BY CODIGO_CLIENTE, ORDEM DESC),\n"
    "ATUALIZADOS AS (\n"
    "  UPDATE ORVEX_VEN.CLIENTE_INTEGRACAO T\n"
    "     SET SITUACAO_INTEGRACAO = R.SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
    "    FROM REGISTROS R WHERE T.CODIGO_CLIENTE = R.CODIGO_CLIENTE\n"
    "  RETURNING T.CODIGO_CLIENTE)\n"
    "INSERT INTO ORVEX_VEN.CLIENTE_INTEGRACAO (ID_CLIENTE_INTEGRACAO, CODIGO_CLIENTE, SITUACAO_INTEGRACAO, NOME_ARQUIVO)\n"
    "SELECT R.ID_CLIENTE_INTEGRACAO, R.CODIGO_CLIENTE, R.SITUACAO_INTEGRACAO, :NOME_ARQUIVO\n"
    "  FROM REGISTROS R WHERE R.CODIGO_CLIENTE NOT IN (SELECT CODIGO_CLIENTE FROM ATUALIZADOS)";

// records: a JSON array of one array per record, in list order.
void upsert(db::Database &db, const char *sql, const QString &objectName, const QString &recordsParam,
            const QJsonArray &records, const QString &nomeArquivo)
{
    // An empty list runs no statement, so no sequence value is taken and no row is touched.
    if (records.isEmpty())
        return;
    db::Query atualiza(db, QLatin1String(sql));
    atualiza.setObjectName(objectName);
    // The whole list travels as one JSON text; the statement casts it with ::json and reads
    // positions 0, 1 and 2 of each element.
    atualiza.setParam(recordsParam, QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact)));
    atualiza.setParam(QStringLiteral("NOME_ARQUIVO"), nomeArquivo);
    // exec rather than open: the statement returns no rows.
    atualiza.exec();
}
} // namespace

QString atualizaPedidoIntegracaoSql()
{
    // The exact text upsert runs for orders, so a caller can run it itself with :PEDIDOS and
    // :NOME_ARQUIVO bound the same way.
    return QLatin1String(kAtualizaPedidoIntegracao);
}

OrderStatus orderStatus(const TPedidoRoteirizador &pedido)
{
    return {pedido.numeroPedido, pedido.situacaoPedido, pedido.situacaoIntegracao};
}

OrderStatus orderStatus(const TPedidoRoadnet &pedido)
{
    return {pedido.numeroPedido, pedido.situacaoPedido, pedido.situacaoIntegracao};
}

OrderStatus orderStatus(const TPedidoRastreador &pedido)
{
    // This layout carries its order number in Documento.
    return {pedido.Documento, pedido.situacaoPedido, pedido.situacaoIntegracao};
}

void atualizaPedidoIntegracao(db::Database &db, const std::vector<OrderStatus> &pedidos, const QString &nomeArquivo)
{
    // In parts of a bounded size, one after the other: the ids stay in list order,
    // and a later record of an order updates the row an earlier part inserted.
    constexpr size_t kPart = 10000;
    // For example, 25,000 statuses give three statements, covering records 0 to 9,999, 10,000 to
    // 19,999 and 20,000 to 24,999. std::min stops the last part at the list's end.
    for (size_t first = 0; first < pedidos.size(); first += kPart) {
        QJsonArray records;
        for (size_t i = first; i < std::min(first + kPart, pedidos.size()); ++i) {
            const OrderStatus &pedido = pedidos[i];
            // The left-filled number's blanks are not part of it.
            records.append(QJsonArray{pedido.numeroPedido.trimmed().toDouble(), pedido.situacaoPedido,
                                      pedido.situacaoIntegracao});
        }
        upsert(db, kAtualizaPedidoIntegracao, QStringLiteral("Q_AtualizaPedidoIntegracao"), QStringLiteral("PEDIDOS"),
               records, nomeArquivo);
    }
}

QList<qint64> ordersWithStatusRow(db::Database &db, const QList<qint64> &orders)
{
    QList<qint64> sent;
    // An empty list asks the database nothing.
    if (orders.isEmpty())
        return sent;
    QJsonArray numbers;
    // The numbers go as JSON numbers; json_array_elements_text yields each one as text, which the
    // query casts to numeric.
    for (qint64 order : orders)
        numbers.append(double(order));
    db::Query integrados(db, QStringLiteral("SELECT I.SEQUENCIAL_PEDIDO FROM ORVEX_VEN.PEDIDO_INTEGRACAO I"
                                            " WHERE I.SEQUENCIAL_PEDIDO IN (SELECT (E.N)::numeric"
                                            " FROM json_array_elements_text(:PEDIDOS::json) AS E(N))"));
    integrados.setParam(QStringLiteral("PEDIDOS"), QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact)));
    integrados.open();
    // Each status row is read back once, through a double, and truncated to qint64. Orders without
    // a row are simply absent. An order given twice still comes back once per matching row,
    // because IN only filters.
    for (int row = 0; row < integrados.recordCount(); ++row)
        sent << qint64(integrados.value(row, 0).toDouble());
    return sent;
}

void atualizaClienteIntegracao(db::Database &db, const std::vector<TClienteRastreador> &clientes,
                               const QString &nomeArquivo)
{
    QJsonArray records;
    // Clients go in a single statement, not in parts; an empty list does nothing.
    for (const TClienteRastreador &cliente : clientes)
        records.append(QJsonArray{cliente.CNPJ, cliente.situacaoIntegracao}); // the client's code, as text
    upsert(db, kAtualizaClienteIntegracao, QStringLiteral("Q_AtualizaClienteIntegracao"), QStringLiteral("CLIENTES"),
           records, nomeArquivo);
}

} // namespace rot
