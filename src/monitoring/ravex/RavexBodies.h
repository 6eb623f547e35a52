#pragma once

#include "platform/net/Json.h"

#include <QDateTime>
#include <QString>

namespace rot::db {
class DataSet;
}

// The request bodies of the Ravex platform, built from the rows they are sent for,
// apart from the calls so that they can be checked without HTTP.
namespace rot::monitoring::ravex {

// Orders and vehicles.
net::Json grupoReferencia(const QString &descricaoTipoCliente);
// Every client goes as a natural person ("F") at latitude and longitude "0".
net::Json pontoReferencia(const db::DataSet &pedido);
net::Json produto(const db::DataSet &item);
// pesoBruto goes as the net weight too.
net::Json pedido(const db::DataSet &pedido, const QString &pesoBruto, const QString &unidadeId);
net::Json itemPedido(const db::DataSet &item);
net::Json tipoVeiculo(const db::DataSet &tipo);
net::Json veiculo(const db::DataSet &veiculo);

// Billed trips: a row's members are empty past the data set's last row.

// agora: the server's moment; the trip is estimated to end one day later.
net::Json viagemFaturada(const db::DataSet &viagem, const QDateTime &agora);
net::Json entrega(const db::DataSet &entrega);
// The CT-e members go only when the invoice has a CT-e (read from the current row).
net::Json notaFiscal(const db::DataSet &nota);
net::Json itemNotaFiscal(const db::DataSet &item);
net::Json cancelamentoViagemFaturada();

} // namespace rot::monitoring::ravex
