// The program's registration commands against the sandbox and a real database:
// the export's SEFAZ check, one CNPJ consultation, one postal-code lookup.
#include "cli/ProgramRun.h"
#include "registration/RegistrationFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

namespace rot::test {
namespace {

class RegistrationCommandsTest : public RegistrationFixture {
protected:
    RegistrationCommandsTest()
    {
        // ALTER DATABASE fixes the date for every later session, including the program's own
        // connection, which is why the export files below are dated 15-03-2024.
        db.exec(QStringLiteral("ALTER DATABASE \"%1\" SET orvex.sysdate_fixa = '2024-03-15 14:20:00';"
                               "insert into orvex.usuario_empresa values (session_user, 1)")
                    .arg(db.name()));
        // Client 3 gets a CNPJ whose digits the nfe sandbox is told to report as blocked.
        rows.cliente(3, {{"cgc", "'98.765.432/0001-98'"}});
        sandbox.configure("nfe", {{"blocked", {"98765432000198"}}});
    }

    ProgramOutcome run(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sends the program's postal-code lookups to the sandbox instead of the real service.
        environment.insert(QStringLiteral("ROTEIRIZACAO_CEP_HOST"), sandbox.baseUrl());
        return runProgram(arguments, db.conninfo(), environment);
    }

    // Receives the export's files and is removed with the fixture.
    QTemporaryDir folder;
};

TEST_F(RegistrationCommandsTest, ExportChecksTheClientsFirstAndLeavesTheBlockedOrdersOut)
{
    // Company 1 exports in layout 5 into the temporary folder.
    db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = 5,"
                           " caminho_gravacao_arquivo_exp = '%1' where codigo_empresa = 1")
                .arg(folder.path()));
    // Order 10 belongs to blocked client 3, and order 11 to the default client.
    rows.pedido(10, {{"codigo_cliente", "3"}});
    rows.pedido(11);
    for (int pedido : {10, 11})
        rows.item(pedido, {{"quantidade", "3"}, {"valor_unitario", "2.5"}});

    const ProgramOutcome o = run({"export", "--company", "1", "--orders", "10,11"});
    EXPECT_EQ(o.exitCode, 0) << o.err.toStdString();
    // Standard output lists only the files written, one path per line, named with the fixed date.
    EXPECT_EQ(o.lines, (QStringList{printedPath(folder.path(), "Pedido-15-03-2024.txt"),
                                  printedPath(folder.path(), "Produto-15-03-2024.txt")}));
    EXPECT_TRUE(o.err.contains(QStringLiteral("SEFAZ 10 3-MERCADO BOM PRECO LTDA: BLOQUEADO (bloqueado: SIM)\n"))) << o.err.toStdString();
    EXPECT_TRUE(o.err.contains(QStringLiteral("SEFAZ 11 1-MERCADO BOM PRECO LTDA: HABILITADO (bloqueado: NÃO)\n"))) << o.err.toStdString();
    // Only order 11 gets an integration row; blocked order 10 is left out of the export.
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido::text, ',') from orvex_ven.pedido_integracao"), "11");
    // Each order keeps its SEFAZ result: 10 marked B and 11 marked H.
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido || situacao_sintegra, ',' order by 1) from orvex_ven.pedido"),
              "10B,11H");

    // The re-send of sent orders is not checked again.
    const ProgramOutcome resend = run({"export", "--company", "1", "--orders", "11", "--resend"});
    EXPECT_EQ(resend.exitCode, 0) << resend.err.toStdString();
    EXPECT_FALSE(resend.err.contains(QStringLiteral("SEFAZ"))) << resend.err.toStdString();
    // Two occurrence rows, as many as the first run's two SEFAZ checks, so the re-send added none.
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.ocorrencia_cliente"), "2");
}

TEST_F(RegistrationCommandsTest, CnpjPrintsTheConsultationsResult)
{
    // drop makes the sandbox drop the next middleware request; lines must each appear somewhere in
    // standard output.
    struct Case {
        const char *cnpj;
        bool drop;
        int exitCode;
        QStringList lines;
    };
    const Case cases[] = {
        {"12.345.678/0001-95", false, 0,
         {"Resultado: 0", "Retorno: 111 - Consulta cadastro com uma ocorrencia", "Situação: 1",
          "Nome: CLIENTE DEMO 12345678", "CNPJ: 12345678000195",
          QStringLiteral("Endereço: AVENIDA PAULISTA 1000 BELA VISTA SÃO PAULO-SP"), "CEP: 01310-100"}},
        {"98.765.432/0001-98", false, 0, {"Resultado: 1", "Situação: 0"}},
        // The middleware out of reach: not consulted, and the run did not finish.
        {"11.111.111/0001-91", true, 1, {"Resultado: 9", "Situação: "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cnpj);
        if (c.drop)
            sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"drop", true}});
        // The state is given in lower case ("sp") and is still accepted.
        const ProgramOutcome o = run({"cnpj", "--company", "1", c.cnpj, "sp"});
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err.toStdString();
        for (const QString &line : c.lines)
            EXPECT_TRUE(o.lines.contains(line)) << line.toStdString() << " in\n" << o.lines.join(u'\n').toStdString();
    }
    // Without the state argument the command is refused with 2.
    EXPECT_EQ(run({"cnpj", "--company", "1", "12.345.678/0001-95"}).exitCode, 2);

    // A CNPJ without 14 digits is refused before any call.
    const size_t asked = consultations();
    for (const char *cnpj : {"12.345.678/0001", "12.345.678/0001-955", "ABC"})
        EXPECT_EQ(run({"cnpj", "--company", "1", cnpj, "SP"}).exitCode, 2) << cnpj;
    EXPECT_EQ(consultations(), asked);
}

TEST_F(RegistrationCommandsTest, CepPrintsTheAddressAndAddsTheUnknownCity)
{
    // The MD5, in hex, of the database's name followed by "11222333000181", handed to the
    // sandbox's cep service.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((db.name() + QStringLiteral("11222333000181")).toUtf8(), QCryptographicHash::Md5).toHex());
    sandbox.configure("cep", {{"hashes", {hash.toStdString()}}});
    struct Case {
        const char *cep;
        int status; // of the service; 0 as it answers
        int exitCode;
        QStringList lines;
    };
    const Case cases[] = {
        {"01310-100", 0, 0,
         {"Resultado: 0", "CEP: 01310-100", "Endereço: AVENIDA PAULISTA", "Bairro: BELA VISTA",
          QStringLiteral("Município: SÃO PAULO-SP (IBGE 3550308, cidade 100000)")}},
        {"99999-999", 0, 0, {"Resultado: -1"}},
        {"01310-100", 503, 1, {"Resultado: 9"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cep);
        // A nonzero status scripts the next /WS/ request to fail with it, giving result 9 and exit
        // 1.
        if (c.status)
            sandbox.scriptNext({{"path", "/WS/"}, {"status", c.status}, {"body", "down"}});
        const ProgramOutcome o = run({"cep", "--company", "1", c.cep});
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err.toStdString();
        // Only the leading lines are compared; the output may go on after them.
        EXPECT_EQ(o.lines.mid(0, c.lines.size()), c.lines) << o.lines.join(u'\n').toStdString();
    }
    // The lookup added the unknown city São Paulo to the city table with id 100000.
    EXPECT_EQ(db.scalar("select descricao || '|' || id_cidade from orvex_fin.cidade"), QStringLiteral("SÃO PAULO|100000"));
    // A postal code without its hyphen is refused with 2.
    EXPECT_EQ(run({"cep", "--company", "1", "01310100"}).exitCode, 2);
}

} // namespace
} // namespace rot::test
