// The integration console: failed calls of every platform seen, retried when
// the platform answers again, closed by hand with a reason; the accounts and
// resources checked; "Testar conexão"; nothing secret in what it shows.
#include "monitoring/TripFixture.h"

#include <QUrl>
#include <functional>

#include "monitoring/MonitoringClient.h"
#include "monitoring/MonitoringCommands.h"
#include "monitoring/console/ApiAccounts.h"
#include "monitoring/console/LogBook.h"
#include "monitoring/console/LogRetry.h"
#include "monitoring/console/PrettyText.h"
#include "platform/base/Error.h"
#include "platform/ui/Progress.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

class IntegrationConsoleTest : public TripFixture {
protected:
    void SetUp() override
    {
        TripFixture::SetUp();
        // Order 101 is on load 900; its client type, client and product are on the platform already.
        db.exec(QStringLiteral("update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"));
        rows.item(101, {{"quantidade", "3"}, {"valor_unitario", "12.5"}});
        setPointer(QStringLiteral("obterRotas"), kNow.addDays(-1));
    }

    monitoring::LogBook book() { return monitoring::LogBook(db.database()); }

    std::vector<double> pendingIds()
    {
        monitoring::LogFilter filter;
        filter.pendingOnly = true;
        std::vector<double> ids;
        for (const monitoring::LogEntry &entry : book().rows(filter))
            ids.insert(ids.begin(), entry.id); // oldest first
        return ids;
    }

    std::vector<monitoring::RetryOutcome> retry(const std::vector<double> &ids)
    {
        ui::SilentProgress progress;
        return monitoring::LogRetry(db.database(), http, log).retry(ids, progress);
    }

    // What the console's rows say: "resource|comando|subject|pending", oldest first.
    QStringList pendingRows()
    {
        const QString all = db.scalar(QStringLiteral(
            "select string_agg(upper(r.nome_recurso) || '|' || coalesce(c.comando, '-') || '|' || coalesce(c.assunto, '-'),"
            " E'\\n' order by l.id_integracao_log) from orvex_mat.integracao_log l"
            " join orvex_mat.integracao_recurso r using (id_integracao_recurso)"
            " left join orvex_mat.integracao_log_comando c using (id_integracao_log) where l.resolve_integracao = 1"));
        return all.isEmpty() ? QStringList() : all.split(u'\n');
    }

    // The order send fails at the order itself: the platform is down for that call.
    void failOrderSend()
    {
        answer("/ravex/api/pedido", 503, R"({"success":false,"message":"manutencao"})");
        commands()->enviaPedido(101, QStringLiteral("VAREJO"));
    }
};

TEST_F(IntegrationConsoleTest, EachPlatformsFailedCallIsRetriedWhenThePlatformAnswersAgain)
{
    failOrderSend();
    answer("/ravex/api/tipo-veiculo", 500, R"({"success":false})");
    commands()->enviaCarga(1);
    answer("/ravex/api/roteirizacao/rotas", 401, R"({"success":false,"message":"token expirado"})");
    commands()->processaRetorno();
    provider("T");
    sandbox.scriptNext({{"path", "/trafegus/viagem"}, {"status", 400}, {"body", R"({"error":true,"mensagem":"rota"})"},
                        {"content_type", "application/json"}});
    commands()->envia(kLoad);
    // The retry goes to the platform each row went to, whichever the provider is now.
    provider("X");

    EXPECT_EQ(pendingRows(), (QStringList{"ENVIARPEDIDO|Envia Pedido|101", "ENVIARTIPOVEICULO|Envia Carga|1",
                                          "OBTERROTAS|Processa Retorno|1", "INSERIRVIAGEM|Envia|900"}))
        << pendingRows().join(u'\n').toStdString();
    const double lastFailure = db.scalar(QStringLiteral("select max(id_integracao_log) from orvex_mat.integracao_log")).toDouble();
    log.lines.clear();

    const auto outcomes = retry(pendingIds());

    ASSERT_EQ(outcomes.size(), 4u);
    for (const auto &outcome : outcomes)
        EXPECT_TRUE(outcome.ok) << outcome.id << ": " << outcome.reason.toStdString() << "\n" << allLines().toStdString();
    EXPECT_TRUE(pendingRows().isEmpty()) << pendingRows().join(u'\n').toStdString();
    EXPECT_EQ(book().pendingCount(), 0);
    // The platform's ids written back.
    EXPECT_FALSE(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_ven.pedido where sequencial_pedido = 101")).isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("select situacao_integracao from orvex_ven.pedido_integracao where sequencial_pedido = 101")), "E");
    EXPECT_FALSE(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_fro.tipo_frota where codigo_tipo = 1")).isEmpty());
    EXPECT_FALSE(db.scalar(QStringLiteral("select id_viagem_trafegus from orvex_ven.romaneio where sequencial_romaneio = 900")).isEmpty());
    EXPECT_EQ(status(), 2);
    // The retry's own calls are logged as every call is, with their command.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(distinct c.comando, ',' order by c.comando) from orvex_mat.integracao_log l"
                                       " join orvex_mat.integracao_log_comando c using (id_integracao_log)"
                                       " where l.id_integracao_log > %1 and l.situacao = 'Integração Concluida'")
                                    .arg(lastFailure)),
              "Envia,Envia Carga,Envia Pedido,Processa Retorno");
    EXPECT_EQ(log.lines.last(), (LogLine{"4 de 4 registro(s) reenviado(s) com sucesso.", LogColor::Green}));
}

