/*
 * Checks the database layer against a real PostgreSQL test database, one fresh TestDatabase per
 * DatabaseLayer test. It covers named parameter binding, conversion of each value kind to and from
 * text under regional settings, and transaction guards that become savepoints when nested, with
 * checkpoints that commit and go on. It also covers how server errors are carried or reworded for
 * resource exhaustion, reading rows in batches through a server cursor or as they stream in, and
 * what closing or adopting a connection does to open data sets. Tests that must see only committed
 * data open a second session with connect() and read it through scalarOn.
 */
#include "fixtures/TestDatabase.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rot;
using rot::db::Query;
using rot::db::Value;

class DatabaseLayer : public testing::Test {
protected:
    test::TestDatabase db;
};

TEST_F(DatabaseLayer, NamedParametersBindOneValuePerNameWhateverTheCase)
{
    // Parameter names match whatever their case, are listed once in upper case in order of first
    // appearance, and '::' casts and the quoted ':valor' are not taken as parameters; one bound 21
    // feeds both occurrences, giving 42.
    Query q(db.database(), QStringLiteral("select :Valor::numeric + :VALOR::numeric as dobro, :texto::text || '::' as t, ':valor' as literal"));
    EXPECT_EQ(q.paramNames(), QStringList({"VALOR", "TEXTO"}));
    q.setParam(QStringLiteral("valor"), 21);
    // The embedded quote comes back unchanged in the result, 'a'b' followed by '::'.
    q.setParam(QStringLiteral("TEXTO"), QStringLiteral("a'b"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("Dobro")).toDouble(), 42.0);
    EXPECT_EQ(q.field(QStringLiteral("t")).toText(), QStringLiteral("a'b::"));
    EXPECT_EQ(q.field(QStringLiteral("LITERAL")).toText(), QStringLiteral(":valor"));
    // Setting a name the statement does not contain throws instead of being ignored.
    EXPECT_THROW(q.setParam(QStringLiteral("nao_existe"), 1), Error);
}

TEST_F(DatabaseLayer, EveryValueKindRoundTrips)
{
    db.exec(QStringLiteral("create table kinds (n numeric(15,4), i integer, t varchar(40), d timestamp(0), b bytea)"));
    // The length is passed explicitly because the data begins with a zero byte and also holds
    // 0xff, a quote, a space and a backslash, all of which must survive the bytea round trip.
    const QByteArray blob("\x00\x01\xff' \\", 6);
    // A leap day two seconds before midnight checks both the date and the full time of day in a
    // timestamp(0) column.
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58));
    Query insert(db.database(), QStringLiteral("insert into kinds values (:n, :i, :t, :d, :b)"));
    insert.setParam(QStringLiteral("n"), 1234.5678);
    insert.setParam(QStringLiteral("i"), -7);
    insert.setParam(QStringLiteral("t"), QStringLiteral("São Paulo – Açaí"));
    insert.setParam(QStringLiteral("d"), moment);
    insert.setParam(QStringLiteral("b"), Value::bytes(blob));
    EXPECT_EQ(insert.exec(), 1);
    // Never setting :n binds null to all five uses of the one name, giving a row of nulls in every
    // column kind.
    Query nulls(db.database(), QStringLiteral("insert into kinds values (:n, :n, :n, :n, :n)"));
    EXPECT_EQ(nulls.exec(), 1);

    // Nulls last puts the filled row first, so the null row is reached by next().
    Query q(db.database(), QStringLiteral("select * from kinds order by n nulls last"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field(QStringLiteral("n")).kind(), Value::Kind::Number);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("n")).toDouble(), 1234.5678);
    EXPECT_EQ(q.field(QStringLiteral("i")).toDouble(), -7.0);
    EXPECT_EQ(q.field(QStringLiteral("t")).toText(), QStringLiteral("São Paulo – Açaí"));
    EXPECT_EQ(q.field(QStringLiteral("d")).toDateTime(), moment);
    EXPECT_EQ(q.field(QStringLiteral("b")).toBytes(), blob);
    q.next();
    for (const QString &field : q.fieldNames())
        EXPECT_TRUE(q.field(field).isNull()) << field.toStdString();
}

