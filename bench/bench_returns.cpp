// The Roadnet return import on the generated benchmark company: 5,000 stops on
// 250 routes through the importer (a dry run: the whole import, rolled back,
// so every round sees the same orders free) against the same statements sent
// bare through libpq in one transaction, rolled back too, in the same run.
//
// Environment: PGHOST/PGUSER/PGDATABASE (libpq); BENCH_COMPANY (1);
// BENCH_STOPS (5000); BENCH_ROUTES (250).

#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "returns/RouteFileImporter.h"
#include "RatioBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace rot;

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

int envInt(const char *name, int fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toInt();
}

struct Stop {
    QString placa;
    int ordem;
    qint64 pedido;
};

struct Context {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    int company = 1;
    std::vector<std::vector<Stop>> routes;
    QByteArray file;
    QString path;
    QTemporaryDir folder;
};

Context *g = nullptr;
bench::RatioBook g_book({{"roadnet import", "importer", "bare", 2.0}});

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

QByteArray scalar(const char *sql, std::initializer_list<QByteArray> params)
{
    PGresult *result = run(sql, params);
    const QByteArray value = PQntuples(result) > 0 ? QByteArray(PQgetvalue(result, 0, 0)) : QByteArray();
    PQclear(result);
    return value;
}

void exec(const char *sql, std::initializer_list<QByteArray> params = {})
{
    PQclear(run(sql, params));
}

// The importer's statements, in its order, bare.
void bareImport()
{
    const QByteArray company = QByteArray::number(g->company);
    exec("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = $1", {"1"});
    exec("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = $1", {"2"});
    exec("BEGIN");
    scalar("SELECT FRETE_PADRAO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1", {company});
    const QByteArray usuario = scalar("select orvex.usuario() from dual", {});
    const QByteArray agora = scalar("SELECT ORVEX.SYSDATE() FROM DUAL", {});
    const QByteArray id = scalar("SELECT nextval($1::regclass) FROM DUAL", {"ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR"});
    exec("INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO,"
         " NOME_ARQUIVO, SITUACAO) VALUES ($1, $2, $3, $4, 'F')", {id, company, agora, "rotas.txt"});
    for (const std::vector<Stop> &route : g->routes) {
        exec("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = $1", {"3"});
        const QByteArray load = scalar("SELECT nextval($1::regclass) FROM DUAL", {"ORVEX_VEN.SQ_ROMANEIO"});
        const QByteArray placa = route.front().placa.toUtf8();
        const QByteArray vehicle = scalar(
            "SELECT E.CODIGO_EQUIPAMENTO FROM ORVEX_FRO.EQUIPAMENTO E LEFT JOIN ORVEX_FIS.BEM B ON E.ID_BEM = B.ID_BEM"
            " LEFT JOIN ORVEX_FRO.MODELO M ON E.CODIGO_MODELO = M.CODIGO_MODELO"
            " WHERE REPLACE(TRIM(E.NUMERO_PLACA), '-', ' ') = REPLACE(TRIM($1), '-', ' ') AND E.ATIVO_INATIVO = 'A'",
            {placa});
        exec("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_RETORNO_ROTEIRIZADOR,"
             " EXPORTACAO, EXPEDIDO, VALOR_FRETE, POSSUI_ROMANEIO_TRANSBORDO, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO,"
             " IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA,"
             " DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, LIBERADO, TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE,"
             " CODIGO_MODALIDADE_FRETE, DATA, DATA_SAIDA, KM_FINAL, USUARIO_VISTO, CODIGO_VEICULO, VALOR_PEDAGIO)"
             " VALUES ($1, $2, $3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'PR', 'L', 'E', $4,"
             " ORVEX.SYSDATE(), ORVEX.SYSDATE(), $5, $6, $7, 0)",
             {load, company, id, "0", "10", usuario, vehicle});
        for (const Stop &stop : route) {
            const QByteArray pedido = QByteArray::number(stop.pedido);
            scalar("SELECT 1 FROM ORVEX_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = $1 AND P.CODIGO_EMPRESA = $2"
                   " FOR UPDATE OF P", {pedido, company});
            scalar("SELECT R.SEQUENCIAL_ROMANEIO FROM ORVEX_VEN.ROMANEIO R JOIN ORVEX_VEN.PEDIDO P"
                   " ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                   " WHERE P.SEQUENCIAL_PEDIDO = $1 AND P.CODIGO_EMPRESA = $2", {pedido, company});
            scalar("SELECT 1 FROM ORVEX_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = $1 AND P.CODIGO_EMPRESA = $2"
                   " AND P.SITUACAO IN ('C', 'R')", {pedido, company});
            const QByteArray detail = scalar("SELECT nextval($1::regclass) FROM DUAL",
                                             {"ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"});
            exec("INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO,"
                 " ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)"
                 " VALUES ($1, $2, $3, $4, $5, $6)",
                 {detail, id, company, stop.placa.toUtf8(), QByteArray::number(stop.ordem), pedido});
            exec("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( $1 , $2 )", {"3", pedido});
            exec("UPDATE ORVEX_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = $1, USUARIO_INCLUSAO_ROMANEIO = $2,"
                 " DATA_INCLUSAO_ROMANEIO = $3, ORDEM_CARREGAMENTO = $4 WHERE SEQUENCIAL_PEDIDO = $5",
                 {load, usuario, agora, QByteArray::number(stop.ordem), pedido});
        }
    }
    exec("UPDATE ORVEX_VEN.RETORNO_ROTEIRIZADOR SET ARQUIVO = decode($1, 'hex') WHERE ID_RETORNO_ROTEIRIZADOR = $2",
         {g->file.toHex(), id});
    exec("DO $$ DECLARE r record; BEGIN FOR r IN SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 2 LOOP"
         " CALL orvex_ven.pkg_romaneio_ajusta_sequencia_pedidos(r.numero); END LOOP; END $$");
    exec("ROLLBACK");
}

template <typename Work>
void measure(benchmark::State &state, const std::string &name, Work &&work)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        g_book.record(name, seconds);
    }
    state.counters["stops"] = double(g->routes.size() * g->routes.front().size());
}