TEST_F(IntegrationConsoleTest, ARetryThatFailsAgainTakesItsRowsPlaceAndSaysWhy)
{
    failOrderSend();
    const std::vector<double> failed = pendingIds();
    ASSERT_EQ(failed.size(), 1u);

    // However many times the platform is still down, one row of the send needs attention.
    for (int run = 0; run < 3; ++run) {
        answer("/ravex/api/pedido", 500, R"({"success":false})");
        const auto outcomes = retry(pendingIds());
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].ok);
        EXPECT_TRUE(outcomes[0].reason.startsWith(QStringLiteral("Atenção! Falha no Envio do Pedido - "))) << outcomes[0].reason.toStdString();
        EXPECT_EQ(pendingRows(), QStringList{"ENVIARPEDIDO|Envia Pedido|101"});
        EXPECT_EQ(log.lines.last(), (LogLine{"0 de 1 registro(s) reenviado(s) com sucesso.", LogColor::Red}));
    }
    EXPECT_NE(pendingIds(), failed);
    // The row that took its place says why, in words.
    const QString why = db.scalar(QStringLiteral("select mensagem_retorno from orvex_mat.integracao_log where resolve_integracao = 1"));
    EXPECT_TRUE(why.endsWith(QLatin1String("/ravex/api/pedido respondeu 500 Internal Server Error."))) << why.toStdString();

    // Many rows of one send (written before this version, or by another workstation
    // meanwhile), the platform still down: one call for them all in a run.
    db.exec(QStringLiteral("update orvex_mat.integracao_log set resolve_integracao = 1 where id_integracao_log = %1")
                .arg(db::Value(failed[0]).toText()));
    answer("/ravex/api/pedido", 500, R"({"success":false})");
    const size_t before = sandbox.requests().size();
    const std::vector<double> both = pendingIds();
    ASSERT_EQ(both.size(), 2u);
    auto outcomes = retry({both[1], both[0]});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_FALSE(outcomes[1].ok);
    EXPECT_EQ(outcomes[1].reason, QStringLiteral("Não reenviado: o mesmo envio falhou agora no registro %1.")
                                      .arg(db::Value(both[1]).toText()));
    int orderCalls = 0;
    const auto received = sandbox.requests();
    for (size_t i = before; i < received.size(); ++i)
        orderCalls += received[i].path == "/ravex/api/pedido" ? 1 : 0;
    EXPECT_EQ(orderCalls, 1);
    EXPECT_EQ(pendingRows().size(), 1);

    // An order sent but for an item the platform refuses quietly is not a success,
    // whatever integration status it had before: the item's refusal is the row left.
    db.exec(QStringLiteral("update orvex_ven.pedido set id_integracao_ravex = '41' where sequencial_pedido = 101;"
                           "insert into orvex_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,"
                           " situacao_integracao, nome_arquivo) values (1, 101, 'F', 'E', 'API')"));
    answer("/ravex/api/pedido/41/item", 200, R"({"success":false})");
    outcomes = retry(pendingIds());
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].reason, "O pedido 101 não foi integrado.");
    EXPECT_EQ(pendingRows(), QStringList{"ENVIARITENSPEDIDO|Envia Pedido|101"});

    // A row whose subject is gone says so and stays, without a call.
    db.exec(QStringLiteral("update orvex_mat.integracao_log_comando set assunto = '999'"));
    const size_t requests = sandbox.requests().size();
    outcomes = retry(pendingIds());
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].reason, "O pedido 999 não existe mais na empresa 1.");
    EXPECT_EQ(sandbox.requests().size(), requests);
    EXPECT_EQ(pendingRows().size(), 1);
    EXPECT_EQ(log.lines.at(log.lines.size() - 2), (LogLine{"O pedido 999 não existe mais na empresa 1.", LogColor::Red}));

    // A row that no command of this library wrote cannot say what to run again.
    db.exec(QStringLiteral("delete from orvex_mat.integracao_log_comando"));
    outcomes = retry(pendingIds());
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_TRUE(outcomes[0].reason.contains(QStringLiteral("não diz que comando o gravou"))) << outcomes[0].reason.toStdString();
}

