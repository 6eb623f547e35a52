/*
 * Drives the monitoring client through token reuse and renewal, refusal of incomplete login
 * settings, parameter validation per provider, JSON member lookup and integration log writing.
 * Each fixture test edits rows with db.exec or scripts sandbox answers, builds a fresh command
 * runner with commands(), then checks three places: the colored lines in log, the client's state
 * fields (vStatusCode, vIdentificador, vIdApi) and the rows of orvex_mat.integracao_log and
 * integracao_recurso. The sandbox's recorded requests prove when no call was made. The one plain
 * TEST checks getCamposJsonString and needs no database.
 */
#include "monitoring/MonitoringFixture.h"

#include "monitoring/IntegrationConsole.h"
#include "monitoring/JsonSearch.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

// Empty subclass so these tests form their own suite while sharing MonitoringFixture's db,
// sandbox, log, kNow and helpers.
class MonitoringClientTest : public MonitoringFixture {};

// The Authenticate pointer holds the time of the last token; placing it 119 and then 121 minutes
// before kNow puts the renewal threshold between the two ages: the first run must send no request,
// the second exactly one.
TEST_F(MonitoringClientTest, StoredTokenIsReusedAt119MinutesAndRenewedAt121)
{
    setPointer(QStringLiteral("Authenticate"), kNow.addSecs(-119 * 60));
    {
        // The first runner lives in its own block, so it is gone before the request list is read
        // and before the second runner is built.
        auto run = commands();
        ASSERT_TRUE(run->client().autenticacao(QStringLiteral("Authenticate"), 7));
        EXPECT_EQ(run->client().connection().token(), "stored-token");
    }
    EXPECT_TRUE(sandbox.requests().empty());

    setPointer(QStringLiteral("Authenticate"), kNow.addSecs(-121 * 60));
    // Scripted only now, so any token request by the first run would have shown up in
    // sandbox.requests().
    answer("/ravex/token", 200, R"({"access_token":"fresh-token","token_type":"bearer"})");
    auto run = commands();
    ASSERT_TRUE(run->client().autenticacao(QStringLiteral("Authenticate"), 7));
    EXPECT_EQ(run->client().connection().token(), "fresh-token");

    const auto requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/ravex/token");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // The form body is percent-encoded: '&' becomes %26, ' ' becomes %20 and '@' becomes %40, so a
    // password holding '&' cannot split into a second form field.
    EXPECT_EQ(QString::fromUtf8(requests[0].body), "password=s3cr%26t%20pass&username=integ%40boamesa&grant_type=password");

    // A renewed token is written back to the API row and the resource pointer moves to the
    // fixture's fixed time, which is what lets the next run reuse it.
    EXPECT_EQ(db.scalar(QStringLiteral("select token from orvex_mat.integracao_api where id_integracao_api = 7")), "fresh-token");
    EXPECT_EQ(db.scalar(QStringLiteral("select ponteiro_integracao from orvex_mat.integracao_recurso where nome_recurso = 'Authenticate'")),
              "15/03/2024 10:30:00");
    EXPECT_EQ(logRows(), QStringList{"AUTHENTICATE|Atualização Token INCLUSÃO|Integração Concluida|0|0"});
    // Neither the password nor the token reaches the log row.
    const QString logged = db.scalar(QStringLiteral("select json_envio || json_retorno || mensagem_retorno from orvex_mat.integracao_log"));
    EXPECT_FALSE(logged.contains(QStringLiteral("s3cr"))) << logged.toStdString();
    EXPECT_FALSE(logged.contains(QStringLiteral("fresh-token"))) << logged.toStdString();
    // The logged request keeps its form but swaps the password value for asterisks, so the row
    // still shows which user was sent.
    EXPECT_TRUE(logged.contains(QStringLiteral("password=*****&username=integ%40boamesa"))) << logged.toStdString();
}

// With the stored token cleared a request is forced; the 401 body is shown in red with the
// password inside it masked, the call returns false, and the status and pending identifier stay in
// the client state for the caller to read.
TEST_F(MonitoringClientTest, TokenFailureShowsTheAnswerMaskedAndStopsTheCommand)
{
    db.exec(QStringLiteral("update orvex_mat.integracao_api set token = null"));
    answer("/ravex/token", 401, R"({"error":"invalid_grant","tried":"s3cr&t pass"})");
    auto run = commands();
    EXPECT_FALSE(run->client().autenticacao(QStringLiteral("Authenticate"), 7));
    EXPECT_EQ(log.lines, (QList<LogLine>{{R"(Erro ao executar {"error":"invalid_grant","tried":"*****"})", LogColor::Red}}));
    EXPECT_EQ(run->client().state().vStatusCode, 401);
    EXPECT_EQ(run->client().state().vIdentificador, "Validação Token Pendente");
}

