// The Roadnet and PathFind order writers over 1,000 orders of the generated
// company, each against its floor in the same run: one statement for the orders
// and one for all their items through raw libpq, the same bytes (Windows-1252
// through iconv, CR LF) with fwrite. Then the whole export run of those orders
// under the Roadnet layout (key list, files, a status row per order, the one
// reopening of the pending list) against its floor: the key list, the writer's
// floor, the status rows in one statement and the pending list.
//
// Environment: PGHOST/PGUSER/PGDATABASE (libpq); BENCH_COMPANY (1);
// BENCH_EXPORT_ORDERS (1000); BENCH_ROUNDS (3); BENCH_DATE and BENCH_PERIOD_DAYS,
// the pending list's period (its last day and length).

#include "orders/ListPeriod.h"
#include "orders/OrderExportRun.h"
#include "orders/OrderLists.h"
#include "platform/db/Database.h"
#include "platform/db/NamedSql.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "RatioBook.h"
#include "routing/ExportQueries.h"
#include "routing/pathfind/PathFindWriters.h"
#include "routing/roadnet/RoadnetWriters.h"
#include "routing/RoutingSystems.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace rot;

// Judged by the fastest run of each side; no round may reach twice its floor.
bench::RatioBook g_book({
    {"roadnet orders vs floor", "RoadnetOrders/Writer", "RoadnetOrders/Floor", 1.5, "ratio", bench::Judged::Fastest, 2.0},
    {"pathfind orders vs floor", "PathFindOrders/Writer", "PathFindOrders/Floor", 1.5, "ratio", bench::Judged::Fastest,
     2.0},
    {"export run vs floor", "ExportRun/Run", "ExportRun/Floor", 1.5, "ratio", bench::Judged::Fastest, 2.0},
});

// Stands in for the user during the export: messages are dropped, every confirmation is answered
// yes, and both file dialogs return an empty name.
class SilentDialogs : public ui::DialogService {
public:
    void message(ui::MessageKind, const QString &, const QString &) override {}
    bool confirm(const QString &, const QString &, ui::QuestionIcon) override { return true; }
    QString saveFileName(const ui::FileDialogRequest &) override { return {}; }
    QString openFileName(const ui::FileDialogRequest &) override { return {}; }
};


// Built once on main's stack before any benchmark runs and reached through g_context; every
// benchmark shares its connection, temporary folder, key-list rows and period.
struct Context {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    int company = 1;
    int orders = 0;
    QTemporaryDir folder;
    SilentDialogs dialogs;
    ui::SilentProgress progress;
    // The export run's ticked rows (the orders of key 1) and the list it refreshes.
    std::unique_ptr<db::Query> ticked;
    std::unique_ptr<db::Query> pending;
    ListPeriod period;
};

// Points at main's Context from before the first benchmark until main returns; every helper below
// dereferences it, so none may be called earlier.
Context *g_context = nullptr;

// Times one side of a pair and feeds the book. Each iteration empties the folder, runs prepare
// outside the timer, times only work, and records the seconds. Afterwards report compares the
// round minimums against baselines already recorded this round. That is why registerAll puts each
// floor before its writer.
template <typename Work, typename Prepare = void (*)()>
void measure(benchmark::State &state, const std::string &name, Work &&work, Prepare prepare = [] {})
{
    g_book.startRound(name);
    for (auto _ : state) {
        // Each run starts with an empty folder, as a new day's first export.
        QDir(g_context->folder.path()).removeRecursively();
        QDir().mkpath(g_context->folder.path());
        // Called before the timer starts, so prepare's database work (forgetStatusRows for the
        // export run) adds nothing to the measured time.
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        // Nanoseconds to seconds, e.g. 12,500,000 ns gives 0.0125 s; the same figure goes to the
        // library as manual time and to the book.
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        g_book.record(name, seconds);
    }
    state.counters["orders"] = g_context->orders;
    // Runs once after all iterations, so the ratio uses this round's fastest run of each side.
    g_book.report(state, name);
}

// ------------------------------------------------------------------ the bare side