// A send that ends without a stop, on a refusal it logs quietly, still counts as
// failed for its rows: the refusal stays pending and takes the earlier failure's place.
TEST_F(IntegrationConsoleTest, AQuietRefusalStaysPendingInPlaceOfTheEarlierFailure)
{
    failOrderSend();
    rows.item(101, {{"quantidade", "1"}, {"valor_unitario", "4"}});
    answer("/ravex/api/pedido/41/item", 200, R"({"success":false})");
    db.exec(QStringLiteral("update orvex_ven.pedido set id_integracao_ravex = '41' where sequencial_pedido = 101"));
    commands()->enviaPedido(101, QStringLiteral("VAREJO"));
    EXPECT_EQ(pendingRows(), QStringList{"ENVIARITENSPEDIDO|Envia Pedido|101"});
}

// A later success of the same send, from the screen or the command line, settles
// the earlier failure: the console's count goes back to 0 without a retry.
TEST_F(IntegrationConsoleTest, ALaterSuccessfulSendSettlesTheEarlierFailure)
{
    failOrderSend();
    ASSERT_EQ(pendingRows().size(), 1);
    commands()->enviaPedido(101, QStringLiteral("VAREJO"));
    EXPECT_TRUE(pendingRows().isEmpty()) << pendingRows().join(u'\n').toStdString();
    EXPECT_EQ(book().pendingCount(), 0);
}

// A trip row whose work another row's retry (or the screen) did meanwhile: the
// platform would refuse it for ever, so the retry closes it as done, without a call.
TEST_F(IntegrationConsoleTest, ATripRowWhoseWorkIsDoneIsClosedAndSaysSo)
{
    struct Case {
        const char *provider;
        const char *failingPath;
        int statusNow;
        const char *state;
    };
    for (const Case &c : {Case{"T", "/trafegus/viagem", 2, "enviada"}, Case{"P", "/pathfind/carregamento", 3, "liberada"}}) {
        SCOPED_TRACE(c.provider);
        db.exec(QStringLiteral("update orvex_mat.integracao_log set resolve_integracao = 0"));
        setStatus(0);
        provider(c.provider);
        answer(c.failingPath, 500, R"({"error":true})");
        commands()->envia(kLoad);
        const std::vector<double> rows = pendingIds();
        ASSERT_EQ(rows.size(), 1u) << pendingRows().join(u'\n').toStdString();
        setStatus(c.statusNow);

        const size_t requests = sandbox.requests().size();
        const auto outcomes = retry(rows);
        EXPECT_TRUE(outcomes[0].ok);
        EXPECT_EQ(outcomes[0].reason, QStringLiteral("A viagem da carga 900 já está %1; o registro %2 foi encerrado.")
                                          .arg(QLatin1String(c.state), db::Value(rows[0]).toText()));
        EXPECT_EQ(sandbox.requests().size(), requests);
        EXPECT_EQ(book().pendingCount(), 0);
        EXPECT_EQ(log.lines.last(), (LogLine{"1 de 1 registro(s) reenviado(s) com sucesso.", LogColor::Green}));
    }

    // An order integrated meanwhile is done as well.
    provider("X");
    failOrderSend();
    db.exec(QStringLiteral("update orvex_ven.pedido set id_integracao_ravex = '41' where sequencial_pedido = 101;"
                           "update orvex_ven.item_pedido set id_integracao_ravex = '42' where sequencial_pedido = 101"));
    const std::vector<double> rows = pendingIds();
    ASSERT_EQ(rows.size(), 1u);
    const auto outcomes = retry(rows);
    EXPECT_TRUE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].reason,
              QStringLiteral("O pedido 101 já está integrado; o registro %1 foi encerrado.").arg(db::Value(rows[0]).toText()));
    EXPECT_EQ(book().pendingCount(), 0);
}

