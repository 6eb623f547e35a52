/*
 * Runs statements on one libpq connection and turns their failures into typed errors. A Database
 * logs in the first time handle() is needed, using its NAME=value lines, or it works on an adopted
 * handle that it never finishes. Statements go through execute or executeRows with parameters
 * bound by BoundParams. Failed results go to raiseFailure, which picks ConnectionLost,
 * ResourceExhausted or plain DbError from the connection status and the SQLSTATE. close() closes
 * the data sets in m_dataSets before the connection, and TransactionGuard nests through numbered
 * savepoints when a transaction is already open.
 */
#include "platform/db/Database.h"

#include "platform/db/DataSet.h"
#include "platform/db/DbError.h"

#include <libpq/libpq-fs.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <exception>

namespace rot::db {

namespace {
// Uses the result's primary message when there is one; otherwise it uses the connection's last
// error, trimmed because libpq ends that text with a newline.
QString serverMessage(PGconn *handle, const PGresult *result)
{
    if (result) {
        const char *primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        if (primary)
            return QString::fromUtf8(primary);
    }
    return QString::fromUtf8(PQerrorMessage(handle)).trimmed();
}

// Empty when there is no result or the result carries no SQLSTATE, as when sending failed before
// any result came back.
QString sqlState(const PGresult *result)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state ? QString::fromLatin1(state) : QString();
}

// An empty return means the state gets no words of its own. The three specific class 53 codes are
// tested before the class prefix, so 53200 gets the memory text and not the generic one.
QString resourceWords(const QString &state)
{
    // Class 53: the server ran out of something; 55P03 and 57014: a bounded wait ran out.
    if (state == QLatin1String("53200"))
        return QCoreApplication::translate("Database",
            "O servidor do banco de dados ficou sem memória para esta operação. Tente novamente com menos"
            " registros ou em outro horário; se persistir, peça ao administrador do banco de dados que verifique"
            " a memória do servidor.");
    if (state == QLatin1String("53100"))
        return QCoreApplication::translate("Database",
            "O disco do servidor do banco de dados está cheio. Peça ao administrador do banco de dados que"
            " libere espaço e tente novamente.");
    if (state == QLatin1String("53300"))
        return QCoreApplication::translate("Database",
            "O servidor do banco de dados não aceita mais conexões agora. Feche sessões que não estão em uso ou"
            " tente novamente em alguns minutos; se persistir, fale com o administrador do banco de dados.");
    if (state.startsWith(QLatin1String("53")))
        return QCoreApplication::translate("Database",
            "O servidor do banco de dados atingiu um limite de recursos. Tente novamente com menos registros ou em"
            " outro horário; se persistir, fale com o administrador do banco de dados.");
    if (state == QLatin1String("55P03"))
        return QCoreApplication::translate("Database",
            "Outra sessão está bloqueando os registros e a espera terminou. Tente novamente em instantes.");
    if (state == QLatin1String("57014"))
        return QCoreApplication::translate("Database",
            "A operação passou do tempo limite do banco de dados e foi cancelada. Tente"
            " novamente com menos registros ou em outro horário.");
    return {};
}
} // namespace

// The message is the fixed sentence, a line break and then the detail; the detail is also kept on
// its own for callers that want only that.
ConnectionLost::ConnectionLost(const QString &detail, const QString &state)
    : DbError(QCoreApplication::translate("Database", "A conexão com o banco de dados foi perdida.")
                  + QLatin1Char('\n') + detail,
              state)
    , m_detail(detail)
{
}

ResourceExhausted::ResourceExhausted(const QString &words, const QString &detail, const QString &state)
    : DbError(words + QLatin1Char('\n') + detail, state)
{
}

// The connection test comes first, so a broken connection is reported as lost even when its state
// would name a resource, for example 53200 while the status is CONNECTION_BAD.
void raiseFailure(PGconn *connection, const PGresult *result)
{
    const QString state = sqlState(result);
    const QString message = serverMessage(connection, result);
    if (PQstatus(connection) == CONNECTION_BAD || state.startsWith(QLatin1String("08"))
        || state == QLatin1String("57P01"))
        throw ConnectionLost(message, state);
    const QString words = resourceWords(state);
    if (!words.isEmpty())
        throw ResourceExhausted(words, message, state);
    throw DbError(message, state);
}

Database::Database(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    setObjectName(name);
}

// Data sets that outlive this object are told to forget it, so they do not reach a destroyed
// Database; an adopted handle is left open for its owner.
Database::~Database()
{
    for (DataSet *dataSet : m_dataSets)
        dataSet->forgetDatabase();
    if (m_ownsHandle && m_handle)
        PQfinish(m_handle);
}

