#pragma once

#include "routing/ExportWriter.h"

namespace rot::db {
class Query;
}

namespace rot {

// gerarRemessaClientePathFind: "REMESSA_CLIENTE", 237 characters a line, no
// success message; the progress stays shown.
class PathFindClientWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    bool write(); // qryRemessaCliente over key 1
    // qryRemessaCliente or Q_CargaIinicialCliente; CODIGO_EMPRESA set here.
    bool write(db::Query &clients);
};

// gerarRemessaProdutoPathFind: "REMESSA_PRODUTO", 153 characters a line.
// Export run (initialLoad false): CODIGO_EMPRESA set, no success message.
// Initial load (true): parameters left alone, "Arquivo gerado com sucesso!".
// No file name is handed back by the original; filePath() still tells it.
class PathFindProductWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    bool write(); // qryRemessaProduto over key 1, as the export run calls it
    bool write(db::Query &products, bool initialLoad);
};

// gerarRemessaPedidoPathFind: "REMESSA_PEDIDO", one line per order, a head
// of 118 characters and a block of 68 per item.
class PathFindOrderWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    bool write(); // qryRemessaPedido / qryRemessaItensPedido of its own
    bool write(db::Query &orders, db::Query &items);
};

// gerarRemessaVeiculoPathFind: "REMESSA_VEICULO", 71 characters a line.
class PathFindVehicleWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    bool write(); // qryRemessaVeiculo over key 2
    // Opened without setting any parameter.
    bool write(db::Query &vehicles);
};

} // namespace rot
