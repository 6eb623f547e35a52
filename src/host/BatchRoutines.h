#pragma once

#include <QList>
#include <QString>

namespace rot::db {
class Database;
}

namespace rot {

// Set-based companions of the shared database routines, for work over many rows.

// The next `quantidade` values of a sequence in one statement, in ascending
// order; any failure is reported as "Sequence <name> não existe!", as ProximoSequencial does.
QList<double> ProximosSequenciais(db::Database &db, const QString &sequence, int quantidade);

// "{1,2,3}": numbers for a :PARAM::numeric[] parameter.
QString ListaNumerica(const QList<double> &numeros);

} // namespace rot