// A refused token request moves the stored token's validity on: its retry asks
// for a new token all the same, and the retry's own refused rows can be retried too.
TEST_F(IntegrationConsoleTest, AnAuthenticationRowIsRetriedWithANewToken)
{
    db.exec(QStringLiteral("update orvex_mat.integracao_api set token = 'velho' where id_integracao_api = 7"));
    answer("/ravex/token", 401, R"({"error":"invalid_grant"})");
    monitoring::MonitoringCommands(db.database(), http, log, 1).autentica();
    ASSERT_EQ(pendingRows(), QStringList{"AUTHENTICATE|Autenticação|1"});

    answer("/ravex/token", 401, R"({"error":"invalid_grant"})");
    auto outcomes = retry(pendingIds());
    EXPECT_FALSE(outcomes[0].ok);
    // The retry's refused row takes the place of the one it retried.
    EXPECT_EQ(pendingRows().size(), 1);

    const size_t before = sandbox.requests().size();
    outcomes = retry({pendingIds().back()});
    EXPECT_TRUE(outcomes[0].ok) << outcomes[0].reason.toStdString();
    EXPECT_EQ(outcomes[0].reason, "1 registro(s) resolvido(s).");
    ASSERT_GT(sandbox.requests().size(), before);
    EXPECT_EQ(sandbox.requests()[before].path, "/ravex/token");
    EXPECT_NE(db.scalar(QStringLiteral("select token from orvex_mat.integracao_api where id_integracao_api = 7")), "velho");
    EXPECT_TRUE(pendingRows().isEmpty());
}

TEST_F(IntegrationConsoleTest, ClosingByHandRecordsWhoWhenAndWhyWithoutMovingTheResourcesPointer)
{
    failOrderSend();
    const double failed = pendingIds().front();
    const QString pointer = db.scalar(QStringLiteral("select ponteiro_integracao from orvex_mat.integracao_recurso"
                                                     " where nome_recurso = 'enviarPedido' and id_integracao_api = 7"));

    EXPECT_THROW(book().resolve({failed}, QStringLiteral("  ")), Error);
    const std::vector<double> closed = book().resolve({failed, 99999}, QStringLiteral("pedido lançado à mão na plataforma"));

    EXPECT_EQ(closed, std::vector<double>{failed});
    EXPECT_EQ(book().pendingCount(), 0);
    const QString user = db.scalar(QStringLiteral("select orvex.usuario()"));
    EXPECT_EQ(db.scalar(QStringLiteral("select identificador || '|' || chave || '|' || situacao || '|' || resolve_integracao || '|'"
                                       " || json_envio || '|' || mensagem_retorno from orvex_mat.integracao_log"
                                       " where id_integracao_log = (select max(id_integracao_log) from orvex_mat.integracao_log)")),
              QStringLiteral("Resolvido manualmente|%1|Integração Concluida|0|pedido lançado à mão na plataforma|"
                             "Resolvido por %2 em 15/03/2024 10:30:00: pedido lançado à mão na plataforma")
                  .arg(db::Value(failed).toText(), user));
    EXPECT_EQ(db.scalar(QStringLiteral("select ponteiro_integracao from orvex_mat.integracao_recurso"
                                       " where nome_recurso = 'enviarPedido' and id_integracao_api = 7")),
              pointer);
}