TEST_F(DatabaseLayer, DateColumnsArriveWithoutTimeOfDay)
{
    Query q(db.database(), QStringLiteral("select date '2024-03-15' as d, timestamp '2024-03-15 14:20:00' as ts"));
    q.open();
    // A date column converts to text with no time part, while a timestamp keeps its time, both day
    // first.
    EXPECT_EQ(q.field(QStringLiteral("d")).toText(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(q.field(QStringLiteral("ts")).toText(), QStringLiteral("15/03/2024 14:20:00"));
}

TEST(ValueText, OrdinaryConversion)
{
    // The regional settings are replaced process-wide with a comma decimal separator, which is why
    // 2.5 becomes 2,5.
    RegionalSettings::replace(RegionalSettings{QLatin1Char(','), QLatin1Char('.')});
    const struct {
        Value value;
        const char *text;
    } cases[] = {
        {Value(), ""},
        {Value(12.0), "12"},
        {Value(-3), "-3"},
        {Value(2.5), "2,5"},
        {Value(0.1 + 0.2), "0,3"},
        {Value(QStringLiteral("x")), "x"},
        {Value(QDate(2024, 1, 5)), "05/01/2024"},
        {Value(QDateTime(QDate(2024, 1, 5), QTime(8, 0, 1))), "05/01/2024 08:00:01"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value.toText().toStdString(), c.text);
}

TEST_F(DatabaseLayer, FailedBlockInsideTransactionGuardRollsBack)
{
    db.exec(QStringLiteral("create table t (k integer primary key)"));
    try {
        // The second insert throws before commit is reached, so the guard is destroyed during
        // unwinding and rolls back the first insert too, leaving a count of 0.
        db::TransactionGuard guard(db.database());
        Query(db.database(), QStringLiteral("insert into t values (1)")).exec();
        Query(db.database(), QStringLiteral("insert into t values (1)")).exec();
        guard.commit();
        FAIL() << "duplicate key accepted";
    } catch (const db::DbError &error) {
        // 23505 is the PostgreSQL unique violation state, carried from the server unchanged.
        EXPECT_EQ(error.sqlState(), QStringLiteral("23505"));
    }
    EXPECT_FALSE(db.database().inTransaction());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from t")), QStringLiteral("0"));
}

// Inside an open transaction a guard is a savepoint: its failure undoes its own
// work only and the transaction goes on; committed, its work waits for the outer
// commit. A checkpoint puts the work so far in and goes on in a new transaction.
TEST_F(DatabaseLayer, ANestedGuardUndoesItsOwnWorkOnly)
{
    db.exec(QStringLiteral("create table t (k integer primary key)"));
    // Each helper builds and runs its statement at once, so an error surfaces at the call.
    const auto insert = [this](int k) {
        Query(db.database(), QStringLiteral("insert into t values (%1)").arg(k)).exec();
    };
    // A second connection sees only committed rows; string_agg over no rows is null, which
    // scalarOn returns as an empty string.
    const auto committedRows = [this] {
        PGconn *other = db.connect();
        const QString rows = test::scalarOn(other, QStringLiteral("select string_agg(k::text, ',' order by k) from t"));
        PQfinish(other);
        return rows;
    };
    {
        db::TransactionGuard outer(db.database());
        insert(1);
        {
            // The duplicate 1 fails inside the inner guard, and leaving the scope without commit
            // rolls back to its savepoint, undoing 2 while 1 and the outer transaction stay
            // usable.
            db::TransactionGuard failing(db.database());
            insert(2);
            EXPECT_THROW(insert(1), db::DbError);
        }
        {
            db::TransactionGuard kept(db.database());
            insert(3);
            // Committing a nested guard only keeps its work inside the outer transaction, so 3 is
            // still invisible to the other session.
            kept.commit();
        }
        EXPECT_TRUE(db.database().inTransaction());
        EXPECT_EQ(committedRows(), QString());
        // The checkpoint commits 1 and 3 and continues in a new transaction, so the 4 inserted
        // after it is rolled back when the uncommitted outer guard is destroyed.
        outer.checkpoint();
        EXPECT_EQ(committedRows(), QStringLiteral("1,3"));
        insert(4);
    }
    EXPECT_FALSE(db.database().inTransaction());
    EXPECT_EQ(committedRows(), QStringLiteral("1,3"));
}

TEST_F(DatabaseLayer, CommitOfAFailedTransactionIsAnError)
{
    db.exec(QStringLiteral("create table t (k integer primary key)"));
    db.database().begin();
    // The division by zero leaves the transaction failed, so the later commit is refused with an
    // error and the transaction still ends.
    EXPECT_THROW(Query(db.database(), QStringLiteral("select 1/0")).open(), db::DbError);
    EXPECT_THROW(db.database().commit(), db::DbError);
    EXPECT_FALSE(db.database().inTransaction());
}

TEST_F(DatabaseLayer, ServerMessageIsCarriedUnchanged)
{
    try {
        Query(db.database(), QStringLiteral("select * from tabela_que_nao_existe")).open();
        FAIL();
    } catch (const db::DbError &error) {
        // The message is exactly the server's primary text, with nothing added before or after.
        EXPECT_EQ(error.message(), QStringLiteral("relation \"tabela_que_nao_existe\" does not exist"));
    }
}

// What the server runs out of reaches the user in words, with what to do; its own
// text follows as the detail. The causes are raised with the states the server
// gives them (a statement time-out for real); one statement a line.
struct ResourceCase {
    // The name gives the test's suffix, sql holds one statement a line, words is the expected
    // start of the message, and detail the server text expected as its last line.
    const char *name;
    const char *sql;
    const char *words;
    const char *detail;
};

// Each cause is raised with its condition name; only the timeout is real, with a 50 millisecond
// limit set before a five-second sleep.
const ResourceCase kResourceCases[] = {
    {"lockTable", "do $$ begin raise exception 'out of shared memory' using errcode = 'out_of_memory',"
                  " hint = 'You might need to increase max_locks_per_transaction.'; end $$",
     "O servidor do banco de dados ficou sem memória para esta operação.", "out of shared memory"},
    {"diskFull", "do $$ begin raise exception 'could not extend file' using errcode = 'disk_full'; end $$",
     "O disco do servidor do banco de dados está cheio.", "could not extend file"},
    {"tooManyConnections", "do $$ begin raise exception 'sorry, too many clients already' using errcode = 'too_many_connections'; end $$",
     "O servidor do banco de dados não aceita mais conexões agora.", "sorry, too many clients already"},
    {"otherLimit", "do $$ begin raise exception 'limite' using errcode = 'configuration_limit_exceeded'; end $$",
     "O servidor do banco de dados atingiu um limite de recursos.", "limite"},
    {"lockTimeout", "do $$ begin raise exception 'could not obtain lock' using errcode = 'lock_not_available'; end $$",
     "Outra sessão está bloqueando os registros e a espera terminou.", "could not obtain lock"},
    {"statementTimeout", "set statement_timeout = 50\nselect pg_sleep(5)",
     "A operação passou do tempo limite do banco de dados e foi cancelada.", "canceling statement due to statement timeout"},
};

// Parameterized over the resource cases, each run gets the DatabaseLayer fixture's fresh database.
class ResourceErrors : public DatabaseLayer, public testing::WithParamInterface<ResourceCase> {};

TEST_P(ResourceErrors, AreSaidInWordsWithTheServersTextAfter)
{
    const ResourceCase &c = GetParam();
    try {
        // Splitting on newlines runs the set and the sleep as separate statements on the same
        // session, so the limit applies to the sleep.
        for (const QString &statement : QString::fromUtf8(c.sql).split(u'\n'))
            Query(db.database(), statement).exec();
        FAIL();
    } catch (const db::ResourceExhausted &error) {
        EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(c.words))) << error.message().toStdString();
        // The message is the reworded text, then a newline, then the server's own text as the
        // final line.
        EXPECT_TRUE(error.message().endsWith(QLatin1Char('\n') + QString::fromUtf8(c.detail))) << error.message().toStdString();
    }
    // The connection still answers after each cause; the 50 millisecond limit stays set for the
    // session, but select 1 finishes well within it.
    Query after(db.database(), QStringLiteral("select 1"));
    after.open();
    EXPECT_EQ(after.value(0, 0).toInt(), 1);
}

// The case name becomes the test name suffix, for example
// Causes/ResourceErrors.AreSaidInWordsWithTheServersTextAfter/lockTable.
INSTANTIATE_TEST_SUITE_P(Causes, ResourceErrors, testing::ValuesIn(kResourceCases),
                         [](const testing::TestParamInfo<ResourceCase> &info) { return std::string(info.param.name); });

// A walk in batches sees every row once, in order, holding one batch at a time;
// the total is known from the start, and an empty statement still names its columns.
TEST_F(DatabaseLayer, RowsReadInBatchesComeInOrderAndKnowTheirTotal)
{
    // The batched reads run inside one transaction guard, with each round's server cursor opened
    // within it.
    db::TransactionGuard transaction(db.database());
    Query q(db.database(), QStringLiteral("select i, 'c' || i as c from generate_series(1, :LAST) i order by i"));
    // With batches of 2, last 5 gives batches 2, 2 and 1, last 4 gives 2 and 2, and last 0 gives
    // one empty batch; the do-while records that batch, so max_element never sees an empty vector.
    for (const int last : {5, 4, 0}) {
        SCOPED_TRACE(last);
        // Each round closes the previous opening before the parameter is rebound.
        q.close();
        q.setParam(QStringLiteral("LAST"), last);
        q.openInBatches(2);
        EXPECT_EQ(q.totalRowCount(), last);
        EXPECT_EQ(q.fieldNames(), (QStringList{QStringLiteral("I"), QStringLiteral("C")})); // upper case, as the ERP names them
        QStringList seen;
        std::vector<int> batches;
        do {
            batches.push_back(q.recordCount());
            for (int row = 0; row < q.recordCount(); ++row)
                seen << q.value(row, 1).toText();
        } while (q.fetchNext());
        QStringList expected;
        for (int i = 1; i <= last; ++i)
            expected << QStringLiteral("c%1").arg(i);
        EXPECT_EQ(seen, expected);
        EXPECT_LE(*std::max_element(batches.begin(), batches.end()), 2);
    }
    // Closing closes the server's cursor too: none is left behind.
    q.close();
    // The test takes the layer's cursors to be named with the rot prefix, and counts those left
    // after close.
    Query cursors(db.database(), QStringLiteral("select count(*) from pg_cursors where name like 'rot%'"));
    cursors.open();
    EXPECT_EQ(cursors.value(0, 0).toInt(), 0);
}

// Rows are read as they arrive: a statement failing after many rows were sent is an
// error with the server's message, the data set keeps nothing, and the connection
// serves the next statement; a statement without rows still names its columns.
TEST_F(DatabaseLayer, RowsReadAsTheyArriveFailOrEndCleanly)
{
    // Rows 1 to 2999 are valid and row 3000 divides by zero, so the failure arrives only after
    // many rows have been sent.
    Query q(db.database(), QStringLiteral("select i, 'c' || i as c, 10 / (3000 - i) as q from generate_series(1, 5000) i"));
    try {
        q.open();
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("division by zero"));
        EXPECT_EQ(error.sqlState(), QStringLiteral("22012"));
    }
    // The failed open leaves the data set closed and keeps none of the rows that arrived before
    // the error.
    EXPECT_FALSE(q.isOpen());
    EXPECT_EQ(q.recordCount(), 0);

    // The same object opens again after the failure with new SQL, showing it is reusable.
    q.setSql(QStringLiteral("select 1 as um, 'x'::text as dois where false"));
    q.open();
    EXPECT_TRUE(q.isOpen());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_EQ(q.fieldNames(), QStringList({QStringLiteral("UM"), QStringLiteral("DOIS")}));
    Query next(db.database(), QStringLiteral("select 3 as tres"));
    next.open();
    EXPECT_EQ(next.field(QStringLiteral("tres")).toInt(), 3);
}

