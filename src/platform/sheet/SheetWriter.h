#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace rot {

class FileBatch;
struct FreeFileName;

// One workbook, written sheet by sheet and row by row: the cells of a sheet
// arrive in ascending row order (a row's cells in any order): the .xlsx writer
// streams finished rows to disk and the .xls writer keeps records in file order.
// Rows and columns are 0-based. Every failure throws rot::Error.
class SheetWriter {
public:
    virtual ~SheetWriter() = default;

    // Starts a new sheet; required before the first cell. Names have 1 to 31
    // characters, none of [ ] : * ? / \, and differ regardless of case.
    virtual void addSheet(const QString &name) = 0;
    virtual void setColumnWidth(int column, double characters) = 0;
    // Empty text leaves the cell empty.
    virtual void writeText(int row, int column, const QString &text) = 0;
    // numberFormat like "#,##0.00"; empty for the general format.
    // A value that is not finite leaves the cell empty.
    virtual void writeNumber(int row, int column, double value, const QString &numberFormat = {}) = 0;
    // Shown "dd/mm/yyyy", or "dd/mm/yyyy hh:mm:ss" when it has a time of day.
    // An invalid date leaves the cell empty.
    virtual void writeDate(int row, int column, const QDateTime &value) = 0;
    // Writes the file; the writer takes no more cells afterwards.
    virtual void save() = 0;
};

std::unique_ptr<SheetWriter> createXlsxWriter(const QString &path);
// With a batch, save() leaves the finished file in it, to be moved into place with the batch's others.
std::unique_ptr<SheetWriter> createXlsWriter(const QString &path, FileBatch *batch = nullptr);
// The same, never replacing a file: saved under path, or, taken by then, under
// the first name of freeName free then.
std::unique_ptr<SheetWriter> createXlsWriter(const QString &path, const FreeFileName &freeName, FileBatch *batch);

} // namespace rot