class Result {
public:
    // Owns one libpq result; a statement that neither returned rows nor completed as a command
    // throws with the server's message.
    explicit Result(PGresult *result) : m_result(result)
    {
        if (PQresultStatus(result) != PGRES_TUPLES_OK && PQresultStatus(result) != PGRES_COMMAND_OK)
            throw std::runtime_error(PQresultErrorMessage(result));
    }
    ~Result() { PQclear(m_result); }
    int rows() const { return PQntuples(m_result); }
    // PQfnumber gives -1 for an unknown column name.
    int column(const char *name) const { return PQfnumber(m_result, name); }
    const char *text(int row, int column) const { return PQgetvalue(m_result, row, column); }

private:
    PGresult *m_result;
};

// One statement with positional parameters, as our Query sends it.
class Statement {
public:
    // NamedSql turns the named parameters into the server's positional form; positions lists, per
    // placeholder, which name it stands for.
    explicit Statement(const QString &sql) : m_parsed(db::NamedSql::parse(sql)) {}
    Result run(PGconn *conn, const std::map<QString, std::string> &params) const
    {
        std::vector<const char *> values;
        for (int position : m_parsed.positions)
            values.push_back(params.at(m_parsed.names[position].toUpper()).c_str());
        // No parameter types, so the server infers them; values are sent and results returned as
        // text.
        return Result(PQexecParams(conn, m_parsed.serverSql.constData(), int(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0));
    }

private:
    db::NamedSql m_parsed;
};

// A file of Windows-1252 lines ended by CR LF.
class PlainFile {
public:
    // Opened in binary mode so the CR LF that line appends reaches the file unchanged; characters
    // with no Windows-1252 form are transliterated by iconv.
    explicit PlainFile(const std::string &path)
        : m_file(std::fopen(path.c_str(), "wb"))
        , m_codec(iconv_open("CP1252//TRANSLIT", "UTF-8"))
    {
        if (!m_file || m_codec == iconv_t(-1))
            throw std::runtime_error("cannot open " + path);
    }
    ~PlainFile()
    {
        std::fclose(m_file);
        iconv_close(m_codec);
    }
    // Appends CR LF to the caller's string, then converts it in one iconv call through a stack
    // buffer, writing only the bytes produced. For example, a 300-byte UTF-8 line holding two
    // two-byte accented letters becomes 298 bytes.
    void line(std::string &text)
    {
        text += "\r\n";
        char out[8192];
        char *in = text.data();
        size_t inLeft = text.size();
        char *to = out;
        size_t outLeft = sizeof out;
        iconv(m_codec, &in, &inLeft, &to, &outLeft);
        std::fwrite(out, 1, sizeof out - outLeft, m_file);
    }

private:
    FILE *m_file;
    iconv_t m_codec;
};

// Trimmed value in width characters (code points): 'A' blanks on the right, 'N' zeros on the left.
std::string field(const char *value, char kind, size_t width)
{
    // Blanks are trimmed at both ends; a value of only blanks becomes empty instead of failing
    // substr.
    std::string v(value);
    const size_t begin = v.find_first_not_of(' ');
    v = begin == std::string::npos ? std::string() : v.substr(begin, v.find_last_not_of(' ') - begin + 1);
    size_t points = 0;
    size_t cut = v.size();
    // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx) and cuts where the code
    // point after the width-th begins. For "São" at width 2 the bytes are S, C3, A3, o. The cut
    // falls before o, leaving "Sã". Padding then brings "42" at N/5 to "00042" and "AB" at A/4 to
    // "AB  ".
    for (size_t i = 0; i < v.size(); ++i) {
        if ((v[i] & 0xC0) != 0x80) {
            if (points == width) {
                cut = i;
                break;
            }
            ++points;
        }
    }
    v.resize(cut);
    if (points < width)
        v = kind == 'N' ? std::string(width - points, '0') + v : v + std::string(width - points, ' ');
    return v;
}

// Names a file inside the benchmark's temporary folder, which measure empties before each run.
std::string path(const char *name)
{
    return QDir(g_context->folder.path()).filePath(QString::fromLatin1(name)).toStdString();
}

// The key matches the upper-cased lookup in Statement::run.
std::map<QString, std::string> companyParam()
{
    return {{QStringLiteral("CODIGO_EMPRESA"), std::to_string(g_context->company)}};
}

// The rows of one order's items in the item statement's rows, which follow the orders' order.
class ItemWalk {
public:
    // Item rows must be grouped by order and follow the orders' sequence. of() scans forward from
    // the last group found and compares the order number as text. For items of orders 7, 7, 9,
    // of("7") gives rows 0 to 2. of("8") finds nothing and gives the empty range 2 to 2 without
    // moving on. of("9") then gives 2 to 3.
    explicit ItemWalk(const Result &items) : m_items(items), m_pedido(items.column("sequencial_pedido")) {}
    std::pair<int, int> of(const char *pedido)
    {
        int begin = m_next;
        while (begin < m_items.rows() && std::strcmp(m_items.text(begin, m_pedido), pedido) != 0)
            ++begin;
        if (begin == m_items.rows())
            return {m_next, m_next};
        int end = begin;
        while (end < m_items.rows() && std::strcmp(m_items.text(end, m_pedido), pedido) == 0)
            ++end;
        m_next = end;
        return {begin, end};
    }

private:
    const Result &m_items;
    int m_pedido;
    int m_next = 0;
};

// The statements are parsed once per process because they are static, so only the first call pays
// for parsing. The inner block closes both files before returning, so the timed work includes
// flushing them.
void writeRoadnetBare(const std::string &orderPath, const std::string &itemPath)
{
    Context &c = *g_context;
    static const Statement orders(remessaPedidoSql());
    static const Statement items(remessaItensPedidoSql());
    const std::map<QString, std::string> company = companyParam();
    {
        PlainFile orderFile(orderPath);
        PlainFile itemFile(itemPath);
        const Result o = orders.run(c.conn, company);
        const Result i = items.run(c.conn, company);
        ItemWalk walk(i);
        const int cols[] = {o.column("sequencial_pedido"), o.column("codigo_cliente"), o.column("codigo_representante"),
                            o.column("nome_representante"), o.column("total_peso"), o.column("valor_total"),
                            o.column("total_qtde")};
        int counter = 0;
        std::string line;
        for (int row = 0; row < o.rows(); ++row) {
            line.clear();
            for (int col : cols) {
                // A separator goes before every column except the first, even when earlier values
                // are empty text.
                if (!line.empty() || col != cols[0])
                    line += ';';
                line += o.text(row, col);
            }
            orderFile.line(line);
            const auto [begin, end] = walk.of(o.text(row, cols[0]));
            for (int r = begin; r < end; ++r) {
                // Item columns are taken by position (0, 1, 3, 4, 2), and the last field numbers
                // item lines from 1 across the whole file, not per order.
                line = std::string(i.text(r, 0)) + ';' + i.text(r, 1) + ';' + i.text(r, 3) + ';' + i.text(r, 4) + ';'
                       + i.text(r, 2) + ';' + std::to_string(++counter);
                itemFile.line(line);
            }
        }
    }
}

void RoadnetOrdersFloor(benchmark::State &state, const std::string &name)
{
    measure(state, name, [] { writeRoadnetBare(path("Pedido.txt"), path("Produto.txt")); });
}

// Writes one fixed-width line per order with all its items appended to it. The order part is 118
// code points wide: 19 blanks and the fields, including 3 blanks. Each item adds 68 code points,
// so an order with three items gives 322 before CR LF.
void writePathFindBare(const std::string &filePath)
{
    Context &c = *g_context;
    static const Statement orders(remessaPedidoSql());
    static const Statement items(remessaItensPedidoSql());
    const std::map<QString, std::string> company = companyParam();
    {
        PlainFile file(filePath);
        const Result o = orders.run(c.conn, company);
        const Result i = items.run(c.conn, company);
        ItemWalk walk(i);
        std::string line;
        for (int row = 0; row < o.rows(); ++row) {
            // Resolves the column by name on each call rather than once per statement.
            const auto t = [&](const char *column) { return o.text(row, o.column(column)); };
            line = std::string(19, ' ') + field(t("codigo_cliente"), 'A', 15) + field(t("tipo_entrega"), 'A', 1)
                   + field(t("ano"), 'N', 4) + field(t("mes"), 'N', 2) + field(t("dia"), 'N', 2)
                   + field(t("sequencial_pedido"), 'N', 15) + "   " + field(t("codigo_representante"), 'N', 8)
                   + field(t("nome_representante"), 'A', 40) + field(t("valor_total"), 'N', 9);
            const auto [begin, end] = walk.of(t("sequencial_pedido"));
            for (int r = begin; r < end; ++r)
                line += field(i.text(r, 1), 'A', 15) + field(i.text(r, 3), 'N', 15) + field(i.text(r, 5), 'N', 15)
                        + std::string(16, '0') + field(i.text(r, 2), 'N', 7);
            file.line(line);
        }
    }
}

void PathFindOrdersFloor(benchmark::State &state, const std::string &name)
{
    measure(state, name, [] { writePathFindBare(path("REMESSA_PEDIDO.txt")); });
}

// ------------------------------------------------------------------ our writers

ExportContext exportContext()
{
    Context &c = *g_context;
    return {*c.database, c.progress, c.dialogs, c.folder.path(), double(c.company)};
}

void RoadnetOrdersWriter(benchmark::State &state, const std::string &name)
{
    // Built once outside measure, so only write() is timed; a failure throws and ends the program
    // through main's catch.
    RoadnetOrderWriter writer(exportContext());
    measure(state, name, [&] {
        if (!writer.write())
            throw std::runtime_error(writer.errorString().toStdString());
    });
}

void PathFindOrdersWriter(benchmark::State &state, const std::string &name)
{
    PathFindOrderWriter writer(exportContext());
    measure(state, name, [&] {
        if (!writer.write())
            throw std::runtime_error(writer.errorString().toStdString());
    });
}

// Throws when the file cannot be opened, so a writer that produced no file fails the check instead
// of comparing as empty.
QByteArray contents(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.toStdString());
    return f.readAll();
}

