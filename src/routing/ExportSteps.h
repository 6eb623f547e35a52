#pragma once

#include <vector>

namespace rot {
struct ExportContext;
}
namespace rot::db {
class Database;
class DataSet;
} // namespace rot::db

namespace rot::routing {

// The steps the routing systems' exports share. Each refusal shows its message,
// hides the progress and ends in rot::Abort.

// An export folder of blanks only is refused.
void requireFolder(const ExportContext &context);
// "Nenhum pedido selecionado.", the file layouts' own refusal of an empty selection.
[[noreturn]] void refuseNothingSelected(const ExportContext &context);
// "É necessário selecionar ao menos um pedido."
[[noreturn]] void refuseNoOrder(const ExportContext &context);
// Key 1 of ORVEX.CLAUSULA_IN holds the ticked orders; none is refused.
void requireKeyList(const ExportContext &context, const db::DataSet &rows, const std::vector<int> &ticked);
// A writer that failed has said why: the export ends.
void require(bool written);
// The orders of a company on the trip-monitoring platform never go to a file.
[[noreturn]] void refuseFileExport(const ExportContext &context);
// "Arquivo gerado com sucesso!" once the files are in place.
void informSuccess(const ExportContext &context);

} // namespace rot::routing

namespace rot {
// Key 1 of ORVEX.CLAUSULA_IN emptied, then filled with the SEQUENCIAL_PEDIDO of
// the given rows; returns how many were added.
int marcarPedidosSelecionados(db::Database &db, const db::DataSet &rows, const std::vector<int> &ticked);
} // namespace rot
