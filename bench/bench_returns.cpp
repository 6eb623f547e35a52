// The Roadnet return import on the generated benchmark company: 5,000 stops on
// 250 routes through the importer (a dry run: the whole import, rolled back,
// so every round sees the same orders free) against its floor in the same run:
// the same writes, set-based, through bare libpq in one transaction, rolled back
// too. Before every run the tables the runs write are vacuumed, on both sides
// alike, so the dead rows of earlier runs slow neither. Then how the import's
// time and peak memory grow over 1,000, 5,000 and 40,000 stops.
//
// Environment: PGHOST/PGUSER/PGDATABASE (libpq); BENCH_COMPANY (1);
// BENCH_STOPS (5000); BENCH_ROUTES (250); BENCH_ROUNDS (3);
// BENCH_GROWTH ("1000,5000,40000"; sizes beyond the company's free orders are left out).

#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "RatioBook.h"
#include "returns/RouteFileImporter.h"
#include "routing/RoutingSystems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <libpq-fe.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace rot;

// Benchmarks a dry-run Roadnet import through the importer against a hand-written, set-based
// version of the same writes over raw libpq, then prints how the importer's time and peak memory
// scale with size. main connects once, hands that connection to db::Database, reads the company's
// free orders and active plates, writes the main scenario file, and only then runs the registered
// rounds. Every measured run is preceded by a VACUUM that sits outside its timed span. All helpers
// reach shared state through g, which points at the Context in main. Quiet answers every dialog
// with yes, ignores progress, and keeps the last message so it can explain a failed import.
class Quiet : public ui::DialogService, public ui::Progress {
public:
    void message(ui::MessageKind, const QString &text, const QString &) override { last = text; }
    bool confirm(const QString &, const QString &, ui::QuestionIcon) override { return true; }
    QString saveFileName(const ui::FileDialogRequest &) override { return {}; }
    QString openFileName(const ui::FileDialogRequest &) override { return {}; }
    void showProgress(int, const QString &) override {}
    void setPosition(int) override {}
    void setLabel(const QString &) override {}
    void hideProgress() override {}
    QString last;
};

// An unset or empty variable gives the fallback, and text that is not a number gives 0.
int envInt(const char *name, int fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toInt();
}

// ordem is the 1-based position within the route, and pedido is the order number written to the
// file.
struct Stop {
    QString placa;
    int ordem;
    qint64 pedido;
};

// A return file and the stops it carries.
struct Scenario {
    std::vector<std::vector<Stop>> routes;
    QByteArray file;
    QString path;
    // This can be less than the stops requested from scenario(). For example, 5003 stops on 250
    // routes gives 20 per route, so 5000 stops.
    int stops() const
    {
        int n = 0;
        for (const auto &route : routes)
            n += int(route.size());
        return n;
    }
};

// A single instance lives in main. The same PGconn serves the raw helpers here and the adopted
// Database, and freeOrders holds ascending order numbers from readData.
struct Context {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    int company = 1;
    std::vector<qint64> freeOrders;
    std::vector<QString> plates;
    Scenario main;
    // Holds the scenario files until Context is destroyed at the end of main.
    QTemporaryDir folder;
};

Context *g = nullptr;
// Judged by the fastest run of each side; no round may reach twice the floor.
bench::RatioBook g_book({{"import vs floor", "Import/Importer", "Import/Floor", 1.5, "ratio", bench::Judged::Fastest, 2.0}});

// Parameters are sent as text with server-inferred types, and a null QByteArray becomes SQL NULL.
// On error the result is cleared and the connection's message is thrown. On success the caller
// owns the result and must PQclear it.
PGresult *run(const char *sql, std::initializer_list<QByteArray> params)
{
    std::vector<const char *> values;
    for (const QByteArray &p : params)
        values.push_back(p.isNull() ? nullptr : p.constData());
    PGresult *result = PQexecParams(g->conn, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string message = PQerrorMessage(g->conn);
        PQclear(result);
        throw std::runtime_error(message);
    }
    return result;
}

// Used for statements whose rows are not needed.
void exec(const char *sql, std::initializer_list<QByteArray> params = {})
{
    PQclear(run(sql, params));
}

