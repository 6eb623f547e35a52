/*
 * Exercises the route import, processaRetorno. It reads the routes of a one-day window starting at
 * the stored 'obterRotas' pointer and fetches each route's items. Each route becomes a load for
 * the vehicle whose plate matches, and the route's orders are assigned to that load. Tests queue
 * the routes answer and per-route item answers, then read back the loads, returned rows, log lines
 * and pointer. A final success row moves the pointer; a rejected order, an unknown plate or a
 * dropped connection leave it in place.
 */
#include "monitoring/MonitoringFixture.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

// Plates arrive in a different form from the stored ones, so 'ABC-1234' must match 'ABC 1234'.
// Distances arrive in metres.
const char *const kTwoRoutes =
    R"({"success":true,"data":[)"
    R"({"id":"R1","veiculo":{"Placa":"ABC-1234"},"distanciaAjustadaemMetros":12345},)"
    R"({"id":"R2","veiculo":{"Placa":"XYZ9876"},"distanciaAjustadaemMetros":5000}]})";

class RavexRoutesTest : public MonitoringFixture {
protected:
    void SetUp() override
    {
        MonitoringFixture::SetUp();
        // Orders 101 to 104 are open; 105 gets situacao 'C', which the import rejects.
        for (int pedido : {101, 102, 103, 104})
            rows.pedido(pedido);
        rows.pedido(105, {{"situacao", "'C'"}});
        db.exec(QStringLiteral("insert into orvex_fro.equipamento (codigo_equipamento, numero_placa) values"
                               " (10, 'ABC 1234'), (11, 'XYZ9876')"));
        // The window starts at midnight on 14 March, so the routes request runs up to midnight on
        // the 15th.
        setPointer(QStringLiteral("obterRotas"), QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
    }

    void items(const std::string &route, const std::string &data)
    {
        // Wraps an item list in a success answer on the given route's items path.
        answer("/ravex/api/roteirizacao/rotas/" + route + "/itens", 200, R"({"success":true,"data":)" + data + "}");
    }
    QString pointer()
    {
        return db.scalar(QStringLiteral("select ponteiro_integracao from orvex_mat.integracao_recurso where nome_recurso = 'obterRotas'"));
    }
    // One entry per load, in load-number order: routing id, vehicle code, km_final, freight mode
    // and the load's orders. For example, R1 with 12345 metres reads R1:10:12.345:3:101,102.
    QString loads()
    {
        return db.scalar(QStringLiteral(
            "select string_agg(r.id_integracao_ravex || ':' || r.codigo_veiculo || ':' || r.km_final || ':'"
            " || r.codigo_modalidade_frete || ':' || (select string_agg(p.sequencial_pedido::text, ',' order by p.sequencial_pedido)"
            " from orvex_ven.pedido p where p.sequencial_romaneio = r.sequencial_romaneio), ' ' order by r.sequencial_romaneio)"
            " from orvex_ven.romaneio r"));
    }
};

TEST_F(RavexRoutesTest, AnEmptyAnswerIsLoggedAndMovesTheWindow)
{
    answer("/ravex/api/roteirizacao/rotas", 200, R"({"success":true,"data":[]})");
    commands()->processaRetorno();
    const auto requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target,
              "/ravex/api/roteirizacao/rotas?pDataInicial=2024-03-14T00:00:00.000Z&pDataFinal=2024-03-15T00:00:00.000Z");
    EXPECT_TRUE(log.lines.contains(LogLine{"Nenhuma Roteirização Disponível...", LogColor::Highlight}));
    EXPECT_EQ(logRows(), QStringList{"OBTERROTAS|Rotas finalizada e Concluído INCLUSÃO|Integração Concluida|0|"});
    // Even an empty answer writes the final row, which moves the pointer to 15/03/2024 10:30:00,
    // past the requested day.
    EXPECT_EQ(pointer(), "15/03/2024 10:30:00");
}

TEST_F(RavexRoutesTest, ANeverLoggedResourceEndsWithAConversionErrorAndSetsTheWindowToNow)
{
    // A null pointer fails before any request is made, yet the pointer is still moved.
    db.exec(QStringLiteral("update orvex_mat.integracao_recurso set ponteiro_integracao = null where nome_recurso = 'obterRotas'"));
    commands()->processaRetorno();
    EXPECT_TRUE(sandbox.requests().empty());
    EXPECT_EQ(log.lines.last().color, LogColor::Black);
    EXPECT_EQ(logRows(), QStringList{"OBTERROTAS|INCLUSÃO|ERRO DESCONHECIDO|1|0"});
    EXPECT_EQ(pointer(), "15/03/2024 10:30:00");
}

