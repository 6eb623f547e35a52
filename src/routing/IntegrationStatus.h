#pragma once

#include "routing/ExportRecords.h"

#include <QList>
#include <QString>
#include <vector>

namespace rot::db {
class Database;
}

namespace rot {

// What a status row takes from an order record of any layout.
struct OrderStatus {
    QString numeroPedido; // the order number as the record carries it (left-filled or plain)
    QString situacaoPedido;
    QString situacaoIntegracao;
};

OrderStatus orderStatus(const TPedidoRoteirizador &pedido);
OrderStatus orderStatus(const TPedidoRoadnet &pedido);
OrderStatus orderStatus(const TPedidoRastreador &pedido);

template <typename Record>
std::vector<OrderStatus> orderStatuses(const std::vector<Record> &records)
{
    std::vector<OrderStatus> statuses;
    statuses.reserve(records.size());
    for (const Record &record : records)
        statuses.push_back(orderStatus(record));
    return statuses;
}

// One row per order in ORVEX_VEN.PEDIDO_INTEGRACAO, inserted the first time and
// updated afterwards, the orders of the list in statements of 10,000; an id is taken
// from the sequence for every record, in list order, also when the row is only
// updated (a later record of the same order decides its statuses). Opens no
// transaction: the export run holds all its status rows in one.
void atualizaPedidoIntegracao(db::Database &db, const std::vector<OrderStatus> &pedidos, const QString &nomeArquivo);

// Q_AtualizaPedidoIntegracao: that statement, over :PEDIDOS (a JSON array of
// [SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO] in list order) and :NOME_ARQUIVO.
QString atualizaPedidoIntegracaoSql();

// Of the given orders, those that have a status row (sent, by a file or the platform).
QList<qint64> ordersWithStatusRow(db::Database &db, const QList<qint64> &orders);

// The same for the clients of a Visilog client sheet, in ORVEX_VEN.CLIENTE_INTEGRACAO.
void atualizaClienteIntegracao(db::Database &db, const std::vector<TClienteRastreador> &clientes,
                               const QString &nomeArquivo);

} // namespace rot