// The floor: the import's writes, set-based, in one transaction, rolled back.
void floorImport(const Scenario &scenario)
{
    const QByteArray company = QByteArray::number(g->company);
    // Builds Postgres array literals as text. A size above 1 means an element already follows the
    // '{', so a comma is needed before the next one. lastRoute collects only the orders of the
    // final route.
    std::string pedidos = "{", ordens = "{", placas = "{", romaneios = "{", lastRoute = "{";
    std::vector<int> routeOf;
    for (size_t r = 0; r < scenario.routes.size(); ++r) {
        for (const Stop &stop : scenario.routes[r]) {
            const char *comma = pedidos.size() > 1 ? "," : "";
            pedidos += comma + std::to_string(stop.pedido);
            ordens += comma + std::to_string(stop.ordem);
            placas += comma + ('"' + stop.placa.toStdString() + '"');
            routeOf.push_back(int(r));
            if (r + 1 == scenario.routes.size())
                lastRoute += (lastRoute.size() > 1 ? "," : "") + std::to_string(stop.pedido);
        }
    }
    for (std::string *a : {&pedidos, &ordens, &placas, &lastRoute})
        *a += '}';
    std::string routePlates = "{";
    for (const auto &route : scenario.routes)
        routePlates += (routePlates.size() > 1 ? ",\"" : "\"") + route.front().placa.toStdString() + '"';
    routePlates += '}';

    // This runs before BEGIN, so unlike the rest of the run it is not undone by the rollback.
    exec("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE IN (1, 2)");
    exec("BEGIN");
    // Gets the default freight (or '0' when the company has no parameters row), the user, the
    // current time and a new return id in one round trip. The nextval stays consumed after the
    // rollback.
    PGresult *start = run("SELECT COALESCE((SELECT FRETE_PADRAO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1), '0'),"
                          " orvex.usuario(), ORVEX.SYSDATE(), nextval('ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR')", {company});
    const QByteArray frete = PQgetvalue(start, 0, 0), usuario = PQgetvalue(start, 0, 1), agora = PQgetvalue(start, 0, 2),
                     id = PQgetvalue(start, 0, 3);
    PQclear(start);
    // The file goes in as hex text and is decoded to bytes by the server.
    exec("INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO,"
         " NOME_ARQUIVO, SITUACAO, ARQUIVO) VALUES ($1, $2, $3, $4, 'F', decode($5, 'hex'))",
         {id, company, agora, "rotas.txt", scenario.file.toHex()});
    // The loads' numbers and vehicles, then the loads.
    PGresult *loads = run("SELECT nextval('ORVEX_VEN.SQ_ROMANEIO'),"
                          " (SELECT E.CODIGO_EQUIPAMENTO FROM ORVEX_FRO.EQUIPAMENTO E"
                          "   WHERE REPLACE(TRIM(E.NUMERO_PLACA), '-', ' ') = REPLACE(TRIM(R.PLACA), '-', ' ')"
                          "     AND E.ATIVO_INATIVO = 'A' LIMIT 1)"
                          " FROM UNNEST($1::text[]) WITH ORDINALITY AS R(PLACA, N) ORDER BY R.N",
                          {QByteArray::fromStdString(routePlates)});
    // Row r is route r, because of ORDER BY ordinality. The vehicle is NULL when no active
    // equipment matches the plate once both sides are trimmed and have '-' replaced by a space.
    std::string loadNumbers = "{", vehicles = "{";
    std::vector<std::string> loadOf;
    for (int r = 0; r < PQntuples(loads); ++r) {
        loadOf.emplace_back(PQgetvalue(loads, r, 0));
        loadNumbers += (r ? "," : "") + loadOf.back();
        vehicles += (r ? "," : "") + std::string(PQgetisnull(loads, r, 1) ? "NULL" : PQgetvalue(loads, r, 1));
    }
    PQclear(loads);
    loadNumbers += '}';
    vehicles += '}';
    // Maps every stop to its route's load. For example, each stop of route 2 gets loadOf[2].
    for (size_t i = 0; i < routeOf.size(); ++i)
        romaneios += (i ? "," : "") + loadOf[size_t(routeOf[i])];
    romaneios += '}';
    // Inserts one load per route from the two parallel arrays, filling every other column with
    // fixed values.
    exec("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_RETORNO_ROTEIRIZADOR,"
         " EXPORTACAO, EXPEDIDO, VALOR_FRETE, POSSUI_ROMANEIO_TRANSBORDO, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO,"
         " IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA,"
         " DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, LIBERADO, TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE,"
         " CODIGO_MODALIDADE_FRETE, DATA, DATA_SAIDA, KM_FINAL, USUARIO_VISTO, CODIGO_VEICULO, VALOR_PEDAGIO)"
         " SELECT L.N, $2, $3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'PR', 'L', 'E', $4,"
         " ORVEX.SYSDATE(), ORVEX.SYSDATE(), 10, $5, L.V, 0 FROM UNNEST($1::numeric[], $6::numeric[]) AS L(N, V)",
         {QByteArray::fromStdString(loadNumbers), company, id, frete, usuario, QByteArray::fromStdString(vehicles)});
    // Every order checked and locked at once.
    PQclear(run("SELECT P.SEQUENCIAL_PEDIDO, R.SEQUENCIAL_ROMANEIO, P.SITUACAO FROM ORVEX_VEN.PEDIDO P"
                " LEFT JOIN ORVEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                " WHERE P.SEQUENCIAL_PEDIDO = ANY($1::numeric[]) AND P.CODIGO_EMPRESA = $2"
                " ORDER BY 1 FOR UPDATE OF P", {QByteArray::fromStdString(pedidos), company}));
    // Inserts one row per stop, each with its own id from the sequence, with plate, position and
    // order taken from the same stop order.
    exec("INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO,"
         " ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)"
         " SELECT nextval('ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO'), $1, $2, S.PLACA, S.ORDEM, S.PEDIDO"
         " FROM UNNEST($3::text[], $4::numeric[], $5::numeric[]) AS S(PLACA, ORDEM, PEDIDO)",
         {id, company, QByteArray::fromStdString(placas), QByteArray::fromStdString(ordens),
          QByteArray::fromStdString(pedidos)});
    // The three arrays are built in the same stop order, so position k gives stop k's order, load
    // and position.
    exec("UPDATE ORVEX_VEN.PEDIDO P SET SEQUENCIAL_ROMANEIO = S.ROMANEIO, USUARIO_INCLUSAO_ROMANEIO = $1,"
         " DATA_INCLUSAO_ROMANEIO = $2, ORDEM_CARREGAMENTO = S.ORDEM"
         " FROM UNNEST($3::numeric[], $4::numeric[], $5::numeric[]) AS S(PEDIDO, ROMANEIO, ORDEM)"
         " WHERE P.SEQUENCIAL_PEDIDO = S.PEDIDO",
         {usuario, agora, QByteArray::fromStdString(pedidos), QByteArray::fromStdString(romaneios),
          QByteArray::fromStdString(ordens)});
    // Clears key 3 and fills it with the last route's orders, both inside the transaction.
    exec("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 3");
    exec("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) SELECT 3, UNNEST($1::numeric[])",
         {QByteArray::fromStdString(lastRoute)});
    // Everything since BEGIN is undone, so the next run finds the same orders still free.
    exec("ROLLBACK");
}

