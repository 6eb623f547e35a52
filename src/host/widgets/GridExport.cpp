/*
 * Exports the rows a data grid shows to a spreadsheet file the user picks. ExportaGrid asks
 * EscolheArquivoExportacao for a path, which may come back empty on cancel or on a refused
 * overwrite; exportGridToFile then lets writerFor choose the writer from the path's extension,
 * writeGridSheet fills a single sheet, and save writes the file. An unsupported extension throws
 * an Error before any writer exists, so no file is touched.
 */
#include "host/widgets/GridExport.h"

#include "platform/base/Error.h"
#include "platform/sheet/SheetWriter.h"
#include "platform/ui/DialogService.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTableView>

namespace rot {

namespace {
// The extension from the last ".", with only the letters a to z in capitals.
QString extensionInCapitals(const QString &path)
{
    // No dot gives an empty extension, which writerFor rejects; for "out/Dados.v1.xlsx" only
    // ".xlsx" is taken and becomes ".XLSX".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QString extension = dot < 0 ? QString() : path.mid(dot);
    // Only ASCII letters are raised, so ".Xlsx" and ".xlsx" both match while accented letters stay
    // as they are.
    for (QChar &c : extension)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return extension;
}

std::unique_ptr<SheetWriter> writerFor(const QString &path)
{
    const QString extension = extensionInCapitals(path);
    if (extension == QLatin1String(".XLS"))
        return createXlsWriter(path);
    if (extension == QLatin1String(".XLSX"))
        return createXlsxWriter(path);
    throw Error(QCoreApplication::translate("GridExport", "Extensão de arquivo não suportada!"));
}
} // namespace

void writeGridSheet(const ui::DataGrid &grid, SheetWriter &writer)
{
    // The tick column is a tool of the screen, not data.
    std::vector<int> columns;
    // Sheet columns are numbered by position in this vector, so skipping the tick column leaves no
    // gap: visible grid columns 0 (tick), 2 and 5 become sheet columns 0 and 1.
    for (int column : grid.visibleColumns())
        if (!grid.column(column).tick)
            columns.push_back(column);
    // Pixel widths become character widths, e.g. 140 px with an average character of 7 px gives
    // 20; a hidden or zero width keeps the writer's default.
    const double characterWidth = grid.view().fontMetrics().averageCharWidth();
    writer.addSheet(QCoreApplication::translate("GridExport", "Dados"));
    for (size_t c = 0; c < columns.size(); ++c) {
        const int width = grid.view().columnWidth(columns[c]);
        if (width > 0)
            writer.setColumnWidth(int(c), width / characterWidth);
        writer.writeText(0, int(c), grid.column(columns[c]).caption);
    }
    // Sheet row 0 holds the captions, so grid row r is written to sheet row r + 1.
    const int rows = grid.visibleRowCount();
    for (int row = 0; row < rows; ++row) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const db::Value value = grid.cellValue(row, columns[c]);
            switch (value.kind()) {
            // A null leaves the cell empty rather than writing an empty text.
            case db::Value::Kind::Null:
                break;
            case db::Value::Kind::Number:
                writer.writeNumber(row + 1, int(c), value.toDouble(), grid.column(columns[c]).displayFormat);
                break;
            case db::Value::Kind::DateTime:
                writer.writeDate(row + 1, int(c), value.toDateTime());
                break;
            // Byte values are written through their text form like ordinary text.
            case db::Value::Kind::Text:
            case db::Value::Kind::Bytes:
                writer.writeText(row + 1, int(c), value.toText());
                break;
            }
        }
    }
}

void exportGridToFile(const ui::DataGrid &grid, const QString &path)
{
    // The writer is chosen first so an unsupported extension fails before any cell is written;
    // save comes last, after the whole sheet is filled.
    const std::unique_ptr<SheetWriter> writer = writerFor(path);
    writeGridSheet(grid, *writer);
    writer->save();
}

void ExportaGrid(const ui::DataGrid &grid)
{
    const QString path = EscolheArquivoExportacao();
    // Cancelling ends quietly, with no message.
    if (path.isEmpty())
        return;
    exportGridToFile(grid, path);
    ui::DialogService::current().message(ui::MessageKind::Information,
                                         QCoreApplication::translate("GridExport", "Exportação do grid concluída."));
}

QString EscolheArquivoExportacao()
{
    ui::FileDialogRequest request;
    request.title = QCoreApplication::translate("GridExport", "Exportar dados do grid");
    // Description and pattern alternate, separated by '|'.
    request.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    // A name typed without extension takes the chosen filter's.
    ui::DialogService &dialogs = ui::DialogService::current();
    const QString path = dialogs.saveFileName(request);
    if (path.isEmpty())
        return {};
    // Declining to replace an existing file returns empty, so the caller exports nothing.
    if (QFileInfo::exists(path)
        && !dialogs.confirm(QCoreApplication::translate("GridExport", "Arquivo já existe. Deseja substituí-lo?")))
        return {};
    return path;
}

} // namespace rot
