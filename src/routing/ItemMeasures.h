#pragma once

#include <QString>

namespace rot {

// The measures of one order item (alias of ORVEX_VEN.ITEM_PEDIDO) with its
// product (alias of ORVEX_VEN.PRODUTO), as SQL expressions shared by the order
// lists and the export queries.

// Which items count as shipped for the units rule: EXPEDIDO = 1 (the order
// lists and qryRemessaPedido), or also a boarding mode other than 'B'
// (qryRemessaItensPedido).
enum class ShippedWhen { Expedido, ExpedidoEmbarcado };

// Units (volumes or boxes).
QString itemVolumesSql(const QString &item, const QString &product, ShippedWhen shipped = ShippedWhen::Expedido);
// Weight.
QString itemWeightSql(const QString &item, const QString &product);
// Value, unrounded; null when the quantities or the unit price are null.
QString itemRawValueSql(const QString &item, const QString &product);
// Value rounded to cents, 0 when null: what the order lists sum.
QString itemValueSql(const QString &item, const QString &product);

// A number as the export statements write it: 'FM9999999999999D00' (or D000
// for three decimals) with every ',' turned into '.', so 0.5 gives ".50".
QString decimalTextSql(const QString &expression, int decimals);

} // namespace rot