// Quiet serves as both dialog service and progress. Any outcome other than Imported throws with
// the last message shown.
void importerImport(const Scenario &scenario)
{
    Quiet quiet;
    returns::RouteFileImporter importer(*g->database, quiet, quiet);
    importer.setDryRun(true);
    const returns::ImportResult result = importer.processaRetorno(*routing::returnParser(returns::Roteirizador::Roadnet), scenario.path, g->company);
    if (result.outcome != returns::ImportResult::Outcome::Imported)
        throw std::runtime_error(("import did not go through: " + quiet.last).toStdString());
}

// The dead rows of the rolled-back runs go before each run, whichever side.
void vacuum()
{
    // Runs outside any transaction, as Postgres requires for VACUUM. Both sides call it before
    // each run.
    exec("VACUUM orvex_ven.pedido, orvex_ven.romaneio, orvex_ven.retorno_roteirizador,"
         " orvex_ven.retorno_roteirizador_pedido, orvex.clausula_in_sessao");
}

// Only the work is timed; the vacuum before it is not. All rounds of one side record under the
// same name.
template <typename Work>
void measure(benchmark::State &state, const std::string &name, Work &&work)
{
    g_book.startRound(name);
    for (auto _ : state) {
        vacuum();
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        g_book.record(name, seconds);
    }
    // Reports the main scenario's actual stop count, which integer division may make smaller than
    // BENCH_STOPS.
    state.counters["stops"] = g->main.stops();
    g_book.report(state, name);
}