TEST_F(DatabaseLayer, AdoptedHandleOutlivesTheLayer)
{
    // The handle belongs to the test: adopting lets the layer use it, but closing the layer must
    // not finish it, so the test finishes it itself.
    PGconn *own = db.connect();
    {
        db::Database other;
        other.adopt(own);
        Query q(other, QStringLiteral("select 1 as um"));
        q.open();
        other.close();
        EXPECT_FALSE(q.isOpen());
        EXPECT_FALSE(other.isConnected());
    }
    EXPECT_EQ(PQstatus(own), CONNECTION_OK);
    EXPECT_EQ(test::scalarOn(own, QStringLiteral("select 2")), QStringLiteral("2"));
    PQfinish(own);
}

TEST_F(DatabaseLayer, ClosingTheConnectionClosesEveryDataSetOnIt)
{
    Query a(db.database(), QStringLiteral("select 1 as x"));
    Query b(db.database(), QStringLiteral("select 2 as x"));
    a.open();
    b.open();
    int closedSignals = 0;
    // Only a's closed signal is counted, so the count is 1 even though b is closed as well.
    QObject::connect(&a, &db::DataSet::closed, [&] { ++closedSignals; });
    db.database().close();
    EXPECT_FALSE(a.isOpen());
    EXPECT_FALSE(b.isOpen());
    EXPECT_EQ(closedSignals, 1);
    // The fixture's handle is adopted back into db.database() after close.
    db.database().adopt(db.handle());
}