// Each case removes one piece of the login setup; a user of only spaces counts as missing. Every
// case gets the same red refusal and status 999, and the check after the loop proves no HTTP
// request was sent in any of the three.
TEST_F(MonitoringClientTest, AccountWithoutPasswordOrResourceIsRefusedWithoutACall)
{
    const QString refusal = QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração");
    const struct {
        const char *name;
        const char *change;
        bool logged;
    } cases[] = {
        {"no password", "update orvex_mat.integracao_api set senha = null", true},
        {"no user", "update orvex_mat.integracao_api set usuario = '  '", true},
        {"no resource", "delete from orvex_mat.integracao_recurso where nome_recurso = 'Authenticate'", false},
    };
    // Restored before each case so every case differs from a full account by its single change
    // only.
    const QString account = QStringLiteral("update orvex_mat.integracao_api set senha = '%1', usuario = 'integ@boamesa'")
                                .arg(kPassword);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log table makes logRows() show only this case's rows.
        db.exec(QStringLiteral("delete from orvex_mat.integracao_log"));
        db.exec(account);
        db.exec(QString::fromLatin1(c.change));
        log.lines.clear();
        auto run = commands();
        EXPECT_FALSE(run->enviaCarga(1));
        EXPECT_EQ(log.lines, (QList<LogLine>{{refusal, LogColor::Red}}));
        EXPECT_EQ(run->client().state().vStatusCode, 999);
        EXPECT_EQ(run->client().state().vIdentificador, "Autenticação Pendente");
        // With the resource row there, the refusal is logged against it.
        EXPECT_EQ(logRows(), c.logged ? QStringList{"AUTHENTICATE|Autenticação Pendente INCLUSÃO|Integração Pendente (Cliente)|1|0"}
                                      : QStringList{});
    }
    EXPECT_TRUE(sandbox.requests().empty());
}

// The provider letter decides which parameter columns are required: X needs id_api_ravex, T needs
// id_api_carga_trafegus and codigo_pgr_padrao, P needs id_api_carga_pathfind and then an order
// with a monitoring POI. Each failure shows one red line and sets status 999 with its identifier;
// a pass shows nothing.
TEST_F(MonitoringClientTest, ValidationChecksAMainScreenCommandCanMeet)
{
    const QString noApi = QStringLiteral("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                                         "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    const struct {
        const char *provider;
        const char *parameters;
        bool valid;
        QString identificador;
        QString message;
    } cases[] = {
        {"X", "id_api_ravex = 7", true, {}, {}},
        {"X", "id_api_ravex = null", false, "API não encontrada", noApi},
        {"T", "id_api_carga_trafegus = 3, codigo_pgr_padrao = 9", true, {}, {}},
        {"T", "id_api_carga_trafegus = null, codigo_pgr_padrao = 9", false, "API não encontrada", noApi},
        {"T", "id_api_carga_trafegus = 3, codigo_pgr_padrao = null", false, "Código PGR Padrão não encontrada",
         "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
         "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"},
        {"P", "id_api_carga_pathfind = null", false, "API não encontrada", noApi},
        // No load: no order has a monitoring POI, and the message names no order.
        {"P", "id_api_carga_pathfind = 2", false, "Pedido sem poi de monitoramento",
         "Atenção, pedido  não possui poi de monitoramento informado "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.provider) + " " + c.parameters);
        // Only company 1's parameter row is edited, in line with the rule checked by
        // ParametersAreThoseOfCompanyOne.
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_integracao = '%1', %2 where codigo_empresa = 1")
                    .arg(QLatin1String(c.provider), QLatin1String(c.parameters)));
        log.lines.clear();
        auto run = commands();
        // The button name is set before validating so the run matches a press of "Envia Pedido".
        run->client().state().actionButton = QStringLiteral("Envia Pedido");
        // Platform and vIdApi come from the client as loaded when commands() built it, after the
        // update above.
        EXPECT_EQ(run->client().validaParametrizacao(run->client().platform(), run->client().state().vIdApi), c.valid);
        if (c.valid) {
            EXPECT_TRUE(log.lines.isEmpty());
            continue;
        }
        EXPECT_EQ(log.lines, (QList<LogLine>{{c.message, LogColor::Red}}));
        EXPECT_EQ(run->client().state().vStatusCode, 999);
        EXPECT_EQ(run->client().state().vIdentificador, c.identificador);
    }
}

// Company 2 gets its own parameters pointing at T and API 99, yet a runner built for company 2
// still reports Platform::Ravex and API 7: the parameters are read from company 1 whatever company
// the runner is given.
TEST_F(MonitoringClientTest, ParametersAreThoseOfCompanyOne)
{
    rows.empresa(2);
    rows.parametros(QStringLiteral("L"), QStringLiteral("E"), 2);
    db.exec(QStringLiteral("update orvex_ven.parametros set layout_integracao = 'T', id_api_ravex = 99 where codigo_empresa = 2"));
    monitoring::MonitoringCommands run(db.database(), http, log, 2);
    EXPECT_EQ(run.client().platform(), monitoring::Platform::Ravex);
    EXPECT_EQ(run.client().state().vIdApi, 7);
}