// Each round registers the floor first and then the importer, so the two sides alternate through
// the run.
void registerAll(int rounds)
{
    for (int round = 1; round <= rounds; ++round) {
        const std::string suffix = "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(("Import/Floor" + suffix).c_str(), [](benchmark::State &state) {
            measure(state, "Import/Floor", [] { floorImport(g->main); });
        })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark(("Import/Importer" + suffix).c_str(), [](benchmark::State &state) {
            measure(state, "Import/Importer", [] { importerImport(g->main); });
        })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    }
}

// Free orders of the company and active plates, once.
void readData(int atMost)
{
    // An order is free when it has no load and its situation is not C or R, with NULL counting as
    // L. Orders come in ascending order, at most atMost of them.
    PGresult *orders = run("SELECT sequencial_pedido FROM orvex_ven.pedido WHERE codigo_empresa = $1"
                           " AND sequencial_romaneio IS NULL AND COALESCE(situacao, 'L') NOT IN ('C', 'R')"
                           " ORDER BY sequencial_pedido LIMIT $2",
                           {QByteArray::number(g->company), QByteArray::number(atMost)});
    for (int r = 0; r < PQntuples(orders); ++r)
        g->freeOrders.push_back(QByteArray(PQgetvalue(orders, r, 0)).toLongLong());
    PQclear(orders);
    PGresult *plates = run("SELECT numero_placa FROM orvex_fro.equipamento WHERE ativo_inativo = 'A'"
                           " AND numero_placa IS NOT NULL ORDER BY codigo_equipamento", {});
    for (int r = 0; r < PQntuples(plates); ++r)
        g->plates.push_back(QString::fromUtf8(PQgetvalue(plates, r, 0)));
    PQclear(plates);
    // Scenarios cycle through these plates, so at least one is needed.
    if (g->plates.empty())
        throw std::runtime_error("the generated company has no vehicles");
}

