// The export run with its server connection ended from another session at
// every step of the run, for every file layout: afterwards either every file
// and every status row exist, or none; the run names exactly the files that
// exist; the failure is reported as a lost connection.
#include "cli/PendingOrders.h"
#include "cli/ProgramRun.h"
#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TestDatabase.h"
#include "orders/ListPeriod.h"
#include "orders/OrderExportRun.h"
#include "orders/OrderLists.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"
#include "routing/RoutingSystems.h"
#include "screen/OrderRows.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>
#include <utility>

namespace rot::test {
namespace {

constexpr int kOrders = 3000;
const QString kLost = QStringLiteral("A conexão com o banco de dados foi perdida.");

// Where the run is when its session is ended. The write steps are seen through
// the progress the writers report; the database steps are made to wait on a
// lock held by the test, inside the statement that writes the status rows or
// inside the commit, and the session is ended while it waits.
enum class When {
    Never,
    WritingFile,    // the nth file reports half its records written
    BetweenFiles,   // the nth file is closed, the next not begun
    StatusRows,     // the statement writing the order status rows runs
    Commit,         // the transaction of the status rows commits
};

struct FaultPoint {
    const char *name;
    int layout;
    When when;
    int file = 0; // 0-based, in writing order, for the file steps
};

const FaultPoint kPoints[] = {
    {"Roadnet_complete", 5, When::Never},
    {"Roadnet_writingBothFiles", 5, When::WritingFile, 0},
    {"Roadnet_afterTheFiles", 5, When::BetweenFiles, 0},
    {"Roadnet_statusRows", 5, When::StatusRows},
    {"Roadnet_commit", 5, When::Commit},
    {"PathFind_complete", 3, When::Never},
    {"PathFind_writingClients", 3, When::WritingFile, 0},
    {"PathFind_writingProducts", 3, When::WritingFile, 1},
    {"PathFind_betweenProductsAndOrders", 3, When::BetweenFiles, 1},
    {"PathFind_writingOrders", 3, When::WritingFile, 2},
    {"PathFind_statusRows", 3, When::StatusRows},
    {"PathFind_commit", 3, When::Commit},
    {"Generic_complete", 1, When::Never},
    {"Generic_writingClients", 1, When::WritingFile, 0},
    {"Generic_betweenClientsAndOrders", 1, When::BetweenFiles, 0},
    {"Generic_writingOrders", 1, When::WritingFile, 1},
    {"Generic_statusRows", 1, When::StatusRows},
    {"Generic_commit", 1, When::Commit},
    {"Visilog_complete", 2, When::Never},
    {"Visilog_writingClientSheet", 2, When::WritingFile, 0},
    {"Visilog_betweenTheSheets", 2, When::BetweenFiles, 0},
    {"Visilog_writingOrderSheet", 2, When::WritingFile, 1},
    {"Visilog_statusRows", 2, When::StatusRows},
    {"Visilog_commit", 2, When::Commit},
};

// Calls the hook at the armed step: a new file begins with its label
// ("Gerando arquivo ..."), its records advance the bar, and a writer's end
// hides the bar or the next file's label shows.
class FaultProgress : public ui::Progress {
public:
    FaultProgress(const FaultPoint &point, std::function<void()> hook) : m_point(point), m_hook(std::move(hook)) {}

    void showProgress(int maximum, const QString &) override { m_maximum = maximum; }
    void setLabel(const QString &label) override
    {
        if (!label.startsWith(QLatin1String("Gerando")))
            return;
        ++m_file;
        if (m_point.when == When::BetweenFiles && m_file == m_point.file + 1)
            fire();
    }
    void setPosition(int position) override
    {
        if (m_point.when == When::WritingFile && m_file == m_point.file && position == m_maximum / 2)
            fire();
    }
    void hideProgress() override
    {
        if (m_point.when == When::BetweenFiles && m_file == m_point.file)
            fire();
    }

private:
    void fire()
    {
        if (std::exchange(m_fired, true))
            return;
        m_hook();
    }

    FaultPoint m_point;
    std::function<void()> m_hook;
    int m_maximum = 0;
    int m_file = -1;
    bool m_fired = false;
};

// A company with kOrders pending orders of 40 clients, one item each.
class ExportFaultFixture : public testing::Test {
protected:
    ExportFaultFixture() : rows(db), other(db.connect(), &PQfinish)
    {
        insertPendingOrders(db, 1, kOrders);
        db.exec(QStringLiteral(
            // What the database steps wait on while the test holds the lock.
            "create function public.espera_teste() returns trigger language plpgsql as"
            " $$ begin perform pg_advisory_xact_lock_shared(2201); return null; end $$"));
    }

    void setLayout(int layout)
    {
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = %1,"
                               " caminho_gravacao_arquivo_exp = '%2' where codigo_empresa = 1")
                    .arg(layout)
                    .arg(folder.path()));
    }

    // Makes the status rows' statement or the commit wait on the test's lock.
    void holdAt(When when)
    {
        if (when == When::StatusRows)
            db.exec(QStringLiteral("create trigger espera_teste before insert or update on orvex_ven.pedido_integracao"
                                   " for each statement execute function public.espera_teste()"));
        else if (when == When::Commit)
            db.exec(QStringLiteral("create constraint trigger espera_teste after insert or update"
                                   " on orvex_ven.pedido_integracao deferrable initially deferred"
                                   " for each row execute function public.espera_teste()"));
        else
            return;
        execOn(other.get(), QStringLiteral("select pg_advisory_lock(2201)"));
    }