// Only a live handle is taken. A different handle that is already attached is closed first,
// together with its data sets. The new handle is marked as not owned, so detach() and the
// destructor leave it open.
void Database::adopt(PGconn *handle)
{
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throw DbError(QStringLiteral("Invalid database connection handle"));
    if (m_handle && m_handle != handle)
        close();
    m_handle = handle;
    m_ownsHandle = false;
}

// After this, the next handle() call logs in again.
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
    // The parameters are read only by login(), so they are refused while a handle is attached.
    if (m_handle)
        throw Error(QStringLiteral("Cannot change the parameters of an open database"));
    m_params = lines;
}

// The first line that starts with NAME= wins, and case is ignored: with the line "user name=x",
// param("USER NAME") returns "x". A missing name gives an empty string.
QString Database::param(const QString &name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString &line : m_params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

// Either returns a non-null handle or throws, because login() sets m_handle or throws.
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
    // Empty parameters are left out so that libpq applies its own defaults for them. The stored
    // pointers stay valid because the QByteArrays live until the connect call returns.
    auto add = [&](const char *key, const QByteArray &value) {
        if (!value.isEmpty()) {
            keys.push_back(key);
            values.push_back(value.constData());
        }
    };
    add("dbname", server);
    add("user", user);
    add("password", password);
    // libpq reads both arrays up to the first null key.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // With expand_dbname set to 1, a dbname value that holds a connection string or URI is
    // expanded into its settings.
    PGconn *handle = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(handle) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(handle)).trimmed();
        // A connection object that failed must still be freed.
        PQfinish(handle);
        throw DbError(message);
    }
    m_handle = handle;
    m_ownsHandle = true;
    // The hook runs with m_handle already set, so any statements it runs go to this connection. If
    // the hook throws, the owned handle is finished and the next handle() call logs in afresh.
    if (m_afterConnect) {
        try {
            m_afterConnect(*this);
        } catch (...) {
            detach();
            throw;
        }
    }
}