void BM_Bare(benchmark::State &state)
{
    measure(state, "bare", [] { bareImport(); });
}

void BM_Importer(benchmark::State &state)
{
    Quiet quiet;
    measure(state, "importer", [&quiet] {
        returns::RouteFileImporter importer(*g->database, quiet, quiet);
        importer.setDryRun(true);
        const double result = importer.processaRetorno(returns::Roteirizador::Roadnet, g->path, g->company);
        if (result <= 0)
            throw std::runtime_error(("import did not go through: " + quiet.last).toStdString());
    });
    g_book.report(state, "importer");
}

BENCHMARK(BM_Bare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Importer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 5,000 free orders of the company on 250 routes of 20 stops, each on an active vehicle.
void prepare()
{
    const int stops = envInt("BENCH_STOPS", 5000);
    const int routes = envInt("BENCH_ROUTES", 250);
    g->company = envInt("BENCH_COMPANY", 1);
    PGresult *orders = run("SELECT sequencial_pedido FROM orvex_ven.pedido WHERE codigo_empresa = $1"
                           " AND sequencial_romaneio IS NULL AND COALESCE(situacao, 'L') NOT IN ('C', 'R')"
                           " ORDER BY sequencial_pedido LIMIT $2",
                           {QByteArray::number(g->company), QByteArray::number(stops)});
    PGresult *plates = run("SELECT numero_placa FROM orvex_fro.equipamento WHERE ativo_inativo = 'A'"
                           " AND numero_placa IS NOT NULL ORDER BY codigo_equipamento", {});
    if (PQntuples(orders) < stops || PQntuples(plates) == 0)
        throw std::runtime_error("the generated company has too few free orders or no vehicles");
    const int perRoute = stops / routes;
    QByteArray file = "PLACA;KM;SEQUENCIA;DATA;PEDIDO;ROTA;TEMPO;PESO;\r\n";
    g->routes.resize(size_t(routes));
    for (int r = 0; r < routes; ++r) {
        const QString placa = QString::fromUtf8(PQgetvalue(plates, r % PQntuples(plates), 0));
        for (int s = 0; s < perRoute; ++s) {
            const qint64 pedido = QByteArray(PQgetvalue(orders, r * perRoute + s, 0)).toLongLong();
            g->routes[size_t(r)].push_back({placa, s + 1, pedido});
            file += QStringLiteral("%1;10;%2;2024-03-15;%3;%4;15;120,5;\r\n").arg(placa).arg(s + 1).arg(pedido).arg(r + 1).toUtf8();
        }
    }
    PQclear(orders);
    PQclear(plates);
    g->file = file;
    g->path = QDir(g->folder.path()).filePath(QStringLiteral("rotas.txt"));
    QFile out(g->path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        throw std::runtime_error("cannot write the return file");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Context context;
    g = &context;
    context.conn = PQconnectdb("");
    if (PQstatus(context.conn) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_returns: %s\n", PQerrorMessage(context.conn));
        return 1;
    }
    context.database = std::make_unique<db::Database>();
    context.database->adopt(context.conn);
    try {
        prepare();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_returns: %s\n", error.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nRoadnet import of %zu stops\n", context.routes.size() * context.routes.front().size());
    g_book.printSummary();
    benchmark::Shutdown();
    context.database.reset();
    PQfinish(context.conn);
    return 0;
}