// getCamposJsonString returns the text of the first scalar member with the given name, searching
// depth-first through objects: in the veiculo case the nested id 9 wins over the top-level id 5.
// Names match ignoring case and surrounding spaces; an object or null value gives an empty string,
// and non-ASCII letters such as 'ã' come back as '?'.
TEST(MonitoringJsonSearch, FindsTheFirstScalarMemberDepthFirst)
{
    const struct {
        const char *json;
        const char *member;
        const char *expected;
    } cases[] = {
        {R"({"success":true,"data":57})", "data", "57"},
        {R"({"success":true,"data":{"id":57}})", "data", ""},
        {R"({"success":true,"data":{"id":57}})", "id", "57"},
        {R"({"Success":true})", "success", "true"},
        {R"({" success ":false})", "SUCCESS", "false"},
        {R"({"data":{"nome":"São João"}})", "nome", "S?o Jo?o"},
        {R"({"veiculo":{"id":9,"Placa":"ABC1234"},"id":5})", "id", "9"},
        {R"({"data":[{"id":1},{"id":2}]})", "id", "1"},
        {R"({"data":[],"id":3})", "id", ""},
        {R"({"data":[1,2],"id":3})", "id", ""},
        {R"({"a":{"b":1},"id":"x"})", "id", "x"},
        {R"({"v":null,"id":2})", "v", ""},
        {R"([{"id":1}])", "id", ""},
        {"not json", "id", ""},
    };
    // Arrays behave unevenly: objects inside an array are searched (id 1 is found), but an empty
    // array or an array of numbers before the member leaves the result empty even though id 3
    // follows; a top-level array or text that is not JSON also gives an empty string.
    for (const auto &c : cases)
        EXPECT_EQ(monitoring::getCamposJsonString(QString::fromUtf8(c.json), QString::fromLatin1(c.member)),
                  QString::fromUtf8(c.expected))
            << c.json << " / " << c.member;
}

// Status decides the outcome column and flag: 200 and 299 give "Integração Concluida" with 0; 404
// and 999 give "Pendente (Cliente)" and 500 "Pendente (Servidor)", both with 1; 0 and 415 give
// "ERRO DESCONHECIDO" with 1. Kind 0 to 4 appends INCLUSÃO, ALTERAÇÃO, CONSULTA, EXCLUSÃO or PATCH
// to the label, and the resource name is upper-cased.
TEST_F(MonitoringClientTest, LogRowsCarryTheOutcomeOfTheirStatusAndMoveThePointer)
{
    const struct {
        int status;
        int kind;
        const char *row;
    } cases[] = {
        {200, 0, "ENVIARPEDIDO|Rótulo INCLUSÃO|Integração Concluida|0|k"},
        {299, 1, "ENVIARPEDIDO|Rótulo ALTERAÇÃO|Integração Concluida|0|k"},
        {404, 2, "ENVIARPEDIDO|Rótulo CONSULTA|Integração Pendente (Cliente)|1|k"},
        {999, 3, "ENVIARPEDIDO|Rótulo EXCLUSÃO|Integração Pendente (Cliente)|1|k"},
        {500, 4, "ENVIARPEDIDO|Rótulo PATCH|Integração Pendente (Servidor)|1|k"},
        {0, 0, "ENVIARPEDIDO|Rótulo INCLUSÃO|ERRO DESCONHECIDO|1|k"},
        {415, 0, "ENVIARPEDIDO|Rótulo INCLUSÃO|ERRO DESCONHECIDO|1|k"},
    };
    auto run = commands();
    QStringList expected;
    for (const auto &c : cases) {
        // All seven rows go through one client into the same log, so expected grows in step with
        // the calls.
        run->client().gravarLogIntegracao(QStringLiteral("enviarPedido"), c.kind, QStringLiteral("Rótulo"),
                                          QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("k"), c.status, 7);
        expected << QString::fromUtf8(c.row);
    }
    // A resource the API does not have: nothing is written.
    run->client().gravarLogIntegracao(QStringLiteral("naoExiste"), 0, QString(), {}, {}, {}, 200, 7);
    EXPECT_EQ(logRows(), expected);
    // identificador alone turns kind 2 with an empty label into just "CONSULTA", with no leading
    // space.
    EXPECT_EQ(monitoring::IntegrationConsole::identificador(2, QString()), "CONSULTA");
    EXPECT_EQ(db.scalar(QStringLiteral("select ponteiro_integracao from orvex_mat.integracao_recurso where nome_recurso = 'enviarPedido'")),
              "15/03/2024 10:30:00");
    // Every row of the run carries the same timestamp, the fixture's fixed time, and writing a log
    // row also moves its resource's pointer.
    EXPECT_EQ(db.scalar(QStringLiteral("select distinct timestamp_log from orvex_mat.integracao_log")), "15/03/2024 10:30:00");
}

} // namespace
