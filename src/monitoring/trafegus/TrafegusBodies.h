#pragma once

#include "platform/net/Json.h"

#include <QDateTime>

namespace rot::db {
class DataSet;
class Value;
}

// The request bodies of Trafegus, built from rows (at their cursor unless said)
// apart from the calls, so that they can be checked without HTTP.
namespace rot::monitoring::trafegus {

net::Json vehicle(const db::DataSet &romaneio);
net::Json driver(const db::DataSet &romaneio);
net::Json assistant(const db::DataSet &ajudante);

// An order's CT-e from all its invoices: none without invoices; else numbered and
// valued by the first invoice with a CT-e, or by the order and the invoices' total.
// Each invoice names sender and recipient only when both rows are given.
net::Json consignments(const db::DataSet &notas, const db::Value &pedido, const db::DataSet *sender,
                       const db::DataSet *recipient);
// sequence: from 1, in loading order.
net::Json place(const db::DataSet &locais, int sequence, net::Json documents);
net::Json destination(const db::DataSet &locais, net::Json documents);
// The load's company is the origin; the trip is foreseen to end a day after start.
net::Json trip(const db::DataSet &carga, const db::DataSet &romaneio, const db::Value &codigoPgrPadrao,
               const QDateTime &start, net::Json places, net::Json last);
net::Json tripActivation();

} // namespace rot::monitoring::trafegus
