// The main screen's heavy paths on the generated benchmark company, each against
// a bare baseline doing the same work, measured in the same run.
//
// Environment: PGHOST/PGUSER/PGDATABASE (libpq); BENCH_DATE, the pinned server
// date the data were generated at (yyyy-mm-dd); BENCH_COMPANY (1);
// BENCH_PERIOD_DAYS (6: the generator spreads company 1 over 26 days, so six of
// them give about 20,000 pending orders); BENCH_ROUNDS (3).

#include "../tests/screen/OrderListsBefore.h"
#include "host/widgets/GridExport.h"
#include "orders/OrderLists.h"
#include "platform/db/Database.h"
#include "platform/db/NamedSql.h"
#include "platform/db/Query.h"
#include "platform/widgets/grid/DataGrid.h"
#include "RatioBook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace {

using namespace rot;

bench::RatioBook g_book({
    // Our layer against bare libpq running the same statement; the statements are
    // judged by their fastest runs, the tick tools in every round.
    {"pending search", "PendingSearch/Query", "PendingSearch/Libpq", 1.1, "ratio", bench::Judged::Fastest},
    // The statement itself: today's against the one before its rewrite, and against
    // the floor (the period's orders by index range, their items by index, no joins).
    {"new vs old stmt", "PendingSearch/Libpq", "PendingStatementBefore/Libpq", 0.6, "vs_old", bench::Judged::Fastest},
    {"new stmt vs floor", "PendingSearch/Libpq", "PendingFloor/Libpq", 2.5, "vs_floor", bench::Judged::Fastest},
    {"tick all", "TickAll/DataGrid", "TickAll/PlainLoop", 3.0},
    {"invert ticks", "InvertTicks/DataGrid", "InvertTicks/PlainLoop", 3.0},
    {"xlsx export", "XlsxExport/Grid", "XlsxExport/Libxlsxwriter", 1.5},
});

QString env(const char *name, const char *fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : QString::fromLocal8Bit(value);
}

// Everything the benchmarks share, built once before they run.
struct Context {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    int company = 1;
    QDate from;
    QDate to;
    // The list the grid shows, and the same rows in a data set no grid shows.
    std::unique_ptr<db::Query> shown;
    std::unique_ptr<db::Query> plain;
    std::unique_ptr<ui::DataGrid> grid;
    QTemporaryDir folder;
};

Context *g_context = nullptr;

void bindPeriod(db::Query &query, const Context &c)
{
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), c.company);
    query.setParam(QStringLiteral("DATA_INICIAL"), c.from);
    query.setParam(QStringLiteral("DATA_FINAL"), c.to);
}

// One side of a comparison: its name in the book, untimed preparation, the timed work.
struct Side {
    std::string name;
    std::function<void()> prepare;
    std::function<void()> work;
};