TEST_F(DatabaseLayer, ParametersCanOnlyBeReplacedWhileClosed)
{
    // While a connection is attached, replacing the parameters throws; after detach it is allowed.
    EXPECT_THROW(db.database().setParams({QStringLiteral("LANGUAGE=2")}), Error);
    db.database().detach();
    db.database().setParams({QStringLiteral("LANGUAGE=2"), QStringLiteral("USER NAME=x")});
    // Parameter keys match whatever their case, and a key never set reads as an empty string.
    EXPECT_EQ(db.database().param(QStringLiteral("user name")), QStringLiteral("x"));
    EXPECT_EQ(db.database().param(QStringLiteral("PASSWORD")), QString());
}

TEST_F(DatabaseLayer, OwnLoginUsesTheParameterListAndRunsTheHook)
{
    db::Database own;
    // The whole connection string goes in SERVER NAME, and opening the first query logs in with
    // these parameters.
    own.setParams({QStringLiteral("SERVER NAME=") + db.conninfo(), QStringLiteral("USER NAME=postgres")});
    QStringList seen;
    // The hook receives the newly connected Database and can run queries on it; the single name
    // seen shows it ran once.
    own.setAfterConnect([&](db::Database &d) {
        Query q(d, QStringLiteral("select current_database() as banco"));
        q.open();
        seen << q.field(QStringLiteral("banco")).toText();
    });
    Query q(own, QStringLiteral("select 1 as x"));
    q.open();
    EXPECT_EQ(seen, QStringList{db.name()});
    EXPECT_TRUE(own.ownsConnection());
}