namespace {
// Parameters as the protocol takes them: texts, byte arrays in binary.
class BoundParams {
public:
    explicit BoundParams(const std::vector<Value> &params)
    {
        // Reserved up front so that no push_back reallocates m_texts while m_values holds pointers
        // into its elements.
        m_texts.reserve(params.size());
        for (const Value &param : params) {
            const bool binary = param.kind() == Value::Kind::Bytes;
            // A null value is sent as a null pointer with length 0; any other value is sent as its
            // SQL text.
            m_texts.push_back(param.isNull() ? QByteArray() : param.toSqlText());
            m_values.push_back(param.isNull() ? nullptr : m_texts.back().constData());
            m_lengths.push_back(int(m_texts.back().size()));
            // Byte arrays go in binary format with a fixed type oid, so libpq sends exactly their
            // length. Text parameters carry type 0, which leaves the type to the server.
            m_formats.push_back(binary ? 1 : 0);
            m_types.push_back(binary ? Oid(17) : Oid(0));
        }
    }
    int count() const { return int(m_values.size()); }
    const Oid *types() const { return m_types.data(); }
    const char *const *values() const { return m_values.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<const char *> m_values;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
    std::vector<Oid> m_types;
};

bool failed(const PGresult *result)
{
    // A null result counts as a fatal error. PGRES_SINGLE_TUPLE counts as success because
    // executeRows reads in single-row mode.
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE;
}
} // namespace

PgResult Database::execute(const QByteArray &serverSql, const std::vector<Value> &params)
{
    PGconn *conn = handle();
    const BoundParams bound(params);
    // The last argument asks for results in text format.
    PgResult result(PQexecParams(conn, serverSql.constData(), bound.count(), bound.types(), bound.values(),
                                 bound.lengths(), bound.formats(), 0));
    // raiseFailure throws, and PgResult frees the result as the exception leaves.
    if (failed(result.get()))
        raiseFailure(conn, result.get());
    return result;
}

double Database::sendLargeBytes(const QByteArray &bytes)
{
    // The bytes are written in 1 MiB pieces, so 2.5 MiB go as writes of 1, 1 and 0.5 MiB. Empty
    // bytes skip the loop and leave an empty object.
    constexpr qsizetype kPiece = 1024 * 1024;
    PGconn *conn = handle();
    // raiseFailure never returns, so each failed step ends the call; with no result it reports the
    // connection's message.
    const auto failed = [conn]() { raiseFailure(conn, nullptr); };
    const Oid oid = lo_creat(conn, INV_READ | INV_WRITE);
    if (oid == InvalidOid)
        failed();
    const int object = lo_open(conn, oid, INV_WRITE);
    if (object < 0)
        failed();
    for (qsizetype from = 0; from < bytes.size(); from += kPiece) {
        const qsizetype size = std::min(kPiece, bytes.size() - from);
        // A short write counts as a failure.
        if (lo_write(conn, object, bytes.constData() + from, size_t(size)) != int(size))
            failed();
    }
    if (lo_close(conn, object) < 0)
        failed();
    return double(oid);
}

void Database::executeRows(const QByteArray &serverSql, const std::vector<Value> &params,
                           const std::function<void(const PGresult *)> &onRows)
{
    PGconn *conn = handle();
    const BoundParams bound(params);
    // A send that fails has no result yet, so only the connection's message is reported.
    if (!PQsendQueryParams(conn, serverSql.constData(), bound.count(), bound.types(), bound.values(),
                           bound.lengths(), bound.formats(), 0))
        raiseFailure(conn, nullptr);
    // Single-row mode is set right after sending and before any result is read; each row then
    // comes back as its own PGRES_SINGLE_TUPLE result.
    PQsetSingleRowMode(conn);
    // Every result of the statement is taken, whatever happens on the way, so the
    // connection is ready for the next one; the first failure is the one reported.
    PgResult failure;
    std::exception_ptr thrown;
    // The loop ends only when PQgetResult returns null, which happens once all of the statement's
    // results have been taken.
    while (PgResult result{PQgetResult(conn)}) {
        // After the first failure, results are still taken and freed, but they are neither kept
        // nor handed on.
        if (failure || thrown)
            continue;
        if (failed(result.get())) {
            failure = std::move(result);
            continue;
        }
        try {
            onRows(result.get());
        } catch (...) {
            thrown = std::current_exception();
        }
    }
    // At most one of thrown and failure is ever set, whichever happened first.
    if (thrown)
        std::rethrow_exception(thrown);
    if (failure)
        raiseFailure(conn, failure.get());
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
        // ROLLBACK clears the failed state so the connection accepts statements again. The throw
        // tells the caller the work is lost, instead of COMMIT appearing to succeed.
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
    // Any status other than idle counts, including active and failed. With no handle there is no
    // transaction, and this check does not log in.
    return m_handle && PQtransactionStatus(m_handle) != PQTRANS_IDLE;
}

TransactionGuard::TransactionGuard(Database &db) : m_db(db)
{
    if (!m_db.inTransaction()) {
        m_db.begin();
        return;
    }
    // The counter is shared by every guard and every thread, so nested guards never reuse a name:
    // the first nested guard uses rot_savepoint_1, the next rot_savepoint_2.
    static std::atomic<int> savepoints{0};
    m_savepoint = "rot_savepoint_" + QByteArray::number(++savepoints);
    m_db.execute("SAVEPOINT " + m_savepoint, {});
}

TransactionGuard::~TransactionGuard()
{
    // A guard that is left without commit(), whether by return or by exception, undoes its work.
    if (!m_done)
        rollback();
}

void TransactionGuard::commit()
{
    // An empty savepoint name means this guard began the transaction itself.
    if (m_savepoint.isEmpty())
        m_db.commit();
    else
        m_db.execute("RELEASE SAVEPOINT " + m_savepoint, {});
    m_done = true;
}

void TransactionGuard::checkpoint()
{
    // commit() sets m_done, which is cleared only once the new transaction or savepoint is open.
    // If begin throws, m_done stays set and the destructor does nothing.
    commit();
    if (m_savepoint.isEmpty())
        m_db.begin();
    else
        m_db.execute("SAVEPOINT " + m_savepoint, {});
    m_done = false;
}

void TransactionGuard::rollback()
{
    // Set first, so the destructor does not try again even if this attempt fails.
    m_done = true;
    try {
        // There is nothing to undo when no transaction is open, as after a lost connection or a
        // rollback by an outer guard.
        if (!m_db.inTransaction())
            return;
        if (m_savepoint.isEmpty()) {
            m_db.rollback();
            return;
        }
        m_db.execute("ROLLBACK TO SAVEPOINT " + m_savepoint, {});
        // Releasing after the rollback leaves the caller's transaction as it was before the guard
        // began.
        m_db.execute("RELEASE SAVEPOINT " + m_savepoint, {});
    } catch (...) {
    }
}

} // namespace rot::db
