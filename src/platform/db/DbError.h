#pragma once

#include "platform/base/Error.h"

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

} // namespace rot::db
