#pragma once

#include <QString>
#include <QStringList>

namespace rot {

// The grid one file format can hold.
struct SheetLimits {
    QString formatName;
    int rows;
    int columns;
};

// Keeps a writer's cells inside its format's grid, after a sheet was
// started, in row order and before the workbook is saved; and sheet names
// valid and distinct. The .xlsx writer has already flushed earlier rows, so
// a late row would be lost there; both writers refuse it alike.
class CellGuard {
public:
    explicit CellGuard(SheetLimits limits);

    void startSheet(const QString &name);
    void checkColumn(int column) const;
    void checkCell(int row, int column);
    void checkText(const QString &text) const;
    // Call before saving; no cell may follow.
    void finish();

    static constexpr int kMaxTextLength = 32767;

private:
    void checkOpen() const;
    void checkSheetName(const QString &name) const;

    SheetLimits m_limits;
    QStringList m_sheetNames;
    int m_lastRow = 0;
    bool m_finished = false;
};

} // namespace rot
