/*
 * Checks that an import cut off by a lost database connection leaves nothing behind, and that two
 * simultaneous imports of one file tie each order only once. ImportFault is run once for each of
 * three moments in the writing. At that moment a HookedProgress callback kills the import
 * session's backend from a second connection. The test then checks the outcome, the single error
 * message, the hidden progress and the row count seen from that second session, reconnects, and
 * imports again. ConcurrentImports runs two importers on separate connections in threads, while a
 * third session row-locks the orders until a watcher sees both runs waiting.
 */
#include "returns/ImportFixture.h"

#include "platform/db/Database.h"

#include <QThread>
#include <future>
#include <thread>

using namespace rot;
using namespace rot::test;
using returns::Roteirizador;

namespace {

// Records messages without judging them: the server's wording of a lost
// connection is not ours to fix.
class RecordingDialogs : public ui::DialogService {
public:
    // Kind and text of each message, in the order they arrive; the title argument is dropped.
    std::vector<std::pair<ui::MessageKind, QString>> messages;
    void message(ui::MessageKind kind, const QString &text, const QString &) override
    {
        messages.emplace_back(kind, text);
    }
    // Every question is answered yes and every file dialog returns an empty path.
    bool confirm(const QString &, const QString &, ui::QuestionIcon) override { return true; }
    QString saveFileName(const ui::FileDialogRequest &) override { return {}; }
    QString openFileName(const ui::FileDialogRequest &) override { return {}; }
};

// Rows of every table the import writes, seen from another session.
int rowsSeenFrom(PGconn *other)
{
    // Counted through another session, so only committed rows are seen; rows still pending in the
    // import's transaction do not show.
    int total = 0;
    for (const char *table : kImportTables)
        total += scalarOn(other, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
    // Orders are existing rows that the import updates, so they count through a non-null load
    // number rather than by table size.
    return total + scalarOn(other, "select count(*) from orvex_ven.pedido where sequencial_romaneio is not null").toInt();
}

// Where the connection is killed: when the writing starts, after the first load's label, or at the
// last stop's position.
enum class Point { AfterRegisterRow, AfterFirstLoad, AfterLastOrder };

class ImportFault : public ImportFixture, public testing::WithParamInterface<Point> {
protected:
    // The second connection is opened per test and closed by PQfinish at teardown; it outlives the
    // import session it terminates.
    ImportFault() : other(db.connect(), &PQfinish) {}
    void terminateImportSession()
    {
        // Backend process id of the session the importer writes through.
        const int pid = PQbackendPID(db.handle());
        execOn(other.get(), QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        // Polls up to 200 times at 10 ms, about two seconds, until the backend is gone from
        // pg_stat_activity, so the import's next statement meets a dead connection rather than
        // racing the termination.
        for (int i = 0; i < 200 && scalarOn(other.get(), QStringLiteral("select count(*) from pg_stat_activity where pid = %1")
                                                              .arg(pid)) != QLatin1String("0"); ++i)
            QThread::msleep(10);
    }
    // Separate session used to kill the import backend and to count what was committed.
    std::unique_ptr<PGconn, void (*)(PGconn *)> other;
};

TEST_P(ImportFault, ALostConnectionLeavesNothingOfTheImport)
{
    // The hooks can fire repeatedly (a label per load, a position per stop); done makes the
    // termination happen only the first time.
    bool done = false;
    const auto once = [&] {
        if (!done) {
            done = true;
            terminateImportSession();
        }
    };
    switch (GetParam()) {
    // onShow fires only for a showing that is not the file-reading one, that is, when the writing
    // begins.
    case Point::AfterRegisterRow: progress.onShow = once; break;
    case Point::AfterFirstLoad: progress.onLabel = [&](const QString &) { once(); }; break;
    // Fires when the position reaches the maximum set by the writing's showProgress, i.e. after
    // the last stop.
    case Point::AfterLastOrder: progress.onPosition = [&](int n) { if (n == progress.maximum) once(); }; break;
    }
    const QString path = sample(QStringLiteral("roadnet_two_routes.txt"));
    RecordingDialogs recorded;
    returns::RouteFileImporter importer(db.database(), recorded, progress);
    // Built directly instead of through import() so the RecordingDialogs take the failure message;
    // the scripted dialogs would need its exact server wording.
    EXPECT_EQ(importer.processaRetorno(*routing::returnParser(Roteirizador::Roadnet), path, 1).outcome, returns::ImportResult::Outcome::Failed);
    // Guards against a hook that never fired, in which case the import would have run without any
    // fault.
    ASSERT_TRUE(done);
    ASSERT_EQ(recorded.messages.size(), 1u);
    EXPECT_EQ(recorded.messages.front().first, ui::MessageKind::Error);
    // Only the prefix is ours; the rest is the server's text, printed when the check fails.
    EXPECT_TRUE(recorded.messages.front().second.startsWith(kFalha)) << recorded.messages.front().second.toStdString();
    EXPECT_TRUE(progress.hidden);
    // Zero committed rows from the other session means the work done before the kill was not kept.
    EXPECT_EQ(rowsSeenFrom(other.get()), 0);

    // The host reconnects its session and the same import goes through.
    PQreset(db.handle());
    // PQreset reopens the same handle, so the fixture's database is usable again.
    ASSERT_EQ(PQstatus(db.handle()), CONNECTION_OK);
    // Drops the hooks of the faulted run so the second import is not killed too.
    progress = HookedProgress();
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    EXPECT_EQ(import(Roteirizador::Roadnet, path).outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(rows.count("orvex_ven.romaneio"), 3);
}

// Each Point runs as its own test, named by the lambda below.
INSTANTIATE_TEST_SUITE_P(Points, ImportFault,
                         testing::Values(Point::AfterRegisterRow, Point::AfterFirstLoad, Point::AfterLastOrder),
                         [](const auto &info) {
                             switch (info.param) {
                             case Point::AfterRegisterRow: return "afterRegisterRow";
                             case Point::AfterFirstLoad: return "afterFirstLoad";
                             case Point::AfterLastOrder: return "afterLastOrder";
                             }
                             // Not reached for the three listed values; it only satisfies the
                             // return type.
                             return "";
                         });

// Two workstations importing the same file at once. A third session holds the file's orders
// until both runs wait on them, so that both surely read the orders before either has written
// its loads; the one that gets them second must find the other's loads, not import again.
class ConcurrentImports : public ImportFixture {
protected:
    // Sessions of this database waiting on a lock, asked of a session of its own.
    int waitingSessions(PGconn *watcher)
    {
        // Counts every session of this database waiting on a lock; the holder is not waiting and
        // the watcher is only querying, so the count reaches 2 once both runs block.
        return scalarOn(watcher, QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                                " and wait_event_type = 'Lock'"))
            .toInt();
    }
};

TEST_F(ConcurrentImports, OneWinsAndTheOtherFindsTheOrdersOnItsLoads)
{
    const QString path = sample(QStringLiteral("roadnet_two_routes.txt"));
    // Three extra sessions: one for the second run, one to hold the lock, and one to watch, which
    // must not block on anything.
    std::unique_ptr<PGconn, void (*)(PGconn *)> second(db.connect(), &PQfinish);
    std::unique_ptr<PGconn, void (*)(PGconn *)> holder(db.connect(), &PQfinish);
    std::unique_ptr<PGconn, void (*)(PGconn *)> watcher(db.connect(), &PQfinish);
    // Wraps the second connection so the second importer writes through its own session, not the
    // fixture's.
    db::Database secondDatabase(QStringLiteral("Data_Base"));
    secondDatabase.adopt(second.get());

    struct Run {
        db::Database *database;
        RecordingDialogs dialogs;
        HookedProgress progress;
        returns::ImportResult result;
        returns::Inconsistencias list;
    };
    // runs[0] uses the fixture's database and runs[1] the second connection, so the two imports
    // sit in different transactions.
    Run runs[2];
    runs[0].database = &db.database();
    runs[1].database = &secondDatabase;
    // The transaction stays open, so every order stays locked until the commit below and both runs
    // block on their first read of the orders.
    execOn(holder.get(), QStringLiteral("begin; select 1 from orvex_ven.pedido for update"));
    // Both are let go at once. (Not a std::latch: with MinGW's C++ library its wait can miss
    // the wake-up and sleep for ever.)
    std::promise<void> go;
    // Each thread copies the shared future; one set_value wakes both.
    const std::shared_future<void> start = go.get_future().share();
    std::vector<std::thread> threads;
    for (Run &run : runs) {
        threads.emplace_back([&run, start, &path] {
            // The importer is built before the wait so that, once released, both threads go
            // straight into processaRetorno.
            returns::RouteFileImporter importer(*run.database, run.dialogs, run.progress);
            start.wait();
            run.result = importer.processaRetorno(*routing::returnParser(Roteirizador::Roadnet), path, 1);
            run.list = importer.inconsistencias();
        });
    }
    go.set_value();
    int waiting = 0;
    // Waits up to 3000 times 10 ms, about 30 seconds, for two waiting sessions; waiting keeps the
    // last count for the check below.
    for (int i = 0; i < 3000 && (waiting = waitingSessions(watcher.get())) < 2; ++i)
        QThread::msleep(10);
    // Released whatever was seen, or the runs would wait for ever.
    execOn(holder.get(), QStringLiteral("commit"));
    for (std::thread &thread : threads)
        thread.join();
    // Undone while second still owns the connection that PQfinish closes at the end of the test.
    secondDatabase.detach();
    // Checked only after the join so that no thread is left running when the assertion fails.
    ASSERT_EQ(waiting, 2) << "both runs waiting on the orders at once";

    // Run 1 is taken as the winner whenever run 0 did not import; if neither did, the next
    // assertion fails.
    const int winner = runs[0].result.outcome == returns::ImportResult::Outcome::Imported ? 0 : 1;
    const Run &loser = runs[1 - winner];
    ASSERT_EQ(runs[winner].result.outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(loser.result.outcome, returns::ImportResult::Outcome::Inconsistent);
    // Each listed order must name the load the winner tied it to, read back from the order row.
    ASSERT_EQ(loser.list.size(), 4u);
    for (const returns::Inconsistencia &row : loser.list) {
        const QString carga = db.scalar(QStringLiteral("select sequencial_romaneio from orvex_ven.pedido where sequencial_pedido = %1")
                                            .arg(row.pedido));
        EXPECT_EQ(row.descricao, QStringLiteral("O pedido já está vinculado ao romaneio %1.").arg(carga));
    }
    // One register row, the winner's three loads, and no order registered twice in the return's
    // order rows.
    EXPECT_EQ(rows.count("orvex_ven.retorno_roteirizador"), 1);
    EXPECT_EQ(rows.count("orvex_ven.romaneio"), 3);
    EXPECT_EQ(db.scalar("select max(n) from (select count(*) n from orvex_ven.retorno_roteirizador_pedido"
                        " group by sequencial_pedido) x"),
              QStringLiteral("1"));
}

} // namespace
