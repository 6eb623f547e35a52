/*
 * Records per-order and per-client integration status rows after an export, running one
 * update-or-insert statement per record. Each row is named with the file the record went out in.
 * The orderStatus overloads reduce the three order record types to the number and the two
 * situations that the order statement binds.
 */
#include "export/IntegrationStatus.h"

#include "host/DatabaseRoutines.h"
#include "platform/db/Query.h"

namespace rot {

namespace {
// An update, and an insert when the update found no row, in one statement.
const char *const kAtualizaPedidoIntegracao =
    "WITH ATUALIZADO AS (\n"
    "  UPDATE ORVEX_VEN.PEDIDO_INTEGRACAO\n"
    "     SET SITUACAO_PEDIDO = :SITUACAO_PEDIDO, SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO,\n"
    "         NOME_ARQUIVO = :NOME_ARQUIVO\n"
    "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "  RETURNING 1)\n"
    "INSERT INTO ORVEX_VEN.PEDIDO_INTEGRACAO\n"
    "       (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)\n"
    "SELECT :ID_PEDIDO_INTEGRACAO, :SEQUENCIAL_PEDIDO, :SITUACAO_PEDIDO, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO\n"
    " WHERE NOT EXISTS (SELECT 1 FROM ATUALIZADO)";

// Follows the same pattern for clients. The code arrives as text and is cast to numeric both in
// the match and in the insert, so the text binding compares and stores as a number.
const char *const kAtualizaClienteIntegracao =
    "WITH ATUALIZADO AS (\n"
    "  UPDATE ORVEX_VEN.CLIENTE_INTEGRACAO\n"
    "     SET SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
    "   WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE::numeric\n"
    "  RETURNING 1)\n"
    "INSERT INTO ORVEX_VEN.CLIENTE_INTEGRACAO (ID_CLIENTE_INTEGRACAO, CODIGO_CLIENTE, SITUACAO_INTEGRACAO, NOME_ARQUIVO)\n"
    "SELECT :ID_CLIENTE_INTEGRACAO, :CODIGO_CLIENTE::numeric, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO\n"
    " WHERE NOT EXISTS (SELECT 1 FROM ATUALIZADO)";
} // namespace

QString atualizaPedidoIntegracaoSql()
{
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
    // The tracker record keeps its order number in Documento.
    return {pedido.Documento, pedido.situacaoPedido, pedido.situacaoIntegracao};
}

void atualizaPedidoIntegracao(db::Database &db, const std::vector<OrderStatus> &pedidos, const QString &nomeArquivo)
{
    // One query is reused for every record, and all of its parameters are set again on each pass.
    db::Query atualiza(db, atualizaPedidoIntegracaoSql());
    atualiza.setObjectName(QStringLiteral("Q_AtualizaPedidoIntegracao"));
    for (const OrderStatus &pedido : pedidos) {
        // A new sequence value is drawn for every record, even when the update branch finds the
        // row and the value goes unused.
        atualiza.setParam(QStringLiteral("ID_PEDIDO_INTEGRACAO"),
                          ProximoSequencial(db, QStringLiteral("ORVEX_VEN.SQ_PEDIDO_INTEGRACAO")));
        atualiza.setParam(QStringLiteral("NOME_ARQUIVO"), nomeArquivo);
        // The left-filled number's blanks are not part of it.
        atualiza.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.numeroPedido.trimmed().toDouble());
        atualiza.setParam(QStringLiteral("SITUACAO_PEDIDO"), pedido.situacaoPedido);
        atualiza.setParam(QStringLiteral("SITUACAO_INTEGRACAO"), pedido.situacaoIntegracao);
        atualiza.exec();
    }
}

void atualizaClienteIntegracao(db::Database &db, const std::vector<TClienteRastreador> &clientes,
                               const QString &nomeArquivo)
{
    db::Query atualiza(db, QLatin1String(kAtualizaClienteIntegracao));
    atualiza.setObjectName(QStringLiteral("Q_AtualizaClienteIntegracao"));
    for (const TClienteRastreador &cliente : clientes) {
        atualiza.setParam(QStringLiteral("ID_CLIENTE_INTEGRACAO"),
                          ProximoSequencial(db, QStringLiteral("ORVEX_VEN.SQ_CLIENTE_INTEGRACAO")));
        atualiza.setParam(QStringLiteral("NOME_ARQUIVO"), nomeArquivo);
        atualiza.setParam(QStringLiteral("CODIGO_CLIENTE"), cliente.CNPJ); // bound as text
        atualiza.setParam(QStringLiteral("SITUACAO_INTEGRACAO"), cliente.situacaoIntegracao);
        atualiza.exec();
    }
}

} // namespace rot