// Both sides must write the same bytes, or the ratio compares different work.
void checkSameBytes()
{
    // Runs once before the benchmarks in a freshly emptied folder. The bare files carry a "bare-"
    // prefix so they cannot overwrite the writers' files, and any difference stops main before
    // anything is timed.
    QDir(g_context->folder.path()).removeRecursively();
    QDir().mkpath(g_context->folder.path());
    RoadnetOrderWriter roadnet(exportContext());
    PathFindOrderWriter pathFind(exportContext());
    if (!roadnet.write() || !pathFind.write())
        throw std::runtime_error("a writer failed");
    writeRoadnetBare(path("bare-Pedido.txt"), path("bare-Produto.txt"));
    writePathFindBare(path("bare-REMESSA_PEDIDO.txt"));
    const auto bare = [](const char *name) { return QString::fromStdString(path(name)); };
    if (contents(roadnet.filePath()) != contents(bare("bare-Pedido.txt"))
        || contents(roadnet.itemFilePath()) != contents(bare("bare-Produto.txt"))
        || contents(pathFind.filePath()) != contents(bare("bare-REMESSA_PEDIDO.txt")))
        throw std::runtime_error("the baseline does not write the writers' bytes");
    std::printf("both sides write the same bytes (%lld order-file bytes)\n",
                static_cast<long long>(contents(roadnet.filePath()).size()));
}

