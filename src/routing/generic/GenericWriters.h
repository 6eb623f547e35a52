#pragma once

#include "routing/ExportRecords.h"
#include "routing/ExportWriter.h"

#include <functional>
#include <vector>

namespace rot {

// gerarArquivoRoteirizador, types 0 and 1: "PED"/"CLI" + ddmmyyyy_hhmmss of the
// server clock + ".txt", the records' properties one after the other. A name
// already taken gets "_1", "_2"... before the extension: nothing is replaced.
// An empty export folder: "OPERAÇÃO NÃO PERMITIDA! ..." and false (the run ends
// without a further message; the progress is hidden).
class GenericTextWriter : public ExportWriter {
protected:
    using ExportWriter::ExportWriter;
    bool writeLines(const QString &prefix, const QString &subject, int count, const std::function<QString(int)> &line);
};

class GenericOrderWriter : public GenericTextWriter {
public:
    using GenericTextWriter::GenericTextWriter;
    bool write(const std::vector<TPedidoRoteirizador> &orders);
};

class GenericClientWriter : public GenericTextWriter {
public:
    using GenericTextWriter::GenericTextWriter;
    bool write(const std::vector<TClienteRoteirizador> &clients);
};

} // namespace rot
