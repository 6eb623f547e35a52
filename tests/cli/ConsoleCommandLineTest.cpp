// roteirizacao console: the integration log as a scheduled job and an
// administrator read it: one row a line or JSON, one row with its request and
// answer, retries and closing by hand with their exit status, and the count
// of rows that need attention (exit 4) for an alert. No secret in any output.
#include "monitoring/MonitoringFixture.h"

#include "cli/ProgramRun.h"
#include "platform/net/Json.h"

namespace rot::test {
namespace {

// Fixture: SetUp leaves exactly one failed order send in the integration log and keeps its id in
// failed, and every test drives the program through console(), which also checks each output for
// the password.
class ConsoleCommandLineTest : public MonitoringFixture {
protected:
    void SetUp() override
    {
        MonitoringFixture::SetUp();
        // Clearing the stored token makes the order send ask for one first, and that token request
        // is the second row the --api 7 list expects; client types, clients and products get
        // integration ids before the send.
        db.exec(QStringLiteral("insert into orvex.usuario_empresa values (session_user, 1);"
                               "update orvex_mat.integracao_api set token = null;"
                               "update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"
                               "update orvex_fin.cliente set id_integracao_ravex = 'C';"
                               "update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto"));
        serveRavex(sandbox, kPassword);
        rows.pedido(101);
        rows.item(101, {{"quantidade", "3"}, {"valor_unitario", "12.5"}});
        // The order send fails at the order: its row needs attention.
        answer("/ravex/api/pedido", 400, R"({"success":false,"message":"pedido recusado"})");
        // With the order endpoint answering 400, this send leaves its row flagged
        // resolve_integracao = 1.
        commands()->enviaPedido(101, QStringLiteral("VAREJO"));
        // The token request is concluded and not flagged, so the highest flagged id is the order's
        // row; it stays a string because it is passed as an argument and matched inside output
        // lines.
        failed = db.scalar(QStringLiteral("select max(id_integracao_log) from orvex_mat.integracao_log"
                                          " where resolve_integracao = 1"));
    }

    // Prefixes the console command and runs the program against the test database; the password
    // check runs on every call, so even usage errors and refusals are covered.
    ProgramOutcome console(const QStringList &arguments)
    {
        ProgramOutcome outcome = runProgram(QStringList{QStringLiteral("console")} + arguments, db.conninfo());
        EXPECT_FALSE(outcome.out.contains(kPassword) || outcome.err.contains(kPassword)) << outcome.err.toStdString();
        return outcome;
    }

    QString failed;
};

TEST_F(ConsoleCommandLineTest, ListsAndShowsTheRowsThatNeedAttention)
{
    const ProgramOutcome listed = console({QStringLiteral("list"), QStringLiteral("--pending")});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    // --pending lists only flagged rows, one tab-separated line each, ending in the pending flag
    // 1.
    ASSERT_EQ(listed.lines.size(), 1) << listed.out.toStdString();
    // The token request of the send is concluded, so not among them.
    EXPECT_EQ(listed.lines[0], failed + QStringLiteral("\t15/03/2024 10:30:00\tRAVEX 2.0\tenviarPedido\t"
                                                       "Envio de Pedido Pendente INCLUSÃO\t101\tIntegração Pendente (Cliente)\t1"));
    // Filtering by API instead lists that API's rows whether flagged or not, so the concluded
    // token request shows up here.
    const ProgramOutcome all = console({QStringLiteral("list"), QStringLiteral("--api"), QStringLiteral("7")});
    ASSERT_EQ(all.lines.size(), 2) << all.out.toStdString();
    EXPECT_TRUE(all.lines[1].contains(QStringLiteral("\tAuthenticate\tAtualização Token INCLUSÃO\t"))) << all.out.toStdString();

    const ProgramOutcome json = console({QStringLiteral("list"), QStringLiteral("--pending"), QStringLiteral("--json"),
                                         QStringLiteral("--from"), QStringLiteral("15/03/2024"), QStringLiteral("--to"),
                                         QStringLiteral("15/03/2024")});
    EXPECT_EQ(json.exitCode, 0);
    // The member names are compared as a list, so their order is part of what is checked, not just
    // their presence.
    const auto parsed = net::parseJson(json.out.trimmed());
    ASSERT_TRUE(parsed && parsed->is_array() && parsed->size() == 1) << json.out.toStdString();
    const net::Json &row = (*parsed)[0];
    QStringList members;
    for (const auto &[key, value] : row.items())
        members << QString::fromStdString(key);
    EXPECT_EQ(members, (QStringList{"id", "timestamp", "api", "resource", "label", "key", "situation", "pending", "message"}));
    EXPECT_EQ(row["id"].get<qint64>(), failed.toLongLong());
    EXPECT_EQ(row["pending"].get<int>(), 1);
    // The message member carries the platform's answer body unchanged, as text.
    EXPECT_EQ(row["message"].get<std::string>(), R"({"success":false,"message":"pedido recusado"})");

    // show prints the request under "--- envio" and the answer under "--- retorno", each as JSON
    // indented by two spaces; mid(1, 2) skips the first line.
    const ProgramOutcome shown = console({QStringLiteral("show"), failed});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.lines.mid(1, 2), (QStringList{"--- envio", "{"}));
    EXPECT_TRUE(shown.out.contains(QStringLiteral("\n  \"numero\": \"101\",\n"))) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("--- retorno\n{\n  \"success\": false,\n  \"message\": \"pedido recusado\"\n}")))
        << shown.out.toStdString();
    // The lowest id is the token request; its shown request has the password masked as *****.
    const ProgramOutcome token = console({QStringLiteral("show"), QStringLiteral("--json"),
                                          db.scalar(QStringLiteral("select min(id_integracao_log) from orvex_mat.integracao_log"))});
    EXPECT_TRUE(token.out.contains(QStringLiteral("password=*****"))) << token.out.toStdString();

    // Exit 1 means the row does not exist; exit 2 is a usage error, here a missing id or --from
    // without --to.
    EXPECT_EQ(console({QStringLiteral("show"), QStringLiteral("99999")}).exitCode, 1);
    EXPECT_EQ(console({QStringLiteral("show")}).exitCode, 2);
    EXPECT_EQ(console({QStringLiteral("list"), QStringLiteral("--from"), QStringLiteral("15/03/2024")}).exitCode, 2);
}

