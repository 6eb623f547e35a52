/*
 * Validates each call of a spreadsheet writer before it reaches the file: sheet names, column and
 * row bounds taken from the format's limits, ascending row order within a sheet, text length, and
 * that nothing follows finish. Each check throws Error and leaves the guard unchanged when it
 * fails. Only startSheet, checkCell and finish record progress, in m_sheetNames, m_lastRow and
 * m_finished.
 */
#include "platform/sheet/CellGuard.h"

#include "platform/base/Error.h"

#include <QRegularExpression>

namespace rot {

CellGuard::CellGuard(SheetLimits limits)
    : m_limits(std::move(limits))
{
}

void CellGuard::startSheet(const QString &name)
{
    checkOpen();
    checkSheetName(name);
    // Each new sheet starts its row order over from row 0.
    m_sheetNames.append(name);
    m_lastRow = 0;
}

void CellGuard::checkSheetName(const QString &name) const
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // The 31-character limit counts UTF-16 code units, as QString::size does.
    if (name.isEmpty() || name.size() > 31 || name.contains(forbidden) || name.startsWith(QLatin1Char('\''))
        || name.endsWith(QLatin1Char('\'')))
        throw Error(QStringLiteral("Invalid sheet name \"%1\": it must have 1 to 31 characters, none of [ ] : * ? / \\ "
                                   "and no apostrophe at either end.")
                        .arg(name));
    // The comparison against every earlier sheet ignores case, so after "Data" the name "DATA" is
    // refused.
    if (m_sheetNames.contains(name, Qt::CaseInsensitive))
        throw Error(QStringLiteral("The workbook already has a sheet named \"%1\".").arg(name));
}

void CellGuard::checkColumn(int column) const
{
    checkOpen();
    if (m_sheetNames.isEmpty())
        throw Error(QStringLiteral("A sheet must be added before its cells."));
    // Columns run from 0 to columns - 1, while the message shows them 1-based.
    if (column < 0 || column >= m_limits.columns)
        throw Error(QStringLiteral("Column %1 is beyond the %2 columns a %3 sheet can hold.")
                        .arg(column + 1)
                        .arg(m_limits.columns)
                        .arg(m_limits.formatName));
}

void CellGuard::checkCell(int row, int column)
{
    checkColumn(column);
    if (row < 0 || row >= m_limits.rows)
        throw Error(QStringLiteral("Row %1 is beyond the %2 rows a %3 sheet can hold.")
                        .arg(row + 1)
                        .arg(m_limits.rows)
                        .arg(m_limits.formatName));
    // An equal row passes because a row's cells may come in any order; after row 5, row 3 throws
    // "Row 4 came after row 6".
    if (row < m_lastRow)
        throw Error(QStringLiteral("Row %1 came after row %2; cells must be written in row order.")
                        .arg(row + 1)
                        .arg(m_lastRow + 1));
    // This is set only after every check has passed, so a refused cell leaves the order unchanged.
    m_lastRow = row;
}

void CellGuard::checkText(const QString &text) const
{
    if (text.size() > kMaxTextLength)
        throw Error(QStringLiteral("A cell holds at most %1 characters; this text has %2.")
                        .arg(kMaxTextLength)
                        .arg(text.size()));
}

void CellGuard::finish()
{
    checkOpen();
    if (m_sheetNames.isEmpty())
        throw Error(QStringLiteral("A workbook needs at least one sheet."));
    // From here on, every method that calls checkOpen throws; checkText does not call it.
    m_finished = true;
}

void CellGuard::checkOpen() const
{
    if (m_finished)
        throw Error(QStringLiteral("The workbook was already saved."));
}

} // namespace rot
