#pragma once

#include "platform/ui/GridColumn.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace rot {

// The order lists of the "Pedidos" tab.
enum class OrderList { Pendentes, Inconsistentes, Enviados };

// Q_Pedidos, Q_PedidosInconsistente, Q_PedidosEnviados. Parameters :CODIGO_EMPRESA,
// :DATA_INICIAL and :DATA_FINAL (days; both included). One row per order, by SEQUENCIAL_PEDIDO.
// Run them through db::Query, which plans each opening for its values; never as a
// named prepared statement, whose generic plan made the pending list take 45 s.
QString orderListSql(OrderList list);
// The same rows with only the named columns (of those the list has): a run that
// reads a few columns of a month of orders holds only those.
QString orderListSql(OrderList list, const QStringList &fields);
// The grid's visible columns in screen order, then the statement's other columns hidden.
std::vector<ui::GridColumn> orderListColumns(OrderList list);

// qryRetorno, the return register: :CODIGO_EMPRESA, :DATA_INICIAL, :DATA_FINAL (days).
QString retornoSql();
std::vector<ui::GridColumn> retornoColumns();

// Q_CargaIinicialCliente: :CODIGO_EMPRESA, :DATA_FATURAMENTO_INICIAL, :DATA_FATURAMENTO_FINAL (days).
QString cargaInicialClienteSql();
std::vector<ui::GridColumn> cargaInicialClienteColumns();

// qryProdutos: active product groups with their family, tick SELECIONADO.
QString produtosSql();
std::vector<ui::GridColumn> produtosColumns();

// qryVeiculos: active vehicles, tick SELECIONADO; "ID Ravex" is defined hidden,
// the screen shows it under the trip-monitoring layout.
QString veiculosSql();
std::vector<ui::GridColumn> veiculosColumns();

} // namespace rot