// The sides of a comparison run in turn within each iteration, so that a slow spell
// of the machine falls on every side alike; each side's runs go to the book.
void measureInTurn(benchmark::State &state, const std::vector<Side> &sides)
{
    for (const Side &side : sides)
        g_book.startRound(side.name);
    for (auto _ : state) {
        double total = 0;
        for (const Side &side : sides) {
            side.prepare();
            QElapsedTimer timer;
            timer.start();
            side.work();
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            g_book.record(side.name, seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    state.counters["rows"] = g_context->shown->recordCount();
    for (const Side &side : sides)
        g_book.report(state, side.name);
}

// ------------------------------------------------------------------ pending search

// A statement with the period's parameters, exactly as the screen's query sends it,
// run on bare libpq.
class BareStatement {
public:
    explicit BareStatement(const QString &sql)
    {
        Context &c = *g_context;
        db::Query bound(*c.database, sql);
        bindPeriod(bound, c);
        m_parsed = db::NamedSql::parse(bound.sql());
        for (int position : m_parsed.positions)
            m_texts.push_back(bound.param(bound.paramNames()[position]).toSqlText());
        for (const QByteArray &text : m_texts)
            m_values.push_back(text.constData());
    }

    // Runs it and returns the rows; the result is freed unless kept.
    int run(PGresult **kept = nullptr) const
    {
        PGconn *conn = g_context->conn;
        PGresult *result = PQexecParams(conn, m_parsed.serverSql.constData(), int(m_values.size()), nullptr,
                                        m_values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            const std::string message = PQerrorMessage(conn);
            PQclear(result);
            throw std::runtime_error(message);
        }
        const int rows = PQntuples(result);
        if (kept)
            *kept = result;
        else
            PQclear(result);
        return rows;
    }

    // One text per line of the first column.
    std::string firstColumn() const
    {
        PGresult *result = nullptr;
        const int rows = run(&result);
        std::string text;
        for (int row = 0; row < rows; ++row)
            text += std::string(PQgetvalue(result, row, 0)) + "\n";
        PQclear(result);
        return text;
    }

private:
    db::NamedSql m_parsed;
    std::vector<QByteArray> m_texts;
    std::vector<const char *> m_values;
};

// A bare statement as a side; another number of rows than the list's is a fault of
// the benchmark, not a figure.
Side bareSide(const std::string &name, const QString &sql, int expectedRows)
{
    auto statement = std::make_shared<BareStatement>(sql);
    return {name, [] {}, [statement, name, expectedRows] {
                const int rows = statement->run();
                if (expectedRows >= 0 && rows != expectedRows)
                    throw std::runtime_error(name + ": the bare statement returned another number of rows");
            }};
}

// The least any statement of the list must read: the period's orders by their index
// range (with the order's own conditions) and their items by index, without joins.
QString floorSql()
{
    return QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO,\n"
        "       (SELECT SUM(IT.QUANTIDADE) FROM ORVEX_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
        "  FROM ORVEX_VEN.PEDIDO P\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND P.DATA_EMISSAO >= :DATA_INICIAL::date AND P.DATA_EMISSAO < :DATA_FINAL::date + 1\n"
        "   AND P.FECHADO = 1 AND P.SITUACAO NOT IN ('C', 'R') AND COALESCE(P.SITUACAO_SINTEGRA, 'N') <> 'B'");
}

// The floor and the statement before its rewrite each run alone, warm on their own
// pages: run in turn with today's statement, each would evict what the other reads.
void PendingFloor(benchmark::State &state)
{
    measureInTurn(state, {bareSide("PendingFloor/Libpq", floorSql(), -1)});
}

void PendingStatementBefore(benchmark::State &state)
{
    measureInTurn(state, {bareSide("PendingStatementBefore/Libpq", test::orderListSqlBefore(OrderList::Pendentes),
                                   g_context->shown->recordCount())});
}

// Our search and bare libpq on the same statement, in turn.
void PendingSearch(benchmark::State &state)
{
    Context &c = *g_context;
    db::Query list(*c.database, orderListSql(OrderList::Pendentes));
    bindPeriod(list, c);
    measureInTurn(state, {
        bareSide("PendingSearch/Libpq", orderListSql(OrderList::Pendentes), c.shown->recordCount()),
        // Freeing the previous rows is not part of the search.
        {"PendingSearch/Query", [&] { list.close(); }, [&] { list.open(); }},
    });
}

// ------------------------------------------------------------------ tick tools

int tickField(const db::DataSet &rows)
{
    return rows.requireField(QStringLiteral("SELECIONADO"));
}

void TickAll(benchmark::State &state)
{
    db::Query &rows = *g_context->plain;
    const int field = tickField(rows);
    ui::DataGrid &grid = *g_context->grid;
    measureInTurn(state, {
        {"TickAll/PlainLoop", [] {}, [&] {
             for (int row = 0; row < rows.recordCount(); ++row)
                 rows.setValue(row, field, 1);
         }},
        {"TickAll/DataGrid", [] { QApplication::processEvents(); }, [&] { grid.setTickAll(1); }},
    });
}

void InvertTicks(benchmark::State &state)
{
    db::Query &rows = *g_context->plain;
    const int field = tickField(rows);
    ui::DataGrid &grid = *g_context->grid;
    measureInTurn(state, {
        {"InvertTicks/PlainLoop", [] {}, [&] {
             for (int row = 0; row < rows.recordCount(); ++row)
                 rows.setValue(row, field, rows.value(row, field).toDouble() == 0 ? 1 : 0);
         }},
        {"InvertTicks/DataGrid", [] { QApplication::processEvents(); }, [&] { grid.invertTicks(); }},
    });
}

// ------------------------------------------------------------------ xlsx export

// The grid's visible columns written straight from the data set, in constant
// memory like our writer: numbers in the column's format, dates, non-empty text.
void writeDirectly(const ui::DataGrid &grid, const db::DataSet &rows, const QString &path)
{
    const std::vector<int> columns = grid.visibleColumns();
    std::vector<int> fields;
    for (int column : columns)
        fields.push_back(rows.requireField(grid.column(column).field));

    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book)
        throw std::runtime_error("libxlsxwriter could not create the workbook");
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Dados");
    std::vector<lxw_format *> numberFormats;
    QHash<QString, lxw_format *> byText;
    for (int column : columns) {
        const QString &text = grid.column(column).displayFormat;
        lxw_format *format = nullptr;
        if (!text.isEmpty()) {
            format = byText.value(text);
            if (!format) {
                format = workbook_add_format(book);
                format_set_num_format(format, text.toUtf8().constData());
                byText.insert(text, format);
            }
        }
        numberFormats.push_back(format);
    }
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *moment = workbook_add_format(book);
    format_set_num_format(moment, "dd/mm/yyyy hh:mm:ss");

    for (size_t c = 0; c < columns.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), grid.column(columns[c]).caption.toUtf8().constData(), nullptr);
    for (int row = 0; row < rows.recordCount(); ++row) {
        const lxw_row_t line = lxw_row_t(row + 1);
        for (size_t c = 0; c < columns.size(); ++c) {
            const db::Value &value = rows.value(row, fields[c]);
            switch (value.kind()) {
            case db::Value::Kind::Null:
                break;
            case db::Value::Kind::Number:
                worksheet_write_number(sheet, line, lxw_col_t(c), value.toDouble(), numberFormats[c]);
                break;
            case db::Value::Kind::DateTime: {
                const QDateTime when = value.toDateTime();
                const QTime time = when.time();
                lxw_datetime cell{when.date().year(), when.date().month(), when.date().day(),
                                  time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
                worksheet_write_datetime(sheet, line, lxw_col_t(c), &cell, time == QTime(0, 0) ? date : moment);
                break;
            }
            case db::Value::Kind::Text:
            case db::Value::Kind::Bytes: {
                const QString text = value.toText();
                if (!text.isEmpty())
                    worksheet_write_string(sheet, line, lxw_col_t(c), text.toUtf8().constData(), nullptr);
                break;
            }
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("libxlsxwriter could not write the workbook");
}

void XlsxExport(benchmark::State &state)
{
    Context &c = *g_context;
    const QString direct = c.folder.filePath(QStringLiteral("direct.xlsx"));
    const QString viaGrid = c.folder.filePath(QStringLiteral("grid.xlsx"));
    measureInTurn(state, {
        {"XlsxExport/Libxlsxwriter", [&] { QFile::remove(direct); }, [&] { writeDirectly(*c.grid, *c.plain, direct); }},
        {"XlsxExport/Grid", [&] { QFile::remove(viaGrid); }, [&] { exportGridToFile(*c.grid, viaGrid); }},
    });
    QFile::remove(direct);
    QFile::remove(viaGrid);
}

// A comparison's sides run in turn in one benchmark, baseline first, except the
// statements that must not share the cache; the rounds repeat the whole set.
void registerAll(int rounds)
{
    struct Entry {
        const char *name;
        void (*run)(benchmark::State &);
        int iterations;
    };
    const Entry entries[] = {
        {"PendingFloor", PendingFloor, 3},
        {"PendingStatementBefore", PendingStatementBefore, 3},
        {"PendingSearch", PendingSearch, 3},
        {"TickAll", TickAll, 20},
        {"InvertTicks", InvertTicks, 20},
        {"XlsxExport", XlsxExport, 3},
    };
    for (int round = 1; round <= rounds; ++round)
        for (const Entry &entry : entries)
            benchmark::RegisterBenchmark((std::string(entry.name) + "/round:" + std::to_string(round)).c_str(),
                                         entry.run)
                ->Iterations(entry.iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

// The plan's shape, without costs and conditions.
void printPlan(const char *title, const QString &sql)
{
    const BareStatement explain(QStringLiteral("EXPLAIN (COSTS OFF) ") + sql);
    std::printf("\n%s\n", title);
    std::string plan = explain.firstColumn();
    size_t start = 0;
    while (start < plan.size()) {
        const size_t end = plan.find('\n', start);
        const std::string line = plan.substr(start, end - start);
        start = end + 1;
        static const char *const details[] = {"Filter:", "Cond:", "Key:", "One-Time", "Cache Mode", "Sort Method"};
        if (std::none_of(std::begin(details), std::end(details),
                         [&](const char *detail) { return line.find(detail) != std::string::npos; }))
            std::printf("  %s\n", line.c_str());
    }
}

// Today's statements against those before their rewrite, on the benchmark data: the
// same rows in the same order, by an md5 over the ordered rows.
bool sameRowsAsBefore()
{
    bool same = true;
    const auto md5 = [](const QString &sql) {
        return BareStatement(QStringLiteral("SELECT COUNT(*) || ' rows, md5 ' || MD5(STRING_AGG(Q::text, E'\\n')) FROM (\n")
                             + sql + QStringLiteral("\n) Q"))
            .firstColumn();
    };
    for (const OrderList list : {OrderList::Pendentes, OrderList::Inconsistentes, OrderList::Enviados}) {
        const std::string before = md5(test::orderListSqlBefore(list));
        const std::string now = md5(orderListSql(list));
        same = same && before == now;
        std::printf("list %d: before %s        now %s", int(list), before.c_str(), now.c_str());
    }
    std::printf("%s\n", same ? "same rows as before in every list" : "ROWS DIFFER FROM BEFORE");
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    // QApplication and the benchmark library each take their own options.
    std::vector<char *> qtArgs(argv, argv + argc);
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgs.data());

    registerAll(std::max(1, env("BENCH_ROUNDS", "3").toInt()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Context context;
    g_context = &context;
    const QDate today = QDate::fromString(env("BENCH_DATE", ""), Qt::ISODate);
    if (!today.isValid()) {
        std::fprintf(stderr, "BENCH_DATE must hold the pinned server date (yyyy-mm-dd)\n");
        return 2;
    }
    context.company = env("BENCH_COMPANY", "1").toInt();
    const int days = std::max(1, env("BENCH_PERIOD_DAYS", "6").toInt());
    context.to = today;
    context.from = today.addDays(1 - days);

    // Connection from the PG* environment, adopted as the host hands it over.
    context.conn = PQconnectdb("");
    if (PQstatus(context.conn) != CONNECTION_OK) {
        std::fprintf(stderr, "connection failed: %s", PQerrorMessage(context.conn));
        return 2;
    }
    try {
        context.database = std::make_unique<db::Database>();
        context.database->adopt(context.conn);

        context.shown = std::make_unique<db::Query>(*context.database, orderListSql(OrderList::Pendentes));
        bindPeriod(*context.shown, context);
        context.shown->open();
        context.plain = std::make_unique<db::Query>(*context.database, orderListSql(OrderList::Pendentes));
        bindPeriod(*context.plain, context);
        context.plain->open();

        // The grid as the screen builds it, shown on the offscreen platform.
        context.grid = std::make_unique<ui::DataGrid>();
        for (const ui::GridColumn &column : orderListColumns(OrderList::Pendentes))
            context.grid->addColumn(column);
        context.grid->setDataSet(context.shown.get());
        context.grid->resize(1280, 720);
        context.grid->show();
        QApplication::processEvents();

        std::printf("pending list of company %d, %s to %s: %d orders, %d shown in the grid, %d columns exported\n",
                    context.company, qPrintable(context.from.toString(QStringLiteral("dd/MM/yyyy"))),
                    qPrintable(context.to.toString(QStringLiteral("dd/MM/yyyy"))), context.shown->recordCount(),
                    context.grid->visibleRowCount(), int(context.grid->visibleColumns().size()));
        const bool same = sameRowsAsBefore();
        printPlan("plan of the pending list before its rewrite:", test::orderListSqlBefore(OrderList::Pendentes));
        printPlan("plan of the pending list now:", orderListSql(OrderList::Pendentes));
        std::fflush(stdout);
        if (!same)
            return 1;

        benchmark::RunSpecifiedBenchmarks();
        g_book.printSummary();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_main_screen: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    context.grid.reset();
    context.shown.reset();
    context.plain.reset();
    context.database.reset();
    PQfinish(context.conn);
    return 0;
}
