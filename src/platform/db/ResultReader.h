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
    std::vector<Value> values() const;

    static Value convert(Oid type, const char *text, int length);

private:
    const PGresult *m_result;
};

} // namespace rot::db