// ------------------------------------------------------------------ the export run

// Status rows of the benchmark's orders go before each run, so that every run inserts them.
void forgetStatusRows()
{
    // The key-1 orders were chosen in main as having no status row, so deleting theirs restores
    // the starting state both before each run and at the end.
    PGresult *result = PQexec(g_context->conn, "delete from orvex_ven.pedido_integracao where sequencial_pedido in"
                                               " (select numero from orvex.clausula_in where chave = 1)");
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!ok)
        throw std::runtime_error(PQerrorMessage(g_context->conn));
}

// Company plus the period as ISO dates, under the upper-case names that Statement::run looks up.
std::map<QString, std::string> periodParams()
{
    std::map<QString, std::string> params = companyParam();
    params[QStringLiteral("DATA_INICIAL")] = g_context->period.from.toString(Qt::ISODate).toStdString();
    params[QStringLiteral("DATA_FINAL")] = g_context->period.to.toString(Qt::ISODate).toStdString();
    return params;
}

void ExportRunFloor(benchmark::State &state, const std::string &name)
{
    Context &c = *g_context;
    // These statements are parsed on each call of the benchmark function, before measure starts
    // timing.
    const Statement clear(QStringLiteral("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
    const Statement fill(QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) SELECT :CHAVE, UNNEST(:NUMEROS::numeric[])"));
    // Every status row in one statement: an update of the rows there are, an insert of the others.
    const Statement statusRows(QStringLiteral(
        "WITH S AS (SELECT UNNEST(:PEDIDOS::numeric[]) AS SEQUENCIAL_PEDIDO, UNNEST(:SITUACOES::text[]) AS SITUACAO),\n"
        "ATUALIZADO AS (\n"
        "  UPDATE ORVEX_VEN.PEDIDO_INTEGRACAO I SET SITUACAO_PEDIDO = S.SITUACAO, SITUACAO_INTEGRACAO = 'E',\n"
        "         NOME_ARQUIVO = :NOME_ARQUIVO\n"
        "    FROM S WHERE I.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO RETURNING I.SEQUENCIAL_PEDIDO)\n"
        "INSERT INTO ORVEX_VEN.PEDIDO_INTEGRACAO\n"
        "       (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)\n"
        "SELECT nextval('ORVEX_VEN.SQ_PEDIDO_INTEGRACAO'), S.SEQUENCIAL_PEDIDO, S.SITUACAO, 'E', :NOME_ARQUIVO\n"
        "  FROM S WHERE S.SEQUENCIAL_PEDIDO NOT IN (SELECT SEQUENCIAL_PEDIDO FROM ATUALIZADO)"));
    const Statement list(orderListSql(OrderList::Pendentes));
    std::string numbers = "{";
    std::string situations = "{";
    // Builds array literals from columns 1 and 2 (order number and situation). Rows (101, A) and
    // (102, P) give {101,102} and {"A","P"}, quoted so each situation is one text element.
    for (int row = 0; row < c.ticked->recordCount(); ++row) {
        numbers += (row ? "," : "") + c.ticked->value(row, 1).toText().toStdString();
        situations += (row ? ",\"" : "\"") + c.ticked->value(row, 2).toText().toStdString() + '"';
    }
    numbers += '}';
    situations += '}';
    // The floor's timed work refills key list 1, writes the Roadnet files, writes every status row
    // in one statement, and runs the pending list; its rows are discarded when the Result goes.
    measure(state, name, [&] {
        clear.run(c.conn, {{QStringLiteral("CHAVE"), "1"}});
        fill.run(c.conn, {{QStringLiteral("CHAVE"), "1"}, {QStringLiteral("NUMEROS"), numbers}});
        const std::string orderFile = path("Pedido.txt");
        // The order file's full path is what the status rows store as the file name.
        writeRoadnetBare(orderFile, path("Produto.txt"));
        statusRows.run(c.conn, {{QStringLiteral("PEDIDOS"), numbers},
                                {QStringLiteral("SITUACOES"), situations},
                                {QStringLiteral("NOME_ARQUIVO"), orderFile}});
        list.run(c.conn, periodParams());
    }, forgetStatusRows);
}

void ExportRunOurs(benchmark::State &state, const std::string &name)
{
    Context &c = *g_context;
    // Lists every ticked row as shown, 0 to n-1, so the run exports all of them.
    std::vector<int> shown(size_t(c.ticked->recordCount()));
    for (int row = 0; row < int(shown.size()); ++row)
        shown[size_t(row)] = row;
    measure(state, name, [&] {
        // Built inside the timed lambda, so its construction counts toward the run; the callback
        // reopens the pending query for the period.
        OrderExportRun run(exportContext(), routing::routingSystem(5));
        if (!run.run(ExportList::Pendentes, *c.ticked, shown, [&] { openForPeriod(*c.pending, c.company, c.period); }))
            throw std::runtime_error("the export run did not finish");
    }, forgetStatusRows);
}

// Registers each round's six benchmarks, floor before writer, with three iterations each. rounds =
// 2 gives 12 benchmarks.
void registerAll(int rounds)
{
    struct Entry {
        const char *name;
        void (*run)(benchmark::State &, const std::string &);
    };
    const Entry entries[] = {
        {"RoadnetOrders/Floor", RoadnetOrdersFloor},
        {"RoadnetOrders/Writer", RoadnetOrdersWriter},
        {"PathFindOrders/Floor", PathFindOrdersFloor},
        {"PathFindOrders/Writer", PathFindOrdersWriter},
        {"ExportRun/Floor", ExportRunFloor},
        {"ExportRun/Run", ExportRunOurs},
    };
    // The library's name carries "/round:N", but the book gets the bare entry name, so each round
    // restarts that name's minimum. entry is captured by value because entries is gone by the time
    // the benchmarks run.
    for (int round = 1; round <= rounds; ++round)
        for (const Entry &entry : entries)
            benchmark::RegisterBenchmark((std::string(entry.name) + "/round:" + std::to_string(round)).c_str(),
                                         [entry](benchmark::State &state) { entry.run(state, entry.name); })
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

// Unset or empty gives the fallback; text that is not a number gives 0 through toInt, which
// callers raise to 1 where they use max.
int envInt(const char *name, int fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toInt();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt sees only the program name; every other argument is left for the benchmark library.
    // qtArgc must outlive the application, which holds a reference to it.
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);

    // Registration must come before Initialize, which then filters and runs the registered
    // benchmarks.
    registerAll(std::max(1, envInt("BENCH_ROUNDS", 3)));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Context context;
    g_context = &context;
    context.company = envInt("BENCH_COMPANY", 1);
    // An empty connection string makes libpq take host, user and database from the PG*
    // environment.
    context.conn = PQconnectdb("");
    if (PQstatus(context.conn) != CONNECTION_OK) {
        std::fprintf(stderr, "connection failed: %s", PQerrorMessage(context.conn));
        return 2;
    }
    try {
        // The same connection serves both db::Query and the bare statements; it is released in the
        // reverse order at the end, database first.
        context.database = std::make_unique<db::Database>();
        context.database->adopt(context.conn);
        // The export run's key list: the company's first orders that have items.
        const std::string keys =
            "insert into orvex.clausula_in (chave, numero) select 1, sequencial_pedido from orvex_ven.pedido p"
            " where codigo_empresa = " + std::to_string(context.company)
            + " and exists (select 1 from orvex_ven.item_pedido i where i.sequencial_pedido = p.sequencial_pedido)"
              // Not sent yet: the status rows the export run writes are taken away again afterwards.
              " and not exists (select 1 from orvex_ven.pedido_integracao x where x.sequencial_pedido = p.sequencial_pedido)"
              " order by sequencial_pedido limit " + std::to_string(envInt("BENCH_EXPORT_ORDERS", 1000));
        // Fills key 1 with up to BENCH_EXPORT_ORDERS of the company's lowest-numbered orders that
        // have items and no status row.
        PGresult *filled = PQexec(context.conn, keys.c_str());
        if (PQresultStatus(filled) != PGRES_COMMAND_OK)
            throw std::runtime_error(PQresultErrorMessage(filled));
        // PQcmdTuples gives the inserted-row count as text, e.g. "1000"; it can be lower when the
        // company has fewer such orders.
        context.orders = std::atoi(PQcmdTuples(filled));
        PQclear(filled);
        std::printf("export of %d orders of company %d\n", context.orders, context.company);
        // Flushed so this line appears before the benchmark library's own output.
        std::fflush(stdout);

        // The export run's rows: the orders of the key list, all ticked, as the pending list carries them.
        context.ticked = std::make_unique<db::Query>(*context.database, QStringLiteral(
            "SELECT 1 AS SELECIONADO, P.SEQUENCIAL_PEDIDO, P.SITUACAO FROM ORVEX_VEN.PEDIDO P"
            " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY 2"));
        // Opened once and shared by both export benchmarks; SELECIONADO 1 marks every row as
        // ticked.
        context.ticked->open();
        context.pending = std::make_unique<db::Query>(*context.database, orderListSql(OrderList::Pendentes));
        const QDate lastDay = QDate::fromString(QString::fromLocal8Bit(qgetenv("BENCH_DATE")), Qt::ISODate);
        if (!lastDay.isValid())
            throw std::runtime_error("BENCH_DATE must hold the pinned server date (yyyy-mm-dd)");
        // The period ends on BENCH_DATE and spans BENCH_PERIOD_DAYS days inclusive: with 6, it
        // starts five days before the last day.
        context.period = {lastDay.addDays(1 - std::max(1, envInt("BENCH_PERIOD_DAYS", 6))), lastDay};

        // The byte check comes before any timing, so unequal work is never measured.
        checkSameBytes();
        benchmark::RunSpecifiedBenchmarks();
        // The programs after this one find the orders as they were.
        forgetStatusRows();
        g_book.printSummary();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_export: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    // The database is reset before PQfinish, so nothing holds the connection once it is closed.
    context.database.reset();
    PQfinish(context.conn);
    return 0;
}
