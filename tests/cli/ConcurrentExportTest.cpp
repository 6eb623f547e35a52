// Two workstations exporting at the same moment, as two runs of the program on
// one database and one export folder: a third session holds the status-row
// table so that both runs have chosen their file names before either records
// them. No file replaces another, every order is in exactly one file and its
// status row names that file; orders the other run holds are named, in words.
#include "cli/PendingOrders.h"
#include "cli/ProgramRun.h"
#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TestDatabase.h"
#include "orders/ListPeriod.h"
#include "orders/OrderExportRun.h"
#include "orders/OrderLists.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"
#include "routing/RoutingSystems.h"
#include "screen/OrderRows.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

// The sheet tests' independent reader (sheet/ReadBack.cpp), whose printers this program has already.
QJsonObject readBack(const QString &path);

namespace rot::test {
namespace {

constexpr int kFirstOrder = 100001;
constexpr int kOrders = 300;

struct Layout {
    const char *name;
    int number;
    int filesPerRun;
};

const Layout kLayouts[] = {
    {"Generic", 1, 2},
    {"Visilog", 2, 2},
    {"PathFind", 3, 3},
    {"Roadnet", 5, 2},
};

class NoProgress : public ui::Progress {
public:
    void showProgress(int, const QString &) override {}
    void setLabel(const QString &) override {}
    void setPosition(int) override {}
    void hideProgress() override {}
};

class ConcurrentExport : public testing::TestWithParam<Layout> {
protected:
    ConcurrentExport() : rows(db), holder(db.connect(), &PQfinish)
    {
        insertPendingOrders(db, kFirstOrder, kOrders);
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = %1,"
                               " caminho_gravacao_arquivo_exp = '%2' where codigo_empresa = 1")
                    .arg(GetParam().number)
                    .arg(folder.path()));
    }

    static QStringList exportArguments(const QStringList &selection)
    {
        return QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("1"),
                           QStringLiteral("--from"),  QStringLiteral("01/03/2024"), QStringLiteral("--to"),
                           QStringLiteral("15/03/2024")}
            + selection;
    }

    static QString orders(int remainder)
    {
        QStringList numbers;
        for (int order = kFirstOrder; order < kFirstOrder + kOrders; ++order)
            if (order % 2 == remainder)
                numbers << QString::number(order);
        return numbers.join(u',');
    }

    // The third session takes the status-row table until release(): runs read, claim
    // and write their files, then wait to record them.
    void holdStatusRows()
    {
        execOn(holder.get(), QStringLiteral("begin; lock table orvex_ven.pedido_integracao in exclusive mode"));
    }
    void release() { execOn(holder.get(), QStringLiteral("commit")); }

    void waitForWaitingRuns(int runs)
    {
        // Asked of a session of its own: one in a transaction sees the activity as it was when the transaction began.
        std::unique_ptr<PGconn, void (*)(PGconn *)> watcher(db.connect(), &PQfinish);
        for (int i = 0; i < 3000; ++i) {
            if (scalarOn(watcher.get(), QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                                      " and wait_event_type = 'Lock' and wait_event = 'relation'"))
                    .toInt()
                >= runs)
                return;
            QThread::msleep(10);
        }
        FAIL() << "the runs never reached the status rows";
    }

    // Every file of the folder, hidden (temporary) ones included.
    QStringList present() const
    {
        QStringList names;
        for (const QFileInfo &file : QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            names << QDir::toNativeSeparators(file.absoluteFilePath());
        return names;
    }

    // The order numbers an order file of the layout holds, one per line or sheet row.
    static QList<qint64> ordersIn(int layout, const QString &path)
    {
        QList<qint64> found;
        if (layout == 2) {
            const QJsonArray cells = readBack(path)[QLatin1String("sheets")][0][QLatin1String("cells")].toArray();
            for (const QJsonValue &cell : cells)
                if (cell[1].toInt() == 0 && cell[0].toInt() > 0) // the "Documento" column
                    found << cell[3].toVariant().toString().toLongLong();
            return found;
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QString text = QString::fromLatin1(line);
            if (layout == 5)
                found << text.section(u';', 0, 0).toLongLong();
            else if (layout == 3)
                found << text.mid(43, 15).toLongLong();
            else
                found << text.mid(15, 15).trimmed().toLongLong();
        }
        return found;
    }

    // Order -> the file its status row names, as a full path.
    QHash<qint64, QString> statusRows() const
    {
        QHash<qint64, QString> rows;
        const QString all = scalarOn(holder.get(), QStringLiteral(
            "select string_agg(sequencial_pedido || '|' || situacao_integracao || '|' || nome_arquivo, E'\\n')"
            " from orvex_ven.pedido_integracao"));
        for (const QString &row : all.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = row.split(u'|');
            EXPECT_EQ(fields[1], QStringLiteral("E"));
            const QString file = fields[2];
            rows.insert(fields[0].toLongLong(),
                        QFileInfo(file).isAbsolute() ? file : printedPath(folder.path(), file));
        }
        return rows;
    }

    // Each order in exactly one file, the one its status row names, written by the
    // run that had it: odd orders by the first run, even ones by the second.
    void expectEachOrderOnceInItsRunsFile(const ProgramOutcome &first, const ProgramOutcome &second, int orders)
    {
        const QHash<qint64, QString> rows = statusRows();
        ASSERT_EQ(rows.size(), orders);
        QHash<QString, QList<qint64>> contents;
        for (const QString &file : rows)
            if (!contents.contains(file))
                contents.insert(file, ordersIn(GetParam().number, file));
        EXPECT_EQ(contents.size(), 2) << "one order file per run";
        QStringList misplaced;
        for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
            const ProgramOutcome &run = row.key() % 2 == 1 ? first : second;
            if (!contents.value(row.value()).contains(row.key()) || !run.lines.contains(row.value()))
                misplaced << QString::number(row.key());
        }
        EXPECT_TRUE(misplaced.isEmpty()) << "not in the file their row names, or in another run's: "
                                         << misplaced.mid(0, 20).join(u' ').toStdString();
        qsizetype total = 0;
        for (const QList<qint64> &inFile : contents)
            total += inFile.size();
        EXPECT_EQ(total, orders) << "no order in two files";
    }

    TestDatabase db;
    OrderRows rows;
    std::unique_ptr<PGconn, void (*)(PGconn *)> holder;
    QTemporaryDir folder;
};

