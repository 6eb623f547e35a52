// Sends to the trip-monitoring platform from two workstations at once, as runs
// of the program: while one run's call is held back by the platform, a second
// run gives up its wait for the claim and says so, and a third waits, reads
// what the first wrote back and sends nothing again. The platform receives
// each thing once.
#include "cli/TripProgram.h"

#include <QElapsedTimer>
#include <QThread>

namespace rot::test {
namespace {

struct Overlap {
    ProgramOutcome first;   // the run the platform held back
    ProgramOutcome refused; // gave up waiting for the claim
    ProgramOutcome late;    // waited for it
};

// Runs arguments three times over one another: the second and third start once
// the platform has received the first run's call to heldPath, answered late.
Overlap overlappingRuns(const SandboxServer &sandbox, const QString &conninfo, const QStringList &arguments,
                        const QString &heldPath)
{
    Overlap runs;
    const auto first = startProgram(arguments, conninfo);
    QElapsedTimer waited;
    waited.start();
    const auto received = [&] {
        for (const RecordedRequest &r : sandbox.requests())
            if (r.path == heldPath)
                return true;
        return false;
    };
    while (!received() && waited.elapsed() < 20000)
        QThread::msleep(20);
    EXPECT_TRUE(received()) << heldPath.toStdString();

    const auto late = startProgram(arguments, conninfo);
    QProcessEnvironment impatient = QProcessEnvironment::systemEnvironment();
    impatient.insert(QStringLiteral("ROTEIRIZACAO_CLAIM_WAIT_MS"), QStringLiteral("100"));
    runs.refused = runProgram(arguments, conninfo, impatient);
    runs.first = finishProgram(*first);
    runs.late = finishProgram(*late);
    return runs;
}

int posts(const SandboxServer &sandbox, const QString &path)
{
    int count = 0;
    for (const RecordedRequest &r : sandbox.requests())
        count += r.method == QLatin1String("POST") && r.path == path;
    return count;
}

// The platform's answer to path, held back long enough for the other runs to start.
nlohmann::json heldAnswer(const std::string &path, const std::string &body)
{
    return {{"path", path}, {"status", 200}, {"body", body}, {"content_type", "application/json"}, {"delay_ms", 2500}};
}

class ConcurrentSends : public MonitoringFixture {
protected:
    void SetUp() override
    {
        MonitoringFixture::SetUp();
        db.exec(QStringLiteral("ALTER DATABASE \"%1\" SET orvex.sysdate_fixa = '2024-03-15 14:20:00';"
                               "insert into orvex.usuario_empresa values (session_user, 1)")
                    .arg(db.name()));
        serveRavex(sandbox, kPassword);
    }
};

TEST_F(ConcurrentSends, AnOrderGoesOnce)
{
    db.exec(QStringLiteral("update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"
                           "update orvex_fin.cliente set id_integracao_ravex = 'C';"
                           "update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto"));
    rows.pedido(101);
    rows.item(101, {{"quantidade", "3"}, {"valor_unitario", "12.5"}});
    sandbox.scriptNext(heldAnswer("/ravex/api/pedido", R"({"success":true,"data":41})"));
    answer("/ravex/api/pedido/41/item", 200, R"({"success":true,"data":51})");

    const Overlap runs = overlappingRuns(
        sandbox, db.conninfo(),
        {"export", "--company", "1", "--from", "01/03/2024", "--to", "31/03/2024", "--orders", "101"}, "/ravex/api/pedido");

    EXPECT_EQ(runs.first.exitCode, 0) << runs.first.err.toStdString();
    EXPECT_EQ(runs.refused.exitCode, 1);
    EXPECT_TRUE(runs.refused.err.contains(QStringLiteral("O pedido 101 está sendo enviado por outra estação.")))
        << runs.refused.err.toStdString();
    EXPECT_TRUE(runs.refused.out.isEmpty()) << runs.refused.out.toStdString();
    EXPECT_EQ(runs.late.exitCode, 0) << runs.late.err.toStdString();
    EXPECT_EQ(runs.late.out, QStringLiteral("101\t41\n"));
    EXPECT_EQ(posts(sandbox, QStringLiteral("/ravex/api/pedido")), 1);
    EXPECT_EQ(posts(sandbox, QStringLiteral("/ravex/api/pedido/41/item")), 1);
}

TEST_F(ConcurrentSends, AVehicleGoesOnce)
{
    insertTrucks(db);
    sandbox.scriptNext(heldAnswer("/ravex/api/veiculo", R"({"success":true,"data":"V-2"})"));

    const Overlap runs = overlappingRuns(sandbox, db.conninfo(),
                                         {"initial-load", "vehicles", "--company", "1", "--vehicles", "2"},
                                         "/ravex/api/veiculo");

    EXPECT_EQ(runs.first.exitCode, 0) << runs.first.err.toStdString();
    EXPECT_EQ(runs.refused.exitCode, 1);
    EXPECT_TRUE(runs.refused.err.contains(QStringLiteral("O veículo 2 está sendo enviado por outra estação.")))
        << runs.refused.err.toStdString();
    EXPECT_EQ(runs.late.exitCode, 0) << runs.late.err.toStdString();
    EXPECT_EQ(posts(sandbox, QStringLiteral("/ravex/api/tipo-veiculo")), 1);
    EXPECT_EQ(posts(sandbox, QStringLiteral("/ravex/api/veiculo")), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_fro.equipamento where codigo_equipamento = 2")),
              QStringLiteral("V-2"));
}

class ConcurrentTripSends : public TripProgramFixture {};

TEST_F(ConcurrentTripSends, ALoadGoesOnce)
{
    // The release of the trip, its last call, is the one held back.
    nlohmann::json held = heldAnswer("/pathfind/rota/RT-1/liberacao", "{}");
    held["status"] = 202;
    sandbox.scriptNext(held);

    const Overlap runs = overlappingRuns(sandbox, db.conninfo(), {"trip", "send", "--company", "1", "--load", "900"},
                                         "/pathfind/rota/RT-1/liberacao");

    EXPECT_EQ(runs.first.exitCode, 0) << runs.first.err.toStdString();
    EXPECT_EQ(runs.refused.exitCode, 1);
    EXPECT_TRUE(runs.refused.err.contains(QStringLiteral("A carga 900 está sendo enviada por outra estação.")))
        << runs.refused.err.toStdString();
    // Once the first run is done, the load is on its way: the waiting run reads so and sends nothing.
    EXPECT_EQ(runs.late.exitCode, 1);
    EXPECT_TRUE(runs.late.err.contains(QStringLiteral("Viagem em Liberação, utilize a opção Resolve")))
        << runs.late.err.toStdString();
    EXPECT_EQ(posts(sandbox, QStringLiteral("/pathfind/carregamento")), 1);
    EXPECT_EQ(posts(sandbox, QStringLiteral("/pathfind/rota/RT-1/liberacao")), 1);
    EXPECT_EQ(status(), 2);
}

} // namespace
} // namespace rot::test