TEST_F(IntegrationConsoleTest, TheLogIsFilteredNewestFirstAndNeverShowsASecret)
{
    failOrderSend();
    // A row written by an older program, with the account's password in clear.
    db.exec(QStringLiteral("insert into orvex_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log,"
                           " identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"
                           " values (5000, 71, '01/02/2024 08:00:00', 'Atualização Token INCLUSÃO', '0', 'Integração Pendente (Cliente)',"
                           " 'password=%1&username=integ', '{\"erro\":\"%2\"}', 'senha %2 recusada', 1)")
                .arg(QString::fromLatin1(QUrl::toPercentEncoding(kPassword)), kPassword));

    monitoring::LogFilter filter;
    filter.pendingOnly = true;
    std::vector<monitoring::LogEntry> rows = book().rows(filter);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 5000);
    EXPECT_EQ(rows[1].resource, "enviarPedido");
    EXPECT_EQ(rows[0].message, "senha ***** recusada");

    const auto shown = book().row(5000);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->request, "password=*****&username=integ");
    EXPECT_EQ(monitoring::LogBook::describe(*shown).toStdString(),
              "5000\t01/02/2024 08:00:00\tRAVEX 2.0\tAuthenticate\tAtualização Token INCLUSÃO\t0\tIntegração Pendente (Cliente)\t1\n"
              "--- envio\npassword=*****&username=integ\n--- retorno\n{\n  \"erro\": \"*****\"\n}");

    const struct {
        const char *name;
        monitoring::LogFilter filter;
        size_t count;
    } cases[] = {
        {"period before the rows", {0, 0, QDate(2024, 1, 1), QDate(2024, 1, 31), {}, true, {}, 0}, 0},
        {"period of the old row", {0, 0, QDate(2024, 2, 1), QDate(2024, 2, 1), {}, true, {}, 0}, 1},
        {"text in the label, any case", {0, 0, {}, {}, {}, true, QStringLiteral("envio de PEDIDO"), 0}, 1},
        // A server error is raised before its status is read.
        {"situation", {0, 0, {}, {}, QStringLiteral("ERRO DESCONHECIDO"), false, {}, 0}, 1},
        {"no such situation here", {0, 0, {}, {}, QStringLiteral("Integração Pendente (Servidor)"), false, {}, 0}, 0},
        {"another API", {9, 0, {}, {}, {}, true, {}, 0}, 0},
        {"the company of the command", {0, 0, {}, {}, {}, true, {}, 1}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(book().rows(c.filter).size(), c.count) << c.name;
}

TEST_F(IntegrationConsoleTest, AccountsAndResourcesAreCheckedBeforeTheyChange)
{
    monitoring::ApiAccounts accounts(db.database());
    const struct {
        const char *name;
        const char *url;
        const char *error; // nullptr: saved
    } cases[] = {
        {"enviarPedido", "http://127.0.0.1:1/x", "A API 7 já tem o recurso \"enviarPedido\"."},
        {"ENVIARPEDIDO", "http://127.0.0.1:1/x", "A API 7 já tem o recurso \"enviarPedido\"."},
        {"novo", "ftp://127.0.0.1/x", "O endereço do recurso deve ser uma URL http ou https válida: ftp://127.0.0.1/x"},
        {"novo", "http://", "O endereço do recurso deve ser uma URL http ou https válida: http://"},
        {"novo", "rotas", "O endereço do recurso deve ser uma URL http ou https válida: rotas"},
        {"", "http://127.0.0.1/x", "Informe o nome do recurso."},
        {"novo", "https://plataforma.example/api/pedido/:id_pedido/item?x=1", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            accounts.saveResource({0, 7, QString::fromUtf8(c.name), QString::fromUtf8(c.url), {}});
            EXPECT_EQ(c.error, nullptr);
        } catch (const Error &error) {
            ASSERT_NE(c.error, nullptr);
            EXPECT_EQ(error.message(), QString::fromUtf8(c.error));
        }
    }
    // A resource keeps its own name when it changes.
    const double enviarPedido = db.scalar(QStringLiteral("select id_integracao_recurso from orvex_mat.integracao_recurso"
                                                         " where nome_recurso = 'enviarPedido' and id_integracao_api = 7")).toDouble();
    accounts.saveResource({enviarPedido, 7, QStringLiteral("enviarPedido"), QStringLiteral("http://127.0.0.1:2/pedido"), {}});

    // The log keeps its history: a logged resource or its API cannot go. The schema's foreign
    // key refuses too, in the server's words: the console's own words are what users read.
    failOrderSend();
    const auto refusal = [](const std::function<void()> &remove) {
        try {
            remove();
        } catch (const Error &error) {
            return error.message();
        }
        return QStringLiteral("(removed)");
    };
    EXPECT_EQ(refusal([&] { accounts.removeResource(enviarPedido); }),
              QStringLiteral("O recurso %1 tem registros no log de integração e não pode ser excluído.")
                  .arg(db::Value(enviarPedido).toText()));
    EXPECT_EQ(refusal([&] { accounts.removeApi(7); }),
              QStringLiteral("A API 7 tem registros no log de integração e não pode ser excluída."));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_mat.integracao_recurso where id_integracao_api = 7"
                                       " and nome_recurso = 'enviarPedido'")),
              "1");

    // A new password drops the token of the old one; the password is never read back.
    db.exec(QStringLiteral("update orvex_mat.integracao_api set token = 'tok-1' where id_integracao_api = 8"));
    monitoring::ApiAccount pathfind = accounts.apis()[1];
    EXPECT_EQ(pathfind.id, 8);
    EXPECT_TRUE(pathfind.hasPassword);
    EXPECT_TRUE(pathfind.hasToken);
    accounts.saveApi(pathfind, std::nullopt);
    EXPECT_EQ(db.scalar(QStringLiteral("select senha || '|' || token from orvex_mat.integracao_api where id_integracao_api = 8")),
              "pf-uuid|tok-1");
    accounts.saveApi(pathfind, QStringLiteral("novo-uuid"));
    EXPECT_EQ(db.scalar(QStringLiteral("select senha || '|' || coalesce(token, '-') from orvex_mat.integracao_api"
                                       " where id_integracao_api = 8")),
              "novo-uuid|-");
    const double added = accounts.saveApi({0, QStringLiteral("OUTRA"), {}, QStringLiteral("u"), false, false}, QStringLiteral("p"));
    EXPECT_EQ(added, 10);
    accounts.removeApi(added);
    EXPECT_EQ(accounts.apis().size(), 3u);
}

