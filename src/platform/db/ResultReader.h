#pragma once

#include "platform/db/Value.h"

#include <QStringList>
#include <libpq-fe.h>
#include <vector>

namespace rot::db {

// Turns a server result into field names and row-major values.
class ResultReader {
public:
    explicit ResultReader(const PGresult *result) : m_result(result) {}
    QStringList fieldNames() const;
    // Fills the vector with the values column by column, reusing its storage: a list
    // reopened with as many rows takes no new memory. Repeated texts and moments of a
    // column are converted once and shared, so the cost stays near that of reading
    // the result.
    void readColumns(std::vector<Value> &into) const;

    static Value convert(Oid type, const char *text, int length);

private:
    const PGresult *m_result;
};

} // namespace rot::db