TEST_F(ConsoleCommandLineTest, RetriesSayEachOutcomeAndExitZeroOnlyWhenAllSucceeded)
{
    // The count exits 4 while any row needs attention.
    EXPECT_EQ(console({QStringLiteral("pending")}).exitCode, 4);

    // The platform now answers 500, so the retry fails again: exit 1, and its line gives the id,
    // "falhou" and the message.
    answer("/ravex/api/pedido", 500, R"({"success":false})");
    const ProgramOutcome still = console({QStringLiteral("retry"), failed});
    EXPECT_EQ(still.exitCode, 1);
    ASSERT_EQ(still.lines.size(), 1);
    EXPECT_TRUE(still.lines[0].startsWith(failed + QStringLiteral("\tfalhou\tAtenção! Falha no Envio do Pedido - ")))
        << still.lines[0].toStdString();
    // The retry's failure takes the place of the row it retried: still one to attend to.
    const ProgramOutcome onePending = console({QStringLiteral("pending"), QStringLiteral("--api"), QStringLiteral("7")});
    // The count is also printed as a single line, so a script can read the number as well as the
    // exit status.
    EXPECT_EQ(onePending.exitCode, 4);
    EXPECT_EQ(onePending.lines, QStringList{"1"});

    // retry --pending retries every flagged row and reports them together on one line; the
    // progress messages go to stderr, not stdout.
    const ProgramOutcome healthy = console({QStringLiteral("retry"), QStringLiteral("--pending")});
    EXPECT_EQ(healthy.exitCode, 0) << healthy.out.toStdString() << healthy.err.toStdString();
    ASSERT_EQ(healthy.lines.size(), 1) << healthy.out.toStdString();
    EXPECT_TRUE(healthy.lines[0].endsWith(QStringLiteral("\tok\t1 registro(s) resolvido(s)."))) << healthy.lines[0].toStdString();
    EXPECT_TRUE(healthy.err.contains(QStringLiteral("Pedido integrado com sucesso...")));
    // Success is also visible in the database: the order now has its integration id.
    EXPECT_FALSE(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_ven.pedido where sequencial_pedido = 101")).isEmpty());

    const ProgramOutcome none = console({QStringLiteral("pending")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.lines, QStringList{"0"});
    // retry with neither an id nor --pending is a usage error.
    EXPECT_EQ(console({QStringLiteral("retry")}).exitCode, 2);
}

TEST_F(ConsoleCommandLineTest, ResolveClosesByHandWithTheReason)
{
    // Closing by hand requires --reason; without it the command is a usage error.
    EXPECT_EQ(console({QStringLiteral("resolve"), failed}).exitCode, 2);
    const ProgramOutcome closed = console({QStringLiteral("resolve"), failed, QStringLiteral("--reason"),
                                           QStringLiteral("enviado pelo portal")});
    EXPECT_EQ(closed.exitCode, 0) << closed.err.toStdString();
    EXPECT_EQ(closed.lines, QStringList{failed + QStringLiteral("\tresolvido")});
    // The reason is stored as json_envio on the log row marked 'Resolvido manualmente'.
    EXPECT_EQ(db.scalar(QStringLiteral("select json_envio from orvex_mat.integracao_log where identificador = 'Resolvido manualmente'")),
              "enviado pelo portal");
    const ProgramOutcome again = console({QStringLiteral("resolve"), failed, QStringLiteral("--reason"), QStringLiteral("de novo")});
    // A row already closed no longer needs attention, so a second resolve exits 1 and says so.
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.lines, QStringList{failed + QStringLiteral("\tnão precisa de atenção")});
}

// What a script cannot tell from a healthy answer is refused: an API or a row that
// does not exist, and an option the command would ignore.
TEST_F(ConsoleCommandLineTest, WhatDoesNotExistOrWouldBeIgnoredIsRefused)
{
    // Each case pairs its arguments with the exact exit code and the exact stderr text expected.
    struct Case {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString err;
    };
    const Case cases[] = {
        {"an unknown API in the list", {"list", "--api", "999"}, 1,
         QStringLiteral("A API 999 não existe no console de integração.\n")},
        {"an unknown API in the count", {"pending", "--api", "999"}, 1,
         QStringLiteral("A API 999 não existe no console de integração.\n")},
        {"a row that does not exist", {"resolve", "99999", "--reason", "fechado"}, 1,
         QStringLiteral("O registro 99999 não existe no log de integração.\n")},
        {"a company the count would ignore", {"pending", "--company", "3"}, 2,
         QStringLiteral("console pending takes no --company: the console's rows belong to the installation\n"
                        "roteirizacao console --help shows its usage.\n")},
    };
    // Every case must also print nothing to stdout, so a script reading stdout cannot mistake a
    // refusal for an answer.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramOutcome outcome = console(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_TRUE(outcome.lines.isEmpty()) << outcome.out.toStdString();
    }
    // After all the refusals the failed row is still the only flagged one: none of them touched
    // the log.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_mat.integracao_log where resolve_integracao = 1")), "1");
}

} // namespace
} // namespace rot::test
