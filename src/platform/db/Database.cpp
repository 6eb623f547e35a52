#include "platform/db/Database.h"

#include "platform/db/DataSet.h"
#include "platform/db/DbError.h"

#include <algorithm>

namespace rot::db {

namespace {
QString serverMessage(PGconn *handle, const PGresult *result)
{
    if (result) {
        const char *primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        if (primary)
            return QString::fromUtf8(primary);
    }
    return QString::fromUtf8(PQerrorMessage(handle)).trimmed();
}

QString sqlState(const PGresult *result)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state ? QString::fromLatin1(state) : QString();
}
} // namespace

Database::Database(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    setObjectName(name);
}

Database::~Database()
{
    for (DataSet *dataSet : m_dataSets)
        dataSet->forgetDatabase();
    if (m_ownsHandle && m_handle)
        PQfinish(m_handle);
}

void Database::adopt(PGconn *handle)
{
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throw DbError(QStringLiteral("Invalid database connection handle"));
    if (m_handle && m_handle != handle)
        close();
    m_handle = handle;
    m_ownsHandle = false;
}

void Database::detach()
{
    if (m_ownsHandle && m_handle)
        PQfinish(m_handle);
    m_handle = nullptr;
    m_ownsHandle = false;
}

void Database::close()
{
    // Copy: closing may destroy data sets that unregister themselves.
    const std::vector<DataSet *> dataSets = m_dataSets;
    for (DataSet *dataSet : dataSets)
        dataSet->close();
    detach();
}

void Database::detachDataSet(DataSet *dataSet)
{
    m_dataSets.erase(std::remove(m_dataSets.begin(), m_dataSets.end(), dataSet), m_dataSets.end());
}

void Database::setParams(const QStringList &lines)
{
    if (m_handle)
        throw Error(QStringLiteral("Cannot change the parameters of an open database"));
    m_params = lines;
}

QString Database::param(const QString &name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString &line : m_params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

PGconn *Database::handle()
{
    if (!m_handle)
        login();
    return m_handle;
}

void Database::login()
{
    const QByteArray server = param(QStringLiteral("SERVER NAME")).toUtf8();
    const QByteArray user = param(QStringLiteral("USER NAME")).toUtf8();
    const QByteArray password = param(QStringLiteral("PASSWORD")).toUtf8();
    std::vector<const char *> keys;
    std::vector<const char *> values;
    auto add = [&](const char *key, const QByteArray &value) {
        if (!value.isEmpty()) {
            keys.push_back(key);
            values.push_back(value.constData());
        }
    };
    add("dbname", server);
    add("user", user);
    add("password", password);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *handle = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(handle) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(handle)).trimmed();
        PQfinish(handle);
        throw DbError(message);
    }
    m_handle = handle;
    m_ownsHandle = true;
    if (m_afterConnect) {
        try {
            m_afterConnect(*this);
        } catch (...) {
            detach();
            throw;
        }
    }
}

PgResult Database::execute(const QByteArray &serverSql, const std::vector<Value> &params)
{
    PGconn *conn = handle();
    std::vector<QByteArray> texts;
    texts.reserve(params.size());
    std::vector<const char *> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
    for (const Value &param : params) {
        const bool binary = param.kind() == Value::Kind::Bytes;
        texts.push_back(param.isNull() ? QByteArray() : param.toSqlText());
        values.push_back(param.isNull() ? nullptr : texts.back().constData());
        lengths.push_back(int(texts.back().size()));
        formats.push_back(binary ? 1 : 0);
        types.push_back(binary ? Oid(17) : Oid(0));
    }
    PgResult result(PQexecParams(conn, serverSql.constData(), int(params.size()), types.data(),
                                 values.data(), lengths.data(), formats.data(), 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw DbError(serverMessage(conn, result.get()), sqlState(result.get()));
    return result;
}

void Database::run(const char *command)
{
    execute(QByteArray(command), {});
}

void Database::begin()
{
    run("BEGIN");
}

void Database::commit()
{
    // The server answers COMMIT of a failed transaction with a silent rollback.
    if (m_handle && PQtransactionStatus(m_handle) == PQTRANS_INERROR) {
        run("ROLLBACK");
        throw DbError(QStringLiteral("The transaction failed and was rolled back"));
    }
    run("COMMIT");
}

void Database::rollback()
{
    run("ROLLBACK");
}

bool Database::inTransaction() const
{
    return m_handle && PQtransactionStatus(m_handle) != PQTRANS_IDLE;
}

TransactionGuard::~TransactionGuard()
{
    if (m_done)
        return;
    try {
        if (m_db.inTransaction())
            m_db.rollback();
    } catch (...) {
        // The original failure is the one worth reporting.
    }
}

void TransactionGuard::commit()
{
    m_db.commit();
    m_done = true;
}

} // namespace rot::db
