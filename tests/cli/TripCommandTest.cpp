// roteirizacao trip: trip mode of the monitoring screen from the command line,
// its log lines on standard error (nothing on standard output), exit 0 only
// without a red line.
#include "cli/TripProgram.h"

namespace rot::test {
namespace {

// Each invocation runs against the same test database the fixture seeds, passing its connection
// string, so the status, log rows and sandbox requests the test then inspects are the ones the
// command produced.
class TripCommandTest : public TripProgramFixture {
protected:
    ProgramOutcome run(const QStringList &arguments) { return runProgram(arguments, db.conninfo()); }
};

// The operations run in order on load 900, and each expectation depends on the status the previous
// step left, so moving a step changes what the later ones must see.
TEST_F(TripCommandTest, EachOperationPrintsItsLinesAndFailsOnARedLine)
{
    const ProgramOutcome sent = run({"trip", "send", "--company", "1", "--load", "900"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
    // The whole list of standard-error lines is compared, so any extra, missing or reworded line
    // fails the test, not just a missing confirmation.
    EXPECT_EQ(sent.errLines, (QStringList{"Integração Monitoramento de Viagens..", "Enviando Carregamento dos Pedidos",
                                     "Carregamento de Pedidos confirmado", "Enviando Liberação de Viagem",
                                     "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                     "Liberada pelo sistema de monitoramento"}));
    EXPECT_EQ(status(), 2);

    // A second send while the status is still 2 is refused with a single line and exit 1, so send
    // cannot be repeated until resolve has run.
    const ProgramOutcome again = run({"trip", "send", "--company", "1", "--load", "900"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.errLines, QStringList{"Viagem em Liberação, utilize a opção Resolve"});

    // Only the concluding line is checked here, because resolve may print more lines before it;
    // the status moves from 2 to 3.
    const ProgramOutcome resolved = run({"trip", "resolve", "--company", "1", "--load", "900"});
    EXPECT_EQ(resolved.exitCode, 0) << resolved.err.toStdString();
    EXPECT_TRUE(resolved.errLines.contains("Processo de Liberação de Viagem Concluído"));
    EXPECT_EQ(status(), 3);

    // Cancel brings the status from 3 back to 0.
    const ProgramOutcome cancelled = run({"trip", "cancel", "--company", "1", "--load", "900"});
    EXPECT_EQ(cancelled.exitCode, 0) << cancelled.err.toStdString();
    EXPECT_EQ(status(), 0);

    const ProgramOutcome routes = run({"trip", "cancel-routes", "--company", "1", "--load", "900"});
    EXPECT_EQ(routes.exitCode, 0) << routes.err.toStdString();
    EXPECT_TRUE(routes.errLines.contains("Roteirização Cancelada com sucesso..."));
}

// Ravex has no "Resolve", Trafegus neither "Resolve" nor "Cancela": refused in words, nothing sent.
TEST_F(TripCommandTest, AnOperationThePlatformDoesNotHaveIsRefusedInWords)
{
    // The caption is the word the refusal message quotes, which differs from the command-line
    // operation name, for example operation cancel and caption Cancela.
    const struct {
        const char *provider;
        const char *operation;
        const char *caption;
    } cases[] = {{"X", "resolve", "Resolve"}, {"T", "resolve", "Resolve"}, {"T", "cancel", "Cancela"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.provider) + " " + c.operation);
        provider(c.provider);
        // The status is read before and compared after, so a refusal that still wrote to the load
        // would fail even with exit 1.
        const int before = status();
        const ProgramOutcome refused = run({"trip", c.operation, "--company", "1", "--load", "900"});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.errLines.contains(
            QStringLiteral("A operação \"%1\" não existe nesta plataforma de monitoramento: nada foi enviado.")
                .arg(QLatin1String(c.caption))))
            << refused.err.toStdString();
        EXPECT_EQ(status(), before);
    }
}

TEST_F(TripCommandTest, AFailedCallExitsOne)
{
    // The next request to that path answers 404 with a JSON body, and the red line must carry that
    // body verbatim between the dash and the comma.
    sandbox.scriptNext({{"path", "/pathfind/carregamento"}, {"status", 404}, {"body", R"({"message":"Rota não encontrada"})"},
                        {"content_type", "application/json"}});
    const ProgramOutcome sent = run({"trip", "send", "--company", "1", "--load", "900"});
    EXPECT_EQ(sent.exitCode, 1);
    EXPECT_TRUE(sent.errLines.contains(R"(Atenção! Falha na Confirmação do Carregamento de Pedidos - {"message":"Rota não encontrada"}, )"
                                  "verique no console de integração"))
        << sent.errLines.join(u'\n').toStdString();
    // The status stays 0, so the failed confirmation stops the send before any status change.
    EXPECT_EQ(status(), 0);
}

// An error the button catches shows its text in black, as on the screen; the run did not end.
TEST_F(TripCommandTest, AnErrorCaughtByTheButtonExitsOne)
{
    provider("X");
    // Only the request under this path is scripted with drop set; the delivery lookup line is
    // printed before the failure, and the concluding invoice line never appears.
    sandbox.scriptNext({{"path", "/ravex/api/viagem-faturada/1002/entrega/"}, {"drop", true}});
    const ProgramOutcome sent = run({"trip", "send", "--company", "1", "--load", "900"});
    EXPECT_EQ(sent.exitCode, 1) << sent.errLines.join(u'\n').toStdString();
    EXPECT_TRUE(sent.errLines.contains("Localizando Entrega: 101")) << sent.errLines.join(u'\n').toStdString();
    EXPECT_FALSE(sent.errLines.contains("Notas Fiscal Concluída"));
}

// A load that does not exist, or is another company's, is refused before any call,
// its number written whole.
TEST_F(TripCommandTest, ALoadTheCompanyDoesNotHaveIsRefusedBeforeAnyCall)
{
    provider("X");
    // Company 3 exists and is granted to the session user, so the third case is refused because
    // load 900 is company 1's, not because company 3 is unknown or not granted.
    db.exec(QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social) values (3, 'OUTRA') "
                           "on conflict do nothing"));
    db.exec(QStringLiteral("insert into orvex.usuario_empresa values (session_user, 3) on conflict do nothing"));
    const struct {
        const char *company;
        const char *load;
    } cases[] = {{"1", "987654"}, {"1", "9223372036854775807"}, {"3", "900"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load);
        const ProgramOutcome sent = run({"trip", "send", "--company", c.company, "--load", c.load});
        EXPECT_EQ(sent.exitCode, 1);
        EXPECT_EQ(sent.errLines, QStringList{QStringLiteral("Carga %1 não encontrada.").arg(QLatin1String(c.load))});
        EXPECT_TRUE(sent.out.isEmpty()) << sent.out.toStdString();
    }
    // Across all three cases no request reaches the sandbox and no log row is written, so the
    // check happens before any call.
    EXPECT_TRUE(sandbox.requests().empty());
    EXPECT_TRUE(logRows().isEmpty());
}

// An invoice the platform refuses ({"success":false}) stops the send: its red
// line, its failure row, the invoice without an id, exit 1.
TEST_F(TripCommandTest, ARefusedRavexInvoiceFailsTheSend)
{
    provider("X");
    // The answer is HTTP 200, so only the success flag in the body marks the refusal; exact limits
    // the script to this full path.
    sandbox.scriptNext({{"path", "/ravex/api/viagem-faturada/1002/entrega/1003/nota"}, {"exact", true}, {"status", 200},
                        {"body", R"({"success":false,"message":"Nota fiscal duplicada"})"},
                        {"content_type", "application/json"}});
    const ProgramOutcome sent = run({"trip", "send", "--company", "1", "--load", "900"});
    EXPECT_EQ(sent.exitCode, 1);
    EXPECT_TRUE(sent.errLines.contains(R"(Atenção! Falha no Envio de Nota Fiscal - {"success":false,"message":"Nota fiscal duplicada"}, )"
                                    "verique no console de integração"))
        << sent.errLines.join(u'\n').toStdString();
    EXPECT_FALSE(sent.errLines.contains("Notas Fiscal Concluída"));
    // The last log row holds its columns joined by '|', and its fields must match exactly.
    EXPECT_EQ(logRows().last(),
              QStringLiteral("ENVIARNOTASFISCAIS|Envio de Nota Fiscal Pendente INCLUSÃO|Integração Pendente (Cliente)|1|900"));
    // Coalescing the aggregate to '-' turns no id on any invoice into '-', while even one id would
    // give a comma-joined list.
    EXPECT_EQ(db.scalar(QStringLiteral("select coalesce(string_agg(id_integracao_monitoramento, ','), '-')"
                                       " from orvex_nfe.nota_fiscal")), "-");
}

TEST_F(TripCommandTest, UsageErrors)
{
    // Usage errors, an unknown operation or a missing --load, exit 2, apart from the exit 1 of
    // failed or refused runs.
    EXPECT_EQ(run({"trip", "fly", "--company", "1", "--load", "900"}).exitCode, 2);
    EXPECT_EQ(run({"trip", "send", "--company", "1"}).exitCode, 2);
}

} // namespace
} // namespace rot::test
