#pragma once

#include <QString>

namespace rot {

// The statements the export writers read, for a db::Query the caller opens.

// qryRemessaPedido: :CODIGO_EMPRESA; the orders of key 1 with at least one item,
// by delivery client, then SEQUENCIAL_PEDIDO.
QString remessaPedidoSql();
// qryRemessaItensPedido: :CODIGO_EMPRESA; the items of the orders of
// qryRemessaPedido in its order, each order's items together by CODIGO_PRODUTO.
QString remessaItensPedidoSql();
// qryRemessaCliente: :CODIGO_EMPRESA; the delivery places of the orders of key 1.
QString remessaClienteSql();
// qryRemessaProduto: :CODIGO_EMPRESA; the active products of the orders of key 1.
QString remessaProdutoSql();
// qryRemessaVeiculo: no parameters; the active vehicles of key 2, by plate.
QString remessaVeiculoSql();
// qryCargaInicialProduto: no parameters; active products whose material's
// family is in key 3 and group in key 4, by description.
QString cargaInicialProdutoSql();

// ENDERECO of the client files: trimmed address (Ç, Ã, Õ plain), ',' and the
// trimmed number in at most 50 characters, the address giving way to the number.
QString enderecoNumeroSql(const QString &address, const QString &number);

} // namespace rot
