#pragma once

#include "platform/db/PgResult.h"
#include "platform/db/Value.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

namespace rot::db {

class DataSet;

// The named connection every query runs on. It either adopts a handle opened
// by someone else (and never closes it) or logs in by itself from its
// parameter list, then runs its after-connect hook. Auto-commit unless a
// transaction is open.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(const QString &name = QStringLiteral("Data_Base"), QObject *parent = nullptr);
    ~Database() override;

    const QString &name() const { return m_name; }

    void adopt(PGconn *handle);
    void detach();
    bool isConnected() const { return m_handle != nullptr; }
    bool ownsConnection() const { return m_ownsHandle; }
    // The live handle; logs in by itself when nothing is attached.
    PGconn *handle();

    // Closes every data set opened on this connection, then the connection.
    void close();

    // "NAME=value" lines; can only be replaced while no connection is attached.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &lines);
    QString param(const QString &name) const;

    void setAfterConnect(std::function<void(Database &)> hook) { m_afterConnect = std::move(hook); }

    // Runs one statement as the protocol's unnamed statement (PQexecParams), so the
    // server plans it anew for the values bound each time. Named prepared statements
    // are never used here, on purpose: from the sixth run the server may keep a
    // generic plan, blind to the values, and the pending order list took 45 s with
    // one instead of well under a second.
    PgResult execute(const QByteArray &serverSql, const std::vector<Value> &params);
    // Runs a statement the same way and hands its rows over as they arrive, one
    // result per row, then the closing result without rows (which still names the
    // columns): reading overlaps the server's work on the rows still to come.
    void executeRows(const QByteArray &serverSql, const std::vector<Value> &params,
                     const std::function<void(const PGresult *)> &onRows);

    // Sends bytes to the server in pieces, as a large object of the running
    // transaction, and returns its oid: a statement takes them with lo_get(oid)
    // and drops the object with lo_unlink(oid). A file sent as one parameter
    // would stay in the connection's buffer, at its size, for the connection's life.
    double sendLargeBytes(const QByteArray &bytes);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

private:
    friend class DataSet;
    void attach(DataSet *dataSet) { m_dataSets.push_back(dataSet); }
    void detachDataSet(DataSet *dataSet);
    void login();
    void run(const char *command);

    QString m_name;
    PGconn *m_handle = nullptr;
    bool m_ownsHandle = false;
    QStringList m_params;
    std::function<void(Database &)> m_afterConnect;
    std::vector<DataSet *> m_dataSets;
};

// A transaction, or a savepoint when one is open already (its work then
// undone alone, the caller's kept): commit() commits or releases it; it is
// rolled back unless committed.
class TransactionGuard {
public:
    explicit TransactionGuard(Database &db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;
    void commit();
    // Commits the work so far and goes on in a new transaction (or savepoint).
    void checkpoint();
    // Undoes the work now; a failure of the rollback itself is not reported:
    // the first failure is the one worth reporting, and a lost connection has rolled back already.
    void rollback();

private:
    Database &m_db;
    QByteArray m_savepoint; // empty for a transaction of its own
    bool m_done = false;
};

} // namespace rot::db
