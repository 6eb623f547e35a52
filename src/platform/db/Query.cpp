/*
 * Turns a query's text into server SQL plus parameter values and fills the data set with the rows.
 * setSql and addLine reparse the text and keep values for any names that survive. open and exec
 * send the positional values built from the named ones. openInBatches declares a server cursor,
 * and fetchNext replaces the rows batch by batch until a short batch marks the end. Each opening
 * or run first closes whatever was open, including the cursor.
 */
#include "platform/db/Query.h"

#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/ResultReader.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace rot::db {

Query::Query(Database &database, const QString &sql, QObject *parent)
    : DataSet(&database, parent), m_database(database)
{
    setSql(sql);
}

void Query::setSql(const QString &sql)
{
    close();
    m_sql = sql;
    parse();
}

void Query::addLine(const QString &line)
{
    setSql(m_sql.isEmpty() ? line : m_sql + QLatin1Char('\n') + line);
}

void Query::parse()
{
    // Values already bound survive a new text that names the same parameters.
    const QStringList oldNames = m_parsed.names;
    const std::vector<Value> oldValues = m_params;
    m_parsed = NamedSql::parse(m_sql);
    m_params.assign(size_t(m_parsed.names.size()), Value());
    for (int i = 0; i < oldNames.size(); ++i) {
        const int index = m_parsed.indexOf(oldNames[i]);
        if (index >= 0)
            m_params[size_t(index)] = oldValues[size_t(i)];
    }
}

int Query::paramIndex(const QString &name) const
{
    const int index = m_parsed.indexOf(name);
    if (index < 0)
        throw Error(QStringLiteral("%1: Parameter '%2' not found").arg(objectName(), name));
    return index;
}

void Query::setParam(const QString &name, const Value &value)
{
    m_params[size_t(paramIndex(name))] = value;
}

const Value &Query::param(const QString &name) const
{
    return m_params[size_t(paramIndex(name))];
}

std::vector<Value> Query::positionalParams() const
{
    std::vector<Value> values;
    values.reserve(m_parsed.positions.size());
    // Each use gets its own value, repeated for a name used twice: positions [0, 0] send the first
    // name's value as both $1 and $2.
    for (int position : m_parsed.positions)
        values.push_back(m_params[size_t(position)]);
    return values;
}

void Query::open()
{
    close();
    ResultReader reader(takeStorage());
    m_database.executeRows(m_parsed.serverSql, positionalParams(),
                           [&reader](const PGresult *rows) { reader.read(rows); });
    loadColumns(reader.fieldNames(), reader.takeColumns());
}

void Query::openInBatches(int batchRows)
{
    close();
    static std::atomic<quint64> cursors{0};
    // The counter gives each cursor a name unique within the process, so several queries can keep
    // cursors open in one transaction.
    const QByteArray name = "rot_rows_" + QByteArray::number(++cursors);
    // A scrollable cursor counts its rows once, on the server, and goes back to the start.
    m_database.execute("DECLARE " + name + " SCROLL CURSOR FOR " + m_parsed.serverSql, positionalParams());
    m_cursor = name;
    m_batchRows = std::max(batchRows, 1);
    const PgResult moved = m_database.execute("MOVE FORWARD ALL IN " + name, {});
    // The MOVE command tag reports how many rows it passed over, which is the total row count.
    m_totalRows = QByteArray(PQcmdTuples(moved.get())).toInt();
    // Position 0 is before the first row, so the first FETCH starts at row one.
    m_database.execute("MOVE ABSOLUTE 0 IN " + name, {});
    fetchBatch();
}

bool Query::fetchNext()
{
    // A batch shorter than batchRows means the cursor is exhausted: with 250 rows and batches of
    // 100, the loads are 100, 100 and 50, and the next call returns false without asking the
    // server. With exactly 200 rows, the third fetch loads 0 rows and returns false.
    if (m_cursor.isEmpty() || recordCount() < m_batchRows)
        return false;
    fetchBatch();
    return recordCount() > 0;
}

void Query::fetchBatch()
{
    // The data set's own close: the cursor stays open for the batches after this one.
    DataSet::close();
    ResultReader reader(takeStorage());
    m_database.executeRows("FETCH FORWARD " + QByteArray::number(m_batchRows) + " FROM " + m_cursor, {},
                           [&reader](const PGresult *rows) { reader.read(rows); });
    loadColumns(reader.fieldNames(), reader.takeColumns());
}

void Query::close()
{
    if (!m_cursor.isEmpty()) {
        // The name is cleared before CLOSE is sent, so a failure does not leave a stale cursor
        // name behind.
        const QByteArray name = std::exchange(m_cursor, QByteArray());
        try {
            m_database.execute("CLOSE " + name, {});
        } catch (const Error &) {
            // A failed or ended transaction has closed it already.
        }
    }
    DataSet::close();
}

int Query::exec()
{
    close();
    PgResult result = m_database.execute(m_parsed.serverSql, positionalParams());
    // Commands with no row count leave the command tag empty, and then 0 is returned.
    const char *affected = PQcmdTuples(result.get());
    return affected && *affected ? QByteArray(affected).toInt() : 0;
}

} // namespace rot::db