TEST_P(ConcurrentExport, DisjointOrdersEachLandInOneFileThatNothingReplaced)
{
    holdStatusRows();
    const auto odd = startProgram(exportArguments({QStringLiteral("--orders"), orders(1)}), db.conninfo());
    const auto even = startProgram(exportArguments({QStringLiteral("--orders"), orders(0)}), db.conninfo());
    waitForWaitingRuns(2);
    release();
    const ProgramOutcome first = finishProgram(*odd);
    const ProgramOutcome second = finishProgram(*even);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();

    // Every file each run named is there, none twice, and nothing else is.
    QStringList named = first.lines + second.lines;
    named.sort();
    EXPECT_EQ(named.size(), 2 * GetParam().filesPerRun) << named.join(u' ').toStdString();
    EXPECT_EQ(named.removeDuplicates(), 0);
    EXPECT_EQ(named, present());

    expectEachOrderOnceInItsRunsFile(first, second, kOrders);
}

TEST_P(ConcurrentExport, TheSameOrdersGoOnceAndTheOtherRunNamesThem)
{
    holdStatusRows();
    const auto winner = startProgram(exportArguments({QStringLiteral("--all")}), db.conninfo());
    waitForWaitingRuns(1);
    // The winner holds every order: the other run writes nothing and says why.
    const ProgramOutcome other = runProgram(exportArguments({QStringLiteral("--all")}), db.conninfo());
    release();
    const ProgramOutcome first = finishProgram(*winner);

    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_TRUE(other.lines.isEmpty()) << other.out.toStdString();
    EXPECT_TRUE(other.err.contains(QStringLiteral("\nPedidos já enviados por outra estação: 100001, 100002, 100003,")))
        << other.err.toStdString();
    for (const char *databaseText : {"duplicate key", "violates", "ERROR", "constraint"})
        EXPECT_FALSE(other.err.contains(QLatin1String(databaseText))) << other.err.toStdString();
    QStringList named = first.lines;
    named.sort();
    EXPECT_EQ(named, present());
    const QHash<qint64, QString> rows = statusRows();
    ASSERT_EQ(rows.size(), kOrders);
    EXPECT_EQ(ordersIn(GetParam().number, rows.value(kFirstOrder)).size(), kOrders);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ConcurrentExport, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout> &info) { return std::string(info.param.name); });

