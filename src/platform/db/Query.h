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

    // Opens the statement through a cursor of the server: the data set holds the
    // first batch of at most batchRows rows, and fetchNext() puts the next batch in
    // its place, false once none is left. A walk over any number of rows holds one
    // batch; totalRowCount() says how many there are in all. The cursor lives in
    // the open transaction; close() closes it.
    void openInBatches(int batchRows);
    bool fetchNext();
    int totalRowCount() const { return m_totalRows; }
    void close() override;

private:
    int paramIndex(const QString &name) const;
    std::vector<Value> positionalParams() const;
    void parse();

    void fetchBatch();

    Database &m_database;
    QByteArray m_cursor; // the server cursor's name while a batched opening lasts
    int m_batchRows = 0;
    int m_totalRows = 0;
    QString m_sql;
    NamedSql m_parsed;
    std::vector<Value> m_params;
};

} // namespace rot::db
