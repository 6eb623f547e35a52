#pragma once

#include "platform/base/Error.h"

#include <libpq-fe.h>

namespace rot::db {

// A failure reported by the server; the message is the server's text unchanged.
class DbError : public Error {
public:
    DbError(const QString &message, const QString &sqlState = {})
        : Error(message), m_sqlState(sqlState) {}
    const QString &sqlState() const { return m_sqlState; }

private:
    QString m_sqlState;
};

// The server chose the transaction as the victim of a deadlock or of a
// serialization failure: run again, it may well succeed.
inline bool isConflict(const DbError &error)
{
    return error.sqlState() == QLatin1String("40P01") || error.sqlState() == QLatin1String("40001");
}

// The session is gone (the server ended it or the link broke): nothing more can
// run on this connection, whatever the statement was. The message says so; the
// server's or the library's own text follows as its detail.
class ConnectionLost : public DbError {
public:
    ConnectionLost(const QString &detail, const QString &state = {});
    const QString &detail() const { return m_detail; }

private:
    QString m_detail;
};

// The server ran out of a resource (memory, its lock table, disk, connections) or
// a bounded wait ran out (a lock or statement time-out): the message says so in
// words, with what to do; the server's text follows as its detail.
class ResourceExhausted : public DbError {
public:
    ResourceExhausted(const QString &words, const QString &detail, const QString &state);
};

// The error a failed statement raises: ConnectionLost when the connection is
// broken or the state is of class 08 (connection exception) or 57P01 (the
// server's administrator ended the session), ResourceExhausted for class 53,
// 55P03 and 57014, DbError otherwise.
[[noreturn]] void raiseFailure(PGconn *connection, const PGresult *result);

} // namespace rot::db
