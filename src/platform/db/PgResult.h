/*
 * Owns a libpq result and frees it with PQclear when released.
 */
#pragma once

#include <libpq-fe.h>
#include <memory>

namespace rot::db {

struct PgResultDeleter {
    void operator()(PGresult *result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, PgResultDeleter>;

} // namespace rot::db
