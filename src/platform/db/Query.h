#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/NamedSql.h"

namespace rot::db {

class Database;

// A statement with named parameters on a connection; its rows, once opened,
// are the data set it is.
class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(Database &database, const QString &sql = {}, QObject *parent = nullptr);

    const QString &sql() const { return m_sql; }
    void setSql(const QString &sql);
    // Lines are joined with a line break, as a statement is built in code.
    void addLine(const QString &line);

    void setParam(const QString &name, const Value &value);
    const Value &param(const QString &name) const;
    const QStringList &paramNames() const { return m_parsed.names; }

    // Runs the statement and keeps its rows. Each opening is planned for the values
    // bound (never a named prepared statement, see Database::execute).
    void open();
    // Runs the statement without rows; returns the rows affected.
    int exec();

private:
    int paramIndex(const QString &name) const;
    std::vector<Value> positionalParams() const;
    void parse();

    Database &m_database;
    QString m_sql;
    NamedSql m_parsed;
    std::vector<Value> m_params;
};

} // namespace rot::db