TEST_F(DatabaseLayer, LocateAndEditInMemoryOnly)
{
    db.exec(QStringLiteral("create table p (k numeric, n varchar(10)); insert into p values (1,'a'),(2,'b'),(3,'c')"));
    // selecionado is a computed 0 in every row, the column edited only in memory.
    Query q(db.database(), QStringLiteral("select 0 as selecionado, k, n from p order by k"));
    q.open();
    std::vector<std::pair<int, int>> changes;
    QObject::connect(&q, &db::DataSet::valueChanged, [&](int r, int c) { changes.emplace_back(r, c); });
    // Locating K = 2 makes row index 1 current, so setField changes column 0 of row 1 and emits
    // valueChanged(1, 0).
    ASSERT_TRUE(q.locate({QStringLiteral("K")}, {Value(2)}));
    q.setField(QStringLiteral("SELECIONADO"), 1);
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 0}}));
    // A key that matches no row returns false, and an unknown field name throws.
    EXPECT_FALSE(q.locate({QStringLiteral("K")}, {Value(9)}));
    EXPECT_THROW(q.field(QStringLiteral("nada")), Error);
    // Reopening reloads from the server, so the 1 set in memory is gone and the cell reads 0
    // again.
    q.open();
    EXPECT_EQ(q.value(1, 0).toDouble(), 0.0);
}

