/*
 * Drives a load through the trip release commands against a sandboxed path-finding platform and
 * checks the HTTP calls, the load status, the coloured log lines and the integration log rows.
 * Envia confirms the loading and requests the release. Resolve then checks the release, or asks
 * for it again. Cancela reverts it. The last test covers the states and data from which each
 * command refuses before sending any request.
 */
#include "monitoring/TripFixture.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

class PathFindTripsTest : public TripFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the provider is applied to the already configured load.
        TripFixture::SetUp();
        provider("P");
    }
};

// 0 -> 2 in one "Envia" (loading confirmed, release requested), "Resolve" 2 -> 3,
// "Cancela" 3 -> 0.
TEST_F(PathFindTripsTest, EnviaResolveAndCancelaMoveTheLoadStatus)
{
    commands()->envia(kLoad);
    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    EXPECT_EQ(calls(), (QStringList{R"(POST /pathfind/login {"operationCode":"OPX","userCode":"pf-user","uuid":"pf-uuid"})",
                                    R"(POST /pathfind/carregamento [{"idRoute":"RT-1","pois":["POI-A","POI-B"]}])",
                                    "POST /pathfind/rota/RT-1/liberacao {}"}));
    // No request carries this header, which the check requires to be empty on each recorded
    // request.
    for (const RecordedRequest &r : sandbox.requests())
        EXPECT_TRUE(r.header("X-App-Trafegus").isEmpty());
    EXPECT_EQ(status(), 2);
    EXPECT_EQ(log.lines, (QList<LogLine>{
        {"Integração Monitoramento de Viagens..", LogColor::Black},
        {"Enviando Carregamento dos Pedidos", LogColor::Black},
        {"Carregamento de Pedidos confirmado", LogColor::Green},
        {"Enviando Liberação de Viagem", LogColor::Black},
        {"Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de "
         "monitoramento", LogColor::Highlight}}));

    // Cleared between commands, because each new command object logs into the same shared
    // RecordingLog.
    log.lines.clear();
    commands()->resolve(kLoad);
    EXPECT_EQ(status(), 3);
    EXPECT_EQ(calls(false).last(), "GET /pathfind/rota/RT-1/liberacao");
    EXPECT_EQ(log.texts(LogColor::Green), QStringList{"Processo de Liberação de Viagem Concluído"});

    log.lines.clear();
    commands()->cancela(kLoad);
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(calls(false).last(), "POST /pathfind/rota/RT-1/reverter");
    EXPECT_EQ(log.texts(LogColor::Green), QStringList{"Liberação de Viagem Cancelada"});

    // The first row is skipped; the remaining four are one per step, all concluded with resolve
    // flag 0 and key 900.
    EXPECT_EQ(logRows().mid(1), (QStringList{
        "CONFIRMARCARREGAMENTO|Confirmação de Careregamento Concluído INCLUSÃO|Integração Concluida|0|900",
        "CONSULTARLIBERACAOVIAGEM|Liberação de Viagem Concluído INCLUSÃO|Integração Concluida|0|900",
        "CONSULTALIBERACAOVIAGEM|Processo de Liberação de Viagem Concluído INCLUSÃO|Integração Concluida|0|900",
        "REVERTERLIBERACAOVIAGEM|Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO|Integração Concluida|0|900"}));
}

// The release answered 200 instead of 202 is a failure: the load stays at 1
// (loading confirmed); "Resolve" at 1 asks for the release again.
TEST_F(PathFindTripsTest, LiberarViagemAnswered200IsAFailure)
{
    // Overrides the default answer for the release path only, so login and loading still succeed
    // and the load ends at 1.
    sandbox.scriptNext({{"path", "/pathfind/rota/RT-1/liberacao"}, {"status", 200}, {"body", R"({"status":"PENDING"})"},
                        {"content_type", "application/json"}});
    commands()->envia(kLoad);
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{R"(Atenção! Falha na Liberação da Viagem - {"status":"PENDING"})"});
    EXPECT_EQ(logRows().last(),
              // A failure needs attention, whatever status the platform answered.
              QStringLiteral("CONSULTARLIBERACAOVIAGEM|Liberação de Viagem Pendente INCLUSÃO|Integração Pendente (Cliente)|1|900"));
    // The release request has no body, so the stored payload is only the URL behind the "Apenas
    // url: " prefix.
    EXPECT_EQ(db.scalar(QStringLiteral("select json_envio from orvex_mat.integracao_log order by id_integracao_log desc limit 1")),
              "Apenas url: " + sandbox.baseUrl() + "/pathfind/rota/RT-1/liberacao");

    log.lines.clear();
    commands()->resolve(kLoad);
    EXPECT_EQ(status(), 2);
    // Starting from status 1, Resolve repeats the release POST and reaches status 2.
    EXPECT_EQ(calls(false).last(), "POST /pathfind/rota/RT-1/liberacao");
}

// The release still pending on the platform leaves the load at 2.
TEST_F(PathFindTripsTest, ResolveOnAPendingReleaseKeepsTheStatus)
{
    setStatus(2);
    // The platform is reconfigured with one pending poll before the release answer is scripted.
    sandbox.configure("pathfind", {{"operation", "OPX"}, {"user", "pf-user"}, {"uuid", "pf-uuid"}, {"pending_polls", 1},
                                   {"routes", {{"RT-1", {"POI-A", "POI-B"}}}}});
    sandbox.scriptNext({{"path", "/pathfind/rota/RT-1/liberacao"}, {"status", 200}, {"body", R"({"status":"PENDING"})"},
                        {"content_type", "application/json"}});
    commands()->resolve(kLoad);
    EXPECT_EQ(status(), 2);
    EXPECT_TRUE(log.lines.contains(LogLine{"Processo de Liberação Viagem pendente no Pathfind", LogColor::Highlight}));
}

TEST_F(PathFindTripsTest, TheValidationRefusesByStatusAndPoi)
{
    setStatus(2);
    commands()->envia(kLoad);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{"Viagem em Liberação, utilize a opção Resolve"});

    log.lines.clear();
    commands()->cancela(kLoad);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{"Atenção viagem não liberada!"});

    log.lines.clear();
    setStatus(0);
    commands()->resolve(kLoad);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{"Atenção, viagem não enviada, utilize o botão Envia"});

    log.lines.clear();
    // Clearing the POI on every order makes Envia refuse at status 0 before any call.
    db.exec(QStringLiteral("update orvex_ven.pedido set rota_monitoramento_poi = null"));
    commands()->envia(kLoad);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{"Atenção, pedido  não possui poi de monitoramento informado "});

    // None of the four refusals reached the sandbox, and the status is still the 0 set above.
    EXPECT_TRUE(sandbox.requests().empty());
    EXPECT_EQ(status(), 0);
}

} // namespace
