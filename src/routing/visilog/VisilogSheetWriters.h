#pragma once

#include "routing/ExportRecords.h"
#include "routing/ExportWriter.h"

#include <vector>

namespace rot {

// gerarArquivoRoteirizador, types 2 and 3: "PED"/"CLI" + time stamp + ".xls",
// one worksheet "Pedidos_xls" / "Clientes_xls". When the name exists the user
// is asked whether to replace it; declining returns true with no file name
// (fileName() empty): the run goes on. A sheet that cannot be saved shows
// "Erro ao Salvar o arquivo no caminho <path>" and returns false. An empty
// export folder is refused as by the generic writers.
class VisilogOrderSheetWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    bool write(const std::vector<TPedidoRastreador> &orders);
};

class VisilogClientSheetWriter : public ExportWriter {
public:
    using ExportWriter::ExportWriter;
    bool write(const std::vector<TClienteRastreador> &clients);
};

} // namespace rot
