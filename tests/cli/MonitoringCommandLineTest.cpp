// The trip-monitoring company's vehicle load and route import run as a scheduler
// runs them: the platform's log lines on standard output, a red line failing the run.
#include "monitoring/MonitoringFixture.h"

#include "cli/ProgramRun.h"

namespace rot::test {
namespace {

class MonitoringCommandLineTest : public MonitoringFixture {
protected:
    void SetUp() override
    {
        MonitoringFixture::SetUp();
        db.exec(QStringLiteral("insert into orvex.usuario_empresa values (session_user, 1)"));
        insertTrucks(db);
        serveRavex(sandbox, kPassword);
    }

    ProgramOutcome run(const QStringList &arguments)
    {
        return runProgram(arguments + QStringList{QStringLiteral("--company"), QStringLiteral("1")}, db.conninfo());
    }

    QString vehicleIds()
    {
        return db.scalar(QStringLiteral("select string_agg(codigo_equipamento || ':' || coalesce(id_integracao_ravex, '-'),"
                                        " ',' order by codigo_equipamento) from orvex_fro.equipamento"));
    }
};

TEST_F(MonitoringCommandLineTest, TickedVehiclesGoToThePlatformWithTheirLog)
{
    const ProgramOutcome sent = run({QStringLiteral("initial-load"), QStringLiteral("vehicles"), QStringLiteral("--vehicles"),
                              QStringLiteral("2")});
    EXPECT_EQ(sent.exitCode, 0) << sent.out.toStdString() << sent.err.toStdString();
    EXPECT_TRUE(vehicleIds().startsWith(QStringLiteral("1:-,2:"))) << vehicleIds().toStdString();
    EXPECT_FALSE(vehicleIds().endsWith(QStringLiteral(":-")));
    EXPECT_FALSE(sent.out.isEmpty());
    EXPECT_FALSE(sent.out.contains(kPassword));

    // The platform refusing the vehicle is a red line: the run did not finish.
    answer("/ravex/api/veiculo", 500, R"({"success":false,"message":"placa recusada"})");
    const ProgramOutcome refused = run({QStringLiteral("initial-load"), QStringLiteral("vehicles"), QStringLiteral("--vehicles"),
                                 QStringLiteral("1")});
    EXPECT_EQ(refused.exitCode, 1) << refused.out.toStdString();
    EXPECT_TRUE(vehicleIds().startsWith(QStringLiteral("1:-,"))) << vehicleIds().toStdString();
}

TEST_F(MonitoringCommandLineTest, ImportTakesThePlatformsRoutes)
{
    rows.pedido(101);
    setPointer(QStringLiteral("obterRotas"), QDateTime::currentDateTime().addDays(-1));
    serveRavex(sandbox, kPassword, routeR7WithOrder101());
    const ProgramOutcome imported = run({QStringLiteral("import")});
    EXPECT_EQ(imported.exitCode, 0) << imported.out.toStdString() << imported.err.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("select r.id_integracao_ravex || ':' || p.sequencial_pedido from orvex_ven.romaneio r"
                                       " join orvex_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio")),
              QStringLiteral("R7:101"));

    const ProgramOutcome withFile = run({QStringLiteral("import"), QStringLiteral("rotas.txt")});
    EXPECT_EQ(withFile.exitCode, 2);
}

} // namespace
} // namespace rot::test