TEST_F(RavexRoutesTest, ARejectedOrderIsUndoneAloneAndEndsTheImportAfterItsRoute)
{
    answer("/ravex/api/roteirizacao/rotas", 200, kTwoRoutes);
    items("R1", R"([{"pedido":{"numero":101,"ordemCarregamento":4}},{"pedido":{"numero":102,"ordemCarregamento":null}}])");
    // The first order of the second route is rejected: its load must stay for the next one.
    items("R2", R"([{"pedido":{"numero":105,"ordemCarregamento":1}},{"pedido":{"numero":103,"ordemCarregamento":2}}])");
    commands()->processaRetorno();

    // R1 gets vehicle 10 through plate 'ABC-1234', and its 12345 metres become 12.345. R2 keeps
    // only order 103, since 105 was rejected.
    EXPECT_EQ(loads(), "R1:10:12.345:3:101,102 R2:11:5.000:3:103");
    EXPECT_EQ(db.scalar(QStringLiteral("select coalesce(sequencial_romaneio::text, '-') from orvex_ven.pedido where sequencial_pedido = 105")),
              "-");
    // Order 102 came without a loading order and is stored with 4, the value of the order before
    // it.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(sequencial_pedido || ':' || ordem_carregamento || ':' || placa, ' '"
                                       " order by id_retorno_roteirizador_pedido) from orvex_ven.retorno_roteirizador_pedido")),
              "101:4:ABC-1234 102:4:ABC-1234 103:2:XYZ9876");
    // One returned header per route, both with the same file name and situacao.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) || ' ' || min(nome_arquivo) || ' ' || min(situacao)"
                                       " from orvex_ven.retorno_roteirizador")),
              "2 Retorno Integração RAVEX F");
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{"Pedido cancelado"});
    EXPECT_EQ(log.texts(LogColor::Green), QStringList{"Roteirização id: R1 concluída..."});
    // One items row per order; the rejected order's row is the one that reads Pendente.
    EXPECT_EQ(logRows(), (QStringList{
        "OBTERITENSROTA|Atualização de Ítens Rotas Concluído INCLUSÃO|Integração Concluida|0|",
        "OBTERITENSROTA|Atualização de Ítens Rotas Concluído INCLUSÃO|Integração Concluida|0|",
        "OBTERITENSROTA|Atualização de Ítens Rotas Pendente INCLUSÃO|Integração Concluida|0|",
        "OBTERITENSROTA|Atualização de Ítens Rotas Concluído INCLUSÃO|Integração Concluida|0|",
    }));
    // No final row: the window stays.
    EXPECT_EQ(pointer(), "14/03/2024 00:00:00");
}

TEST_F(RavexRoutesTest, AnUnknownPlateCommitsItsInconsistencyAndStops)
{
    answer("/ravex/api/roteirizacao/rotas", 200,
           R"({"success":true,"data":[{"id":"R9","veiculo":{"Placa":"ZZZ0A00"},"distanciaAjustadaemMetros":1}]})");
    commands()->processaRetorno();
    // The inconsistency is committed with order 0 and a load number already drawn, even though no
    // load remains afterwards.
    EXPECT_EQ(db.scalar(QStringLiteral("select descricao_inconsistencia || ':' || placa || ':' || sequencial_pedido"
                                       " || ':' || (sequencial_romaneio > 0) from orvex_ven.retorno_roteirizador_inconsis")),
              "Veículo não cadastrado.:ZZZ0A00:0:true");
    const QStringList red = log.texts(LogColor::Red);
    ASSERT_EQ(red.size(), 2);
    EXPECT_EQ(red[0], "Atenção! Veículo não cadastrado, verifique no console de integração");
    EXPECT_TRUE(red[1].startsWith(QStringLiteral("Atenção! Falha na Atualização de Rotas - {\"success\":true")));
    EXPECT_EQ(loads(), "");
    // The key is the load number drawn for the route.
    const QStringList logged = logRows();
    ASSERT_EQ(logged.size(), 1);
    // Only the first four fields are compared, because the key is the drawn load number.
    EXPECT_EQ(logged[0].section(QLatin1Char('|'), 0, 3),
              QStringLiteral("OBTERROTAS|Atualização de Rotas Pendente INCLUSÃO|Integração Pendente (Cliente)|1"));
}

TEST_F(RavexRoutesTest, AConnectionDroppedMidRouteRollsBackThatRouteOnly)
{
    answer("/ravex/api/roteirizacao/rotas", 200, kTwoRoutes);
    items("R1", R"([{"pedido":{"numero":101,"ordemCarregamento":1}}])");
    // The connection for R2's items is dropped after R1 has been fully processed.
    sandbox.scriptNext({{"path", "/ravex/api/roteirizacao/rotas/R2/itens"}, {"drop", true}});
    commands()->processaRetorno();

    // R1's load and orders survive; only R2's work is rolled back.
    EXPECT_EQ(loads(), "R1:10:12.345:3:101");
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_ven.retorno_roteirizador")), "1");
    const QStringList red = log.texts(LogColor::Red);
    ASSERT_EQ(red.size(), 2);
    EXPECT_TRUE(red[0].startsWith(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ")));
    EXPECT_TRUE(red[1].startsWith(QStringLiteral("Atenção! Falha na Atualização de Rotas - ")));
    // Logged against the items resource: the window stays.
    EXPECT_EQ(logRows().last().section(QLatin1Char('|'), 0, 3),
              QStringLiteral("OBTERITENSROTA|Atualização de Rotas Pendente INCLUSÃO|ERRO DESCONHECIDO|1"));
    EXPECT_EQ(pointer(), "14/03/2024 00:00:00");
}

} // namespace