    // Ends the session that waits on the test's lock, as soon as one does, then lets the lock go.
    std::thread endWaitingSession()
    {
        return std::thread([this] {
            std::unique_ptr<PGconn, void (*)(PGconn *)> watcher(db.connect(), &PQfinish);
            for (int i = 0; i < 3000; ++i) {
                const QString pid = scalarOn(watcher.get(), QStringLiteral(
                    "select pid from pg_stat_activity where datname = current_database()"
                    " and wait_event_type = 'Lock' and wait_event = 'advisory' limit 1"));
                if (!pid.isEmpty()) {
                    execOn(watcher.get(), QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
                    ended = true;
                    break;
                }
                QThread::msleep(10);
            }
        });
    }

    void endSessionNow()
    {
        const int pid = PQbackendPID(db.handle());
        execOn(other.get(), QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        for (int i = 0; i < 200 && scalarOn(other.get(), QStringLiteral("select count(*) from pg_stat_activity"
                                                                        " where pid = %1").arg(pid)) != "0"; ++i)
            QThread::msleep(10);
        ended = true;
    }

    int statusRows(const char *table)
    {
        return scalarOn(other.get(), QStringLiteral("select count(*) from orvex_ven.%1").arg(QLatin1String(table))).toInt();
    }

    // The files of the export folder, temporary ones included.
    QStringList present() const
    {
        QStringList names;
        for (const QFileInfo &file : QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            names << QDir::toNativeSeparators(file.absoluteFilePath());
        return names;
    }

    TestDatabase db;
    OrderRows rows;
    std::unique_ptr<PGconn, void (*)(PGconn *)> other;
    QTemporaryDir folder;
    std::atomic<bool> ended = false;
};

class ExportFault : public ExportFaultFixture, public testing::WithParamInterface<FaultPoint> {};

TEST_P(ExportFault, EitherEveryFileAndStatusRowOrNone)
{
    const FaultPoint &point = GetParam();
    setLayout(point.layout);
    holdAt(point.when);

    db::Query pendentes(db.database(), orderListSql(OrderList::Pendentes));
    openForPeriod(pendentes, 1, {QDate(2024, 3, 1), QDate(2024, 3, 15)});
    ASSERT_EQ(pendentes.recordCount(), kOrders);
    const int tick = pendentes.requireField(QStringLiteral("SELECIONADO"));
    std::vector<int> shown;
    for (int row = 0; row < pendentes.recordCount(); ++row) {
        pendentes.setValue(row, tick, 1);
        shown.push_back(row);
    }

    FaultProgress progress(point, [this] { endSessionNow(); });
    ScriptedDialogs dialogs;
    dialogs.answerConfirm(true);
    if (point.when == When::Never)
        dialogs.expectMessage(ui::MessageKind::Information,
                              point.layout == 5 || point.layout == 3 ? QStringLiteral("Arquivos gerados com sucesso!")
                                                                     : QStringLiteral("Arquivo gerado com sucesso!"));
    std::thread watcher;
    if (point.when == When::StatusRows || point.when == When::Commit)
        watcher = endWaitingSession();
    OrderExportRun run({db.database(), progress, dialogs, folder.path(), 1}, routing::routingSystem(point.layout));
    QString failure;
    try {
        EXPECT_TRUE(run.run(ExportList::Pendentes, pendentes, shown));
    } catch (const db::ConnectionLost &error) {
        failure = error.message();
    }
    if (watcher.joinable())
        watcher.join();

    QStringList named = run.writtenFiles();
    named.sort();
    EXPECT_EQ(named, present());
    if (point.when == When::Never) {
        EXPECT_EQ(present().size(), point.layout == 3 ? 3 : 2);
        EXPECT_EQ(statusRows("pedido_integracao"), kOrders);
        EXPECT_EQ(statusRows("cliente_integracao"), point.layout == 2 ? 40 : 0);
        return;
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(failure.startsWith(kLost + u'\n')) << failure.toStdString();
    EXPECT_GT(failure.size(), kLost.size() + 1) << "the server's text follows";
    EXPECT_TRUE(present().isEmpty()) << present().join(u' ').toStdString();
    EXPECT_EQ(statusRows("pedido_integracao"), 0);
    EXPECT_EQ(statusRows("cliente_integracao"), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, ExportFault, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<FaultPoint> &info) { return std::string(info.param.name); });

// The program ended at the commit: nothing on standard output, the lost
// connection on standard error, exit 1, no file; then the same run goes through.
TEST_F(ExportFaultFixture, TheProgramNamesOnlyTheFilesThatExist)
{
    setLayout(5);
    holdAt(When::Commit);
    const QStringList arguments{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("1"),
                                QStringLiteral("--all"), QStringLiteral("--from"), QStringLiteral("01/03/2024"),
                                QStringLiteral("--to"), QStringLiteral("15/03/2024")};
    std::thread watcher = endWaitingSession();
    const ProgramOutcome cut = runProgram(arguments, db.conninfo());
    watcher.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_TRUE(cut.lines.isEmpty()) << cut.out.toStdString();
    EXPECT_TRUE(cut.err.contains(kLost + u'\n')) << cut.err.toStdString();
    EXPECT_FALSE(cut.err.contains(QLatin1String("sucesso"))) << cut.err.toStdString();
    EXPECT_TRUE(present().isEmpty());
    EXPECT_EQ(statusRows("pedido_integracao"), 0);

    execOn(other.get(), QStringLiteral("select pg_advisory_unlock(2201)"));
    const ProgramOutcome whole = runProgram(arguments, db.conninfo());
    EXPECT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    QStringList printed = whole.lines;
    printed.sort();
    EXPECT_EQ(printed, present());
    EXPECT_EQ(present().size(), 2);
    EXPECT_EQ(statusRows("pedido_integracao"), kOrders);
}

} // namespace
} // namespace rot::test
