#pragma once

#include "routing/ExportWriter.h"

namespace rot::db {
class Query;
}

namespace rot {

// gerarRemessaPedidoRoadnet: "Pedido" (one line per order) and "Produto" (one
// line per item, numbered across orders), ';' between fields. The orders are
// those of key 1 of ORVEX.CLAUSULA_IN that belong to the company.
class RoadnetOrderWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    // With qryRemessaPedido and qryRemessaItensPedido of its own.
    bool write();
    // orders/items: qryRemessaPedido / qryRemessaItensPedido; their
    // CODIGO_EMPRESA is set here.
    bool write(db::Query &orders, db::Query &items);
    QString itemFilePath() const { return publishedAs(m_itemFilePath); }

private:
    QString m_itemFilePath;
};

// gerarRemessaClienteRoadnet: "REMESSA_CLIENTE", fixed-width lines of 237.
class RoadnetClientWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    // clients: Q_CargaIinicialCliente (its other parameters as last opened);
    // CODIGO_EMPRESA is set here and the query reopened.
    bool write(db::Query &clients);
};

// gerarRemessaProdutoRoadnet: "REMESSA_PRODUTO", "<code>;<description>;".
class RoadnetProductWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    // initialLoad true leaves the query's parameters alone (qryCargaInicialProduto);
    // false sets CODIGO_EMPRESA.
    bool write(db::Query &products, bool initialLoad);
};

} // namespace rot