// `stops` free orders of the company on `routes` routes, each on an active vehicle.
Scenario scenario(int stops, int routes, const QString &name)
{
    if (int(g->freeOrders.size()) < stops)
        throw std::runtime_error("the generated company has too few free orders");
    Scenario s;
    // Integer division drops the remainder. For example, 5000 / 250 gives 20 per route, and 5010 /
    // 250 leaves 10 orders unused.
    const int perRoute = stops / routes;
    QByteArray file = "PLACA;KM;SEQUENCIA;DATA;PEDIDO;ROTA;TEMPO;PESO;\r\n";
    s.routes.resize(size_t(routes));
    for (int r = 0; r < routes; ++r) {
        // Route r takes plate r mod the plate count. For example, with 3 plates, route 4 gets
        // plate 1.
        const QString &placa = g->plates[size_t(r) % g->plates.size()];
        for (int i = 0; i < perRoute; ++i) {
            // Routes take consecutive free orders: route 2 of 20 stops uses indices 40 to 59. The
            // earlier check keeps every index below the list's size.
            const qint64 pedido = g->freeOrders[size_t(r * perRoute + i)];
            s.routes[size_t(r)].push_back({placa, i + 1, pedido});
            file += QStringLiteral("%1;10;%2;2024-03-15;%3;%4;15;120,5;\r\n").arg(placa).arg(i + 1).arg(pedido).arg(r + 1).toUtf8();
        }
    }
    s.file = file;
    s.path = QDir(g->folder.path()).filePath(name);
    QFile out(s.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        throw std::runtime_error("cannot write the return file");
    return s;
}

// Returns the number after the first line that starts with field. std::stol skips the spaces and
// stops at " kB". Returns -1 if no line matches.
long statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// Each run is vacuumed first and timed alone. With 0 runs, the 1e9 starting value comes back.
template <typename Work>
double fastest(int runs, Work &&work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        vacuum();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Time (fastest of two) and the process's peak memory over its resident size before, per size.
void growth(const std::vector<int> &sizes)
{
    std::printf("\nGrowth of the import (routes of 20 stops; peak = highest resident size during the import"
                " above the size before it)\n%8s %12s %12s %8s %12s %14s\n",
                "stops", "importer ms", "floor ms", "ratio", "peak KiB", "ms per 1000");
    for (int stops : sizes) {
        if (stops > int(g->freeOrders.size())) {
            std::printf("%8d  (left out: the company has %zu free orders)\n", stops, g->freeOrders.size());
            continue;
        }
        // Routes of 20 stops: 1000 stops gives 50 routes, and 10 stops gives a single route of 10.
        const Scenario s = scenario(stops, std::max(1, stops / 20), QStringLiteral("growth-%1.txt").arg(stops));
        const double floorSeconds = fastest(2, [&] { floorImport(s); });
        double importerSeconds = 1e9;
        long peak = 0;
        for (int i = 0; i < 2; ++i) {
            vacuum();
            // Writing 5 to this Linux file resets VmHWM to the current resident size.
            std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
            const long before = statusKb("VmRSS:");
            const auto start = std::chrono::steady_clock::now();
            importerImport(s);
            importerSeconds = std::min(importerSeconds,
                                       std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // The peak is the larger of the two runs' high-water mark minus the resident size just
            // before that run.
            peak = std::max(peak, statusKb("VmHWM:") - before);
        }
        // ms per 1000 scales the importer's time to 1000 stops. For example, 2500 ms for 5000
        // stops gives 500.
        std::printf("%8d %12.1f %12.1f %8.2f %12ld %14.1f\n", stops, importerSeconds * 1e3, floorSeconds * 1e3,
                    importerSeconds / floorSeconds, peak, importerSeconds * 1e3 * 1000 / stops);
    }
}

std::vector<int> growthSizes()
{
    std::vector<int> sizes;
    const QByteArray text = qgetenv("BENCH_GROWTH");
    // Entries that are zero, negative or not numbers are skipped.
    for (const QByteArray &size : (text.isEmpty() ? QByteArray("1000,5000,40000") : text).split(','))
        if (size.toInt() > 0)
            sizes.push_back(size.toInt());
    return sizes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Context context;
    g = &context;
    // An empty connection string makes libpq take host, user and database from the environment and
    // its defaults.
    context.conn = PQconnectdb("");
    if (PQstatus(context.conn) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_returns: %s\n", PQerrorMessage(context.conn));
        return 1;
    }
    context.database = std::make_unique<db::Database>();
    // The importer's Database works on this same connection, so both sides see the same session.
    context.database->adopt(context.conn);
    // Registered before Initialize so command-line filters apply to these benchmarks.
    registerAll(std::max(1, envInt("BENCH_ROUNDS", 3)));
    benchmark::Initialize(&argc, argv);
    try {
        context.company = envInt("BENCH_COMPANY", 1);
        const std::vector<int> sizes = growthSizes();
        const int stops = envInt("BENCH_STOPS", 5000);
        // Reads enough free orders for the larger of the main scenario and the biggest growth
        // size.
        readData(sizes.empty() ? stops : std::max(stops, *std::max_element(sizes.begin(), sizes.end())));
        context.main = scenario(stops, envInt("BENCH_ROUTES", 250), QStringLiteral("rotas.txt"));
        benchmark::RunSpecifiedBenchmarks();
        std::printf("\nRoadnet import of %d stops\n", context.main.stops());
        g_book.printSummary();
        // Growth runs after the summary and reuses the free orders already read.
        growth(sizes);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_returns: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    // The Database that adopted the connection is released before the connection itself is closed.
    context.database.reset();
    PQfinish(context.conn);
    return 0;
}