// A month of orders at once, on a server whose lock table holds between 20,000
// and 40,000 locks for all its sessions (64 per connection slot, as shipped, and
// what spare memory it finds): two runs of 20,000 orders each, at the same
// moment, claim 40,000 orders between them. Odd orders are of one day, even
// ones of the next; each run exports every pending order of its day.
class MonthAtOnce : public ConcurrentExport {};

TEST_P(MonthAtOnce, TwoRunsOfTwentyThousandOrdersEachFitAndShareNothing)
{
    constexpr int kFirst = 200001;
    constexpr int kEach = 20000;
    db.exec(QStringLiteral("insert into orvex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente,"
                           " codigo_representante, sequencial_categoria_pedido, data_emissao, data_entrega,"
                           " data_faturamento, fechado, situacao)"
                           " select p, 1, 1 + p % 40, 1, 1, d, d, d, 1, 'L'"
                           " from generate_series(%1, %2) p, LATERAL (select date '2024-02-10' + p % 2 as d) day;"
                           "insert into orvex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                           " sequencial_produto, quantidade, tipo_unidade_medida, valor_unitario, expedido)"
                           " select p, p, 1, 3, 'U', 2.5, 0 from generate_series(%1, %2) p")
                .arg(kFirst)
                .arg(kFirst + 2 * kEach - 1));
    const auto dayOf = [](const char *day) {
        return QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("1"),
                           QStringLiteral("--from"), QLatin1String(day), QStringLiteral("--to"), QLatin1String(day),
                           QStringLiteral("--all")};
    };
    holdStatusRows();
    const auto even = startProgram(dayOf("10/02/2024"), db.conninfo());
    const auto odd = startProgram(dayOf("11/02/2024"), db.conninfo());
    waitForWaitingRuns(2);
    release();
    const ProgramOutcome second = finishProgram(*even);
    const ProgramOutcome first = finishProgram(*odd);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();

    expectEachOrderOnceInItsRunsFile(first, second, 2 * kEach);
}

// The layouts whose writers read the orders a batch at a time.
INSTANTIATE_TEST_SUITE_P(StreamedLayouts, MonthAtOnce, testing::Values(kLayouts[2], kLayouts[3]),
                         [](const testing::TestParamInfo<Layout> &info) { return std::string(info.param.name); });

// A run whose list was read before another workstation sent its orders finds
// their status rows once it claims them: it names them and writes nothing.
TEST(ConcurrentExportRun, OrdersSentSinceTheListWasReadAreNamedAndLeftOut)
{
    TestDatabase db;
    OrderRows rows(db);
    QTemporaryDir folder;
    insertPendingOrders(db, 1, 3);
    const auto tickedList = [&](db::Database &database) {
        auto list = std::make_unique<db::Query>(database, orderListSql(OrderList::Pendentes));
        openForPeriod(*list, 1, {QDate(2024, 3, 1), QDate(2024, 3, 15)});
        for (int row = 0; row < list->recordCount(); ++row)
            list->setValue(row, list->requireField(QStringLiteral("SELECIONADO")), 1);
        return list;
    };
    const std::vector<int> shown{0, 1, 2};
    NoProgress progress;

    // The second workstation reads its list first.
    std::unique_ptr<PGconn, void (*)(PGconn *)> secondSession(db.connect(), &PQfinish);
    db::Database second;
    second.adopt(secondSession.get());
    const auto stale = tickedList(second);
    ASSERT_EQ(stale->recordCount(), 3);

    ScriptedDialogs firstDialogs;
    firstDialogs.answerConfirm(true);
    firstDialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    OrderExportRun first({db.database(), progress, firstDialogs, folder.path(), 1}, routing::routingSystem(5));
    EXPECT_TRUE(first.run(ExportList::Pendentes, *tickedList(db.database()), shown));
    ASSERT_EQ(first.writtenFiles().size(), 2);

    ScriptedDialogs secondDialogs;
    secondDialogs.answerConfirm(true);
    secondDialogs.expectMessage(ui::MessageKind::Warning, QStringLiteral("Pedidos já enviados por outra estação: 1, 2, 3."));
    OrderExportRun late({second, progress, secondDialogs, folder.path(), 1}, routing::routingSystem(5));
    EXPECT_TRUE(late.run(ExportList::Pendentes, *stale, shown));
    EXPECT_TRUE(late.writtenFiles().isEmpty());
    EXPECT_EQ(late.ordersElsewhere(), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
} // namespace rot::test
