#pragma once

#include "platform/db/Value.h"

#include <QStringList>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace rot::db {

class ColumnReader;

// Turns the rows of a server result, whole or arriving one by one, into field
// names and values column by column.
class ResultReader {
public:
    // Reads into `storage`, reusing its capacity: a list reopened with as many rows
    // takes no new memory and no extra pass over its cells.
    explicit ResultReader(std::vector<Value> storage);
    ~ResultReader();

    // Appends the rows of a result: a whole one, or one row of a streamed one. The
    // first result read names the columns.
    void read(const PGresult *result);

    const QStringList &fieldNames() const { return m_fieldNames; }
    // The values read, column by column.
    std::vector<Value> takeColumns();

private:
    void start(const PGresult *result);
    void growRows();

    QStringList m_fieldNames;
    std::vector<std::unique_ptr<ColumnReader>> m_columns;
    // Column c occupies cells [c * m_rowCapacity, c * m_rowCapacity + m_rows).
    std::vector<Value> m_cells;
    size_t m_rowCapacity = 0;
    size_t m_rows = 0;
};

} // namespace rot::db