TEST_F(IntegrationConsoleTest, TestarConexaoSaysWhetherTheAccountIsTaken)
{
    const struct {
        int api;
        const char *account; // the account's password in the console
        bool ok;
        const char *words;
    } cases[] = {
        {7, nullptr, true, "Conexão estabelecida com RAVEX 2.0 (HTTP 200)."},
        {7, "errada", false, "Conexão recusada por RAVEX 2.0 (HTTP 400): "},
        {8, nullptr, true, "Conexão estabelecida com PATHFIND (HTTP 200)."},
        {9, nullptr, true, "Conexão estabelecida com TRAFEGUS (HTTP 200)."},
        {9, "errada", false, "Conexão recusada por TRAFEGUS (HTTP 401): "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.api);
        if (c.account)
            db.exec(QStringLiteral("update orvex_mat.integracao_api set senha = '%1' where id_integracao_api = %2")
                        .arg(QLatin1String(c.account)).arg(c.api));
        monitoring::MonitoringClient client(db.database(), http, log);
        ASSERT_TRUE(client.showApi(c.api));
        const auto outcome = client.testaConexao();
        EXPECT_EQ(outcome.ok, c.ok);
        EXPECT_TRUE(outcome.words.startsWith(QString::fromUtf8(c.words))) << outcome.words.toStdString();
        EXPECT_FALSE(outcome.words.contains(QStringLiteral("errada")));
        db.exec(QStringLiteral("update orvex_mat.integracao_api set senha = case id_integracao_api when 7 then '%1'"
                               " when 8 then 'pf-uuid' else 'tf-pass' end").arg(kPassword));
    }
    // Nothing stored, nothing logged.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_mat.integracao_log")), "0");
    EXPECT_EQ(db.scalar(QStringLiteral("select count(token) from orvex_mat.integracao_api")), "0");
}

TEST(PrettyText, IndentsJsonAndXmlAsTheyStand)
{
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {
        {R"({"b":1,"a":[1,{"x":"a,b:{"}],"e":{}})",
         "{\n  \"b\": 1,\n  \"a\": [\n    1,\n    {\n      \"x\": \"a,b:{\"\n    }\n  ],\n  \"e\": {}\n}"},
        {"<r><a>1</a><b x=\"2\"/></r>", "<r>\n  <a>1</a>\n  <b x=\"2\"/>\n</r>"},
        {"<?xml version=\"1.0\"?><r><a>1</a></r>", "<?xml version=\"1.0\"?>\n<r>\n  <a>1</a>\n</r>"},
        {"F:Usuario invalido", "F:Usuario invalido"},
        {"{\"quebrado\":", "{\"quebrado\":"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(monitoring::prettyText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

} // namespace
