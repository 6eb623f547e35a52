// The trip-monitoring company's vehicle load and route import run as a scheduler
// runs them: the platform's log lines on standard error, a red line failing the run.
#include "monitoring/MonitoringFixture.h"

#include "cli/ProgramRun.h"

namespace rot::test {
namespace {

class MonitoringCommandLineTest : public MonitoringFixture {
protected:
    void SetUp() override
    {
        MonitoringFixture::SetUp();
        // Links the session's database user to company 1, which every run names with --company 1.
        db.exec(QStringLiteral("insert into orvex.usuario_empresa values (session_user, 1)"));
        insertTrucks(db);
        // The sandbox answers as the platform with kPassword, which is why the test checks that
        // this password never reaches standard error.
        serveRavex(sandbox, kPassword);
    }

    ProgramOutcome run(const QStringList &arguments)
    {
        // Each run gets "--company 1" added after the command's own arguments, and runProgram then
        // adds "--conninfo" with the test database, so a test names only the command.
        return runProgram(arguments + QStringList{QStringLiteral("--company"), QStringLiteral("1")}, db.conninfo());
    }

    QString vehicleIds()
    {
        // Gives one "code:id" entry per equipment, ordered by code, with '-' where it has no
        // platform id. For example, "1:-,2:R9" means only vehicle 2 was sent.
        return db.scalar(QStringLiteral("select string_agg(codigo_equipamento || ':' || coalesce(id_integracao_ravex, '-'),"
                                        " ',' order by codigo_equipamento) from orvex_fro.equipamento"));
    }
};

TEST_F(MonitoringCommandLineTest, TickedVehiclesGoToThePlatformWithTheirLog)
{
    // Only vehicle 2 is ticked, so vehicle 1 must keep its '-'.
    const ProgramOutcome sent = run({QStringLiteral("initial-load"), QStringLiteral("vehicles"), QStringLiteral("--vehicles"),
                              QStringLiteral("2")});
    EXPECT_EQ(sent.exitCode, 0) << sent.out.toStdString() << sent.err.toStdString();
    EXPECT_TRUE(vehicleIds().startsWith(QStringLiteral("1:-,2:"))) << vehicleIds().toStdString();
    // The list's last entry must carry a platform id.
    EXPECT_FALSE(vehicleIds().endsWith(QStringLiteral(":-")));
    // The platform's log goes only to standard error; standard output stays empty.
    EXPECT_TRUE(sent.out.isEmpty()) << sent.out.toStdString();
    EXPECT_FALSE(sent.err.isEmpty());
    // The password served to the sandbox must not appear in the log.
    EXPECT_FALSE(sent.err.contains(kPassword));

    // The platform refusing the vehicle is a red line: the run did not finish.
    answer("/ravex/api/veiculo", 500, R"({"success":false,"message":"placa recusada"})");
    // Vehicle 1 is sent against the 500 queued just above, so the run ends with 1 instead of 0.
    const ProgramOutcome refused = run({QStringLiteral("initial-load"), QStringLiteral("vehicles"), QStringLiteral("--vehicles"),
                                 QStringLiteral("1")});
    EXPECT_EQ(refused.exitCode, 1) << refused.out.toStdString();
    // The refused vehicle keeps '-': a failed send writes no id back.
    EXPECT_TRUE(vehicleIds().startsWith(QStringLiteral("1:-,"))) << vehicleIds().toStdString();
}

TEST_F(MonitoringCommandLineTest, ImportTakesThePlatformsRoutes)
{
    rows.pedido(101);
    // Points the "obterRotas" pointer to a day ago, so the platform's route falls after it.
    setPointer(QStringLiteral("obterRotas"), QDateTime::currentDateTime().addDays(-1));
    // Serves the platform again, now with route R7 holding order 101, after the order exists.
    serveRavex(sandbox, kPassword, routeR7WithOrder101());
    const ProgramOutcome imported = run({QStringLiteral("import")});
    EXPECT_EQ(imported.exitCode, 0) << imported.out.toStdString() << imported.err.toStdString();
    // The import links order 101 to a romaneio whose platform id is R7.
    EXPECT_EQ(db.scalar(QStringLiteral("select r.id_integracao_ravex || ':' || p.sequencial_pedido from orvex_ven.romaneio r"
                                       " join orvex_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio")),
              QStringLiteral("R7:101"));

    const ProgramOutcome withFile = run({QStringLiteral("import"), QStringLiteral("rotas.txt")});
    // The import takes no file. The extra argument is refused with 2, which is apart from the 1 of
    // a run that failed.
    EXPECT_EQ(withFile.exitCode, 2);
}

// Export on the trip-monitoring layout: the ticked orders go to the platform as
// "Envia Pedidos" sends them, one line per order sent, never a file.
TEST_F(MonitoringCommandLineTest, ExportSendsTheTickedOrdersThroughThePlatform)
{
    // Client types and clients get a platform id, since an order's body refers to them by it.
    db.exec(QStringLiteral("update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"
                           "update orvex_fin.cliente set id_integracao_ravex = 'C';"));
    rows.produto(2);
    // Products get ids built from their number, so product 1 becomes 'P1' and product 2 becomes
    // 'P2'; the item bodies below carry these.
    db.exec(QStringLiteral("update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto"));
    for (int pedido : {101, 102, 103})
        rows.pedido(pedido);
    rows.item(101, {{"quantidade", "3"}, {"valor_unitario", "12.5"}});
    rows.item(101, {{"sequencial_produto", "2"}, {"quantidade", "2"}, {"valor_unitario", "7.25"}});
    rows.item(102, {{"quantidade", "1"}, {"valor_unitario", "4"}});
    rows.item(103, {{"quantidade", "5"}, {"valor_unitario", "1"}});
    // Answers are queued per path in the order calls will come. Order 101 gets 41, and its two
    // items get 51 and 52. Order 102 gets 42, and its item is refused by "success":false even with
    // status 200.
    answer("/ravex/api/pedido", 200, R"({"success":true,"data":41})");
    answer("/ravex/api/pedido/41/item", 200, R"({"success":true,"data":51})");
    answer("/ravex/api/pedido/41/item", 200, R"({"success":true,"data":52})");
    answer("/ravex/api/pedido", 200, R"({"success":true,"data":42})");
    answer("/ravex/api/pedido/42/item", 200, R"({"success":false,"data":"produto inexistente"})");

    const ProgramOutcome outcome = run({QStringLiteral("export"), QStringLiteral("--from"), QStringLiteral("01/03/2024"),
                                        QStringLiteral("--to"), QStringLiteral("31/03/2024"), QStringLiteral("--orders"),
                                        QStringLiteral("101,102")});
    // 102's item was refused: the run did not finish.
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err.toStdString();
    // Standard output has one "order<TAB>platform id" line per order fully sent: 101 only, since
    // 102's item failed.
    EXPECT_EQ(outcome.out, QStringLiteral("101\t41\n"));
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("Pedido integrado com sucesso..."))) << outcome.err.toStdString();
    QStringList calls;
    for (const RecordedRequest &r : sandbox.requests())
        if (r.path.startsWith(QLatin1String("/ravex/api/")))
            calls << r.method + QLatin1Char(' ') + r.target + QLatin1Char(' ') + QString::fromUtf8(r.body);
    // Five calls: order 101 and its two items, then order 102 and its one item; nothing for 103.
    ASSERT_EQ(calls.size(), 5) << calls.join(u'\n').toStdString();
    EXPECT_TRUE(calls[0].startsWith(QLatin1String(R"(POST /ravex/api/pedido {"numero":"101",)"))) << calls[0].toStdString();
    // Quantity and unit value go as strings, and the product goes by its platform id, 'P1'.
    EXPECT_EQ(calls[1], QLatin1String(R"(POST /ravex/api/pedido/41/item {"quantidade":"3","valorUnitario":"12.5","produtoId":"P1"})"));
    EXPECT_EQ(calls[2], QLatin1String(R"(POST /ravex/api/pedido/41/item {"quantidade":"2","valorUnitario":"7.25","produtoId":"P2"})"));
    EXPECT_TRUE(calls[3].startsWith(QLatin1String(R"(POST /ravex/api/pedido {"numero":"102",)"))) << calls[3].toStdString();
    EXPECT_EQ(calls[4], QLatin1String(R"(POST /ravex/api/pedido/42/item {"quantidade":"1","valorUnitario":"4","produtoId":"P1"})"));
    // The ids the platform gave are written back; only the integrated order has its status row.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(p.sequencial_pedido || ':' || coalesce(p.id_integracao_ravex, '-') || ':'"
                                       " || coalesce(i.id_integracao_ravex, '-'), ',' order by i.sequencial_item_pedido)"
                                       " from orvex_ven.pedido p join orvex_ven.item_pedido i using (sequencial_pedido)")),
              QStringLiteral("101:41:51,101:41:52,102:42:-,103:-:-"));
    // Four columns joined per status row; only order 101 has a row, none for 102 or 103.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(sequencial_pedido || situacao_pedido || situacao_integracao"
                                       " || nome_arquivo, ',') from orvex_ven.pedido_integracao")),
              QStringLiteral("101FEAPI"));
}

} // namespace
} // namespace rot::test
