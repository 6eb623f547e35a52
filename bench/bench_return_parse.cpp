// The reading of a Roadnet return file of 40,000 stops into routes, before any
// database work, against a plain split on ';' of the same file's lines read the
// same way (line by line, Latin-1), both in turn within each iteration so a
// slow spell of the machine falls on both.
//
// Environment: BENCH_PARSE_LINES (40000).

#include "RatioBook.h"
#include "returns/ReturnFile.h"
#include "routing/RoutingSystems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

using namespace rot;

// Writes a synthetic return file into a temporary folder once, in main, and then times two
// readings of it back to back in each benchmark iteration. The plain split and the full Roadnet
// parse both read the globals g_path and g_lines, which main sets before any benchmark runs. Both
// times go into g_book, and only the parse time becomes the iteration time that Google Benchmark
// reports.
bench::RatioBook g_book({{"roadnet parse", "parse", "split", 3.0, "ratio", bench::Judged::EveryRound}});
QString g_path;
int g_lines = 0;

// Header, then routes of 200 stops on 40 plates, as the routing system writes them.
void writeFile(const QString &path, int lines)
{
    QByteArray file = "PLACA;KM;SEQUENCIA;DATA;PEDIDO;ROTA;TEMPO;PESO;\r\n";
    for (int i = 0; i < lines; ++i) {
        // Each block of 200 lines is one route, with its sequence restarting at 1. For example, i
        // = 199 is stop 200 of route 1 and i = 200 is stop 1 of route 2. The plate is 1000 + route
        // % 40, so route 40 gets ABC-1000 and route 41 gets ABC-1001. Order numbers 500000 + i
        // never repeat.
        const int route = i / 200 + 1;
        file += QStringLiteral("ABC-%1;%2,5;%3;2024-03-15;%4;%5;15;120,75;\r\n")
                    .arg(1000 + route % 40)
                    .arg(10 + route)
                    .arg(i % 200 + 1)
                    .arg(500000 + i)
                    .arg(route)
                    .toLatin1();
    }
    QFile out(path);
    // A short write counts as a failure, just like a failed open.
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        throw std::runtime_error("cannot write the return file");
}

void splitLines()
{
    QFile file(g_path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open the return file");
    qsizetype fields = 0;
    while (!file.atEnd()) {
        // readLine keeps the CRLF, and trimmed strips it. Because every line ends in ';', the
        // default split keeps the trailing empty part, so each line counts 9 fields.
        const QByteArray line = file.readLine();
        fields += QString::fromLatin1(line.trimmed()).split(QLatin1Char(';')).size();
    }
    // Keeps the field count live so the compiler cannot drop the loop.
    benchmark::DoNotOptimize(fields);
}

void parseFile()
{
    returns::ReturnFileReader reader(g_path);
    reader.readAll();
    const auto parser = routing::returnParser(returns::Roteirizador::Roadnet);
    // Routes come out of the stream in parts, and stops are summed across every part until
    // nextPart reports there are none left.
    returns::ReturnStream routes(reader, *parser, 10000);
    std::vector<returns::Rota> part;
    qsizetype stops = 0;
    while (routes.nextPart(part)) {
        for (const returns::Rota &route : part)
            stops += qsizetype(route.paradas.size());
    }
    // The header is not a stop, so a correct parse yields exactly g_lines stops. The check runs
    // inside the timed span.
    if (stops != g_lines)
        throw std::runtime_error("the parse lost stops");
}

// Returns the wall time of one call in seconds, measured on the monotonic clock.
double timed(void (*work)())
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RoadnetParse(benchmark::State &state)
{
    g_book.startRound("split");
    g_book.startRound("parse");
    for (auto _ : state) {
        // Split always runs first and parse second in the same iteration, so both see the same
        // page cache and machine state.
        const double split = timed(splitLines);
        const double parse = timed(parseFile);
        g_book.record("split", split);
        g_book.record("parse", parse);
        // Only the parse time drives the reported time; the split time reaches only the book.
        state.SetIterationTime(parse);
    }
    state.counters["lines"] = g_lines;
    g_book.report(state, "parse");
}

// The body runs once per repetition, so each of the 3 repetitions starts a new round of 5
// iterations.
BENCHMARK(BM_RoadnetParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray lines = qgetenv("BENCH_PARSE_LINES");
    // A value that is not a number gives 0, which leaves a file with only the header and a parse
    // that must find 0 stops.
    g_lines = lines.isEmpty() ? 40000 : lines.toInt();
    // The folder and the file in it last until main returns, after all the runs.
    QTemporaryDir folder;
    g_path = QDir(folder.path()).filePath(QStringLiteral("rotas.txt"));
    try {
        writeFile(g_path, g_lines);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_return_parse: %s\n", error.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nRoadnet return file of %d stops read into routes\n", g_lines);
    g_book.printSummary();
    benchmark::Shutdown();
    return 0;
}
