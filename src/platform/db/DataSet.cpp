/*
 * Holds a table of Values stored by column (all rows of column 0, then those of column 1), with
 * field lookup by name in any case and a cursor row for access by field name. Loading and closing
 * are framed by aboutToReset and reset. A single edit emits valueChanged unless a bulk edit is
 * open. The Database it was given is told of its creation and of its destruction.
 */
#include "platform/db/DataSet.h"

#include "platform/base/Error.h"
#include "platform/db/Database.h"

namespace rot::db {

DataSet::DataSet(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{
    if (m_database)
        m_database->attach(this);
}

DataSet::~DataSet()
{
    if (m_database)
        m_database->detachDataSet(this);
}

void DataSet::close()
{
    if (!m_open)
        return;
    emit aboutToReset();
    m_open = false;
    m_fieldNames.clear();
    m_fieldIndex.clear();
    m_values.clear();
    m_rowCount = 0;
    m_cursor = 0;
    emit reset();
    emit closed();
}

void DataSet::load(QStringList fieldNames, std::vector<Value> values)
{
    const size_t columns = size_t(fieldNames.size());
    // Values arrive row by row and are moved to column order: row r, column c goes from
    // r*columns+c to c*rows+r. With 2 columns and 3 rows, row 1 column 1 moves from index 3 to
    // index 4.
    const size_t rows = columns == 0 ? 0 : values.size() / columns;
    std::vector<Value> byColumn(rows * columns);
    for (size_t row = 0; row < rows; ++row)
        for (size_t column = 0; column < columns; ++column)
            byColumn[column * rows + row] = std::move(values[row * columns + column]);
    loadColumns(std::move(fieldNames), std::move(byColumn));
}

void DataSet::loadColumns(QStringList fieldNames, std::vector<Value> values)
{
    emit aboutToReset();
    m_fieldNames = std::move(fieldNames);
    m_fieldIndex.clear();
    for (int i = 0; i < m_fieldNames.size(); ++i)
        m_fieldIndex.insert(m_fieldNames[i].toUpper(), i);
    m_values = std::move(values);
    m_rowCount = m_fieldNames.isEmpty() ? 0 : int(m_values.size() / m_fieldNames.size());
    m_cursor = 0;
    m_open = true;
    emit reset();
    emit opened();
}

// Hands back the values' buffer emptied but with its capacity; the field names and the open state
// stay.
std::vector<Value> DataSet::takeStorage()
{
    std::vector<Value> storage;
    storage.swap(m_values);
    storage.clear();
    m_rowCount = 0;
    return storage;
}

int DataSet::fieldIndex(const QString &name) const
{
    return m_fieldIndex.value(name.toUpper(), -1);
}

int DataSet::requireField(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName(), name));
    return index;
}

void DataSet::setValue(int row, int column, const Value &value)
{
    // Column-major: a column's rows are contiguous, rowCount values apart per column.
    m_values[size_t(column) * size_t(m_rowCount) + size_t(row)] = value;
    if (m_bulkDepth == 0)
        emit valueChanged(row, column);
}

void DataSet::endBulkEdit()
{
    // With nested bulk edits, valuesChanged fires once, when the outermost one ends; an end with
    // no bulk edit open does nothing.
    if (m_bulkDepth > 0 && --m_bulkDepth == 0)
        emit valuesChanged();
}

void DataSet::setRecNo(int row)
{
    // The cursor stays within 0..rowCount; rowCount itself, one past the last row, is allowed.
    m_cursor = std::clamp(row, 0, std::max(m_rowCount, 0));
}

void DataSet::next()
{
    // Stops at rowCount, never beyond.
    if (m_cursor < m_rowCount)
        ++m_cursor;
}

void DataSet::requireCurrentRow() const
{
    if (!m_open)
        throw Error(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName()));
    if (eof())
        throw Error(QStringLiteral("%1: No current record").arg(objectName()));
}

const Value &DataSet::field(const QString &name) const
{
    requireCurrentRow();
    return value(m_cursor, requireField(name));
}

void DataSet::setField(const QString &name, const Value &value)
{
    requireCurrentRow();
    setValue(m_cursor, requireField(name), value);
}

// Fields and values pair by position; an unknown field throws before the search. On a match the
// cursor moves to the first matching row; otherwise it stays where it was.
bool DataSet::locate(const QStringList &fields, const std::vector<Value> &values)
{
    std::vector<int> columns;
    for (const QString &name : fields)
        columns.push_back(requireField(name));
    for (int row = 0; row < m_rowCount; ++row) {
        bool match = true;
        for (size_t i = 0; i < columns.size() && match; ++i)
            match = value(row, columns[i]) == values[i];
        if (match) {
            m_cursor = row;
            return true;
        }
    }
    return false;
}

} // namespace rot::db
