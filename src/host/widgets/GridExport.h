#pragma once

#include <QString>

namespace rot {

class SheetWriter;

namespace ui {
class DataGrid;
}

// Writes the rows a grid shows, in display order, under a header row of the
// visible columns' captions: numbers as numbers in the column's display
// format, dates as dates, text as text.
void writeGridSheet(const ui::DataGrid &grid, SheetWriter &writer);

// Exports the grid to the file: ".xls" in the legacy format, ".xlsx" in the
// XML format (extension compared in capitals); any other extension fails
// before anything is written.
void exportGridToFile(const ui::DataGrid &grid, const QString &path);

// Asks for the file, exports every row the grid shows and reports it done.
void ExportaGrid(const ui::DataGrid &grid);

// The spreadsheet file the user chose; empty when cancelled or when an
// existing file is not to be replaced.
QString EscolheArquivoExportacao();

} // namespace rot
