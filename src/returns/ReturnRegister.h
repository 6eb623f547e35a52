#pragma once

namespace rot::db {
class Database;
}

namespace rot::returns {

// Undoes an imported route through the database's own procedure. The
// procedure deletes the register row when it undoes the route and leaves its
// reason in INCONSISTENCIAS when it refuses; its errors are swallowed, so the
// caller judges only by whether the row survived.
void desfazerRoteirizados(db::Database &db, double idRetornoRoteirizador);

} // namespace rot::returns