// Rows read through the shared texts and moments of a column, into storage kept from
// the previous opening, come out as each cell's own value: columns that repeat, that
// never repeat, that stop repeating after the first cells, nulls, and reopenings
// that grow, shrink and change the columns.
TEST_F(DatabaseLayer, ReopenedRowsCarryEachCellsOwnValue)
{
    // Each row's expected values follow the SQL formulas: FEW is null every seventh row, and
    // LATE_REPEAT is unique up to row 300 and then cycles, for example row 301 gives v1.
    const auto expectRows = [](Query &q, int rows) {
        ASSERT_EQ(q.recordCount(), rows);
        for (int i = 1; i <= rows; ++i) {
            SCOPED_TRACE(i);
            const int r = i - 1;
            const Value few = q.value(r, QStringLiteral("FEW"));
            if (i % 7 == 0)
                EXPECT_TRUE(few.isNull());
            else
                EXPECT_EQ(few, Value(QStringLiteral("UF%1").arg(i % 3)));
            EXPECT_EQ(q.value(r, QStringLiteral("UNIQUE_TEXT")), Value(QStringLiteral("client %1").arg(i)));
            EXPECT_EQ(q.value(r, QStringLiteral("LATE_REPEAT")), Value(QStringLiteral("v%1").arg(i <= 300 ? i : i % 5)));
            EXPECT_EQ(q.value(r, QStringLiteral("DAY")), Value(QDate(2024, 3, 10 + i % 5)));
            // Row 2500 gives 152500 seconds, one day plus 66100, so 16 March at 18:21:40, checking
            // that moments crossing midnight keep their own date.
            const int seconds = i * 61;
            EXPECT_EQ(q.value(r, QStringLiteral("MOMENT")),
                      Value(QDateTime(QDate(2024, 3, 15).addDays(seconds / 86400), QTime(0, 0).addSecs(seconds % 86400))));
            EXPECT_EQ(q.value(r, QStringLiteral("N")).toDouble(), i * 1.5);
        }
    };
    const QString sql = QStringLiteral(
        "select case when i % 7 <> 0 then 'UF' || i % 3 end as few, 'client ' || i as unique_text,\n"
        "       'v' || case when i <= 300 then i else i % 5 end as late_repeat,\n"
        "       date '2024-03-10' + i % 5 as day, timestamp '2024-03-15' + i * interval '61 seconds' as moment,\n"
        "       i * 1.5 as n\n"
        "  from generate_series(1, :rows) i order by i");
    Query q(db.database(), sql);
    // 1200, then 2500, then 40 rows make the reused storage first grow and then shrink.
    for (int rows : {1200, 2500, 40}) {
        q.setParam(QStringLiteral("rows"), rows);
        q.open();
        expectRows(q, rows);
    }
    // A single different column checks that a change of columns leaves nothing of the old ones.
    q.setSql(QStringLiteral("select 'x' as unica"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldNames(), QStringList{QStringLiteral("UNICA")});
    EXPECT_EQ(q.field(QStringLiteral("unica")).toText(), QStringLiteral("x"));
    // A session whose dates are written day first.
    db.exec(QStringLiteral("set datestyle = 'SQL, DMY'"));
    q.setSql(sql);
    q.setParam(QStringLiteral("rows"), 400);
    q.open();
    expectRows(q, 400);
}

// Statements run unnamed, planned for the values of each run: none is left prepared
// on the server, however often a query is opened.
TEST_F(DatabaseLayer, StatementsAreNeverNamedPreparedStatements)
{
    // pg_prepared_statements lists the session's named prepared statements; after eight openings
    // the count read on the last one is still 0.
    Query q(db.database(), QStringLiteral("select count(*) as n from pg_prepared_statements where :k::int = 1"));
    q.setParam(QStringLiteral("k"), 1);
    for (int run = 0; run < 8; ++run)
        q.open();
    EXPECT_EQ(q.field(QStringLiteral("n")).toInt(), 0);
}
