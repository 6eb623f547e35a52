#pragma once

#include "platform/db/Value.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <vector>

namespace rot::db {

class Database;

// Rows of an opened statement kept in memory with a cursor. Fields can be
// edited and posted in memory only; views are told at once.
class DataSet : public QObject {
    Q_OBJECT
public:
    explicit DataSet(Database *database = nullptr, QObject *parent = nullptr);
    ~DataSet() override;

    bool isOpen() const { return m_open; }
    virtual void close();

    int fieldCount() const { return int(m_fieldNames.size()); }
    const QStringList &fieldNames() const { return m_fieldNames; }
    int fieldIndex(const QString &name) const; // -1 when missing; case ignored
    int requireField(const QString &name) const; // throws when missing

    int recordCount() const { return m_rowCount; }
    const Value &value(int row, int column) const { return m_values[size_t(column) * size_t(m_rowCount) + size_t(row)]; }
    const Value &value(int row, const QString &field) const { return value(row, requireField(field)); }
    void setValue(int row, int column, const Value &value);
    // Sets one column of the rows given, each to next(its value). The cells of the
    // rows ahead are fetched while one is set: a walk over a list just painted would
    // otherwise wait on memory at every row, a cache line apart.
    template <typename Next>
    void setValues(const std::vector<int> &rows, int column, Next next);
    // While a bulk edit runs, single edits are not announced; its end announces
    // every row once (valuesChanged). Long walks pay no signal per row.
    void beginBulkEdit() { ++m_bulkDepth; }
    void endBulkEdit();

    // Cursor.
    int recNo() const { return m_cursor; }
    void setRecNo(int row);
    void first() { setRecNo(0); }
    void next();
    bool eof() const { return m_rowCount == 0 || m_cursor >= m_rowCount; }
    const Value &field(const QString &name) const;
    void setField(const QString &name, const Value &value);
    // Moves the cursor to the first row whose fields equal the values.
    bool locate(const QStringList &fields, const std::vector<Value> &values);

signals:
    void opened();
    void closed();
    void aboutToReset();
    void reset();
    void valueChanged(int row, int column);
    void valuesChanged();

protected:
    // Values row by row.
    void load(QStringList fieldNames, std::vector<Value> values);
    // Values column by column, as the data set keeps them.
    void loadColumns(QStringList fieldNames, std::vector<Value> values);
    // The rows' storage, emptied but with its capacity, for the next load: close()
    // keeps it, so a list reopened with as many rows takes no fresh memory.
    std::vector<Value> takeStorage();
    Database *database() const { return m_database; }

private:
    friend class Database;
    void forgetDatabase() { m_database = nullptr; }
    void requireCurrentRow() const;

    Database *m_database;
    bool m_open = false;
    QStringList m_fieldNames;
    QHash<QString, int> m_fieldIndex;
    // Column by column: the cells of one column lie together, so a walk down a column
    // (the tick tools, a filter) streams through memory. The capacity outlives close().
    std::vector<Value> m_values;
    int m_rowCount = 0;
    int m_cursor = 0;
    int m_bulkDepth = 0;
};

template <typename Next>
void DataSet::setValues(const std::vector<int> &rows, int column, Next next)
{
    constexpr size_t ahead = 16;
    for (size_t i = 0; i < rows.size(); ++i) {
#if defined(__GNUC__) || defined(__clang__)
        if (i + ahead < rows.size())
            __builtin_prefetch(&value(rows[i + ahead], column), 1);
#endif
        setValue(rows[i], column, next(value(rows[i], column)));
    }
}

} // namespace rot::db
