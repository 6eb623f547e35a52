// roteirizacao import: a company's return file through its importer, as a scheduler runs it.
#include "cli/ProgramRun.h"
#include "fixtures/Application.h"
#include "fixtures/SandboxServer.h"
#include "fixtures/TestDatabase.h"
#include "screen/OrderRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace rot::test {
namespace {

// Company 1 has orders 101 and 102, and company 2 has order 201. With vehicle ABC-1234, return
// files can mix valid orders with another company's order.
class ImportCommandTest : public testing::Test, protected WithApplication {
protected:
    ImportCommandTest()
    {
        rows.empresa(2);
        rows.pedido(101);
        rows.pedido(102);
        rows.pedido(201, {{"codigo_empresa", "2"}});
        // The session user is linked only to company 1, the company every runImport passes.
        db.exec("insert into orvex.usuario_empresa values (session_user, 1);"
                "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) values (1, 'ABC-1234', 'A')");
    }

    // Rewrites rotas.txt in the temporary folder on each call. The previous content is replaced,
    // and the extra arguments follow the path.
    ProgramOutcome run(const QByteArray &content, const QStringList &extra = {})
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("rotas.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        file.close();
        return runImport(QStringList{path} + extra);
    }

    ProgramOutcome runImport(const QStringList &arguments)
    {
        // Prefixes "import --company 1" to the arguments. The VisilogImportCommandTest cases pass
        // a period instead of a path.
        return runProgram(QStringList{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("1")} + arguments,
                          db.conninfo());
    }

    // The number of return rows. After the good two-line file the tests expect 1.
    int written() { return db.scalar("select count(*) from orvex_ven.retorno_roteirizador").toInt(); }

    TestDatabase db;
    OrderRows rows{db};
    QTemporaryDir folder;
};

// A header line, then two CRLF records on the same plate. Order 102 comes first and 101 second,
// which the test reads back as ordem_carregamento 101:2,102:1.
const QByteArray kGood = "H\r\nABC-1234;10;1;2024-03-15;102;1;0;0;\r\nABC-1234;10;2;2024-03-15;101;1;0;0;\r\n";
// kGood with the first record changed to order 201, which belongs to company 2.
const QByteArray kOtherCompany = "H\r\nABC-1234;10;1;2024-03-15;201;1;0;0;\r\nABC-1234;10;2;2024-03-15;101;1;0;0;\r\n";

TEST_F(ImportCommandTest, ExitStatusFollowsTheImportsResult)
{
    const ProgramOutcome inconsistent = run(kOtherCompany);
    EXPECT_EQ(inconsistent.exitCode, 3) << inconsistent.err.toStdString();
    EXPECT_EQ(inconsistent.out, QStringLiteral("201\tABC-1234\tO pedido não é da empresa selecionada.\n"));
    EXPECT_TRUE(inconsistent.err.contains(QStringLiteral("Os pedidos listados não foram importados")));
    EXPECT_EQ(written(), 0);

    const ProgramOutcome failed = run("H\r\nABC-1234;10.5;1;2024-03-15;102;1;0;0;\r\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: "
                                         "Linha 2: '10.5' não é um número válido.\n"));

    const ProgramOutcome imported = run(kGood);
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.err, QStringLiteral("Arquivo importado com sucesso!\n"));
    EXPECT_EQ(written(), 1);
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' order by sequencial_pedido)"
                        " from orvex_ven.pedido where sequencial_romaneio is not null"),
              QStringLiteral("101:2,102:1"));
}

// Nor does a dry run or a refused file take numbers from the load sequence: only
// loads that are kept are numbered.
TEST_F(ImportCommandTest, DryRunReportsTheSameAndWritesNothing)
{
    // Each call runs nextval, so it takes a number itself. Its second call returning before + 1
    // shows that the runs in between took none.
    const auto loadSequence = [&] { return db.scalar("select nextval('orvex_ven.sq_romaneio')").toLongLong(); };
    const qint64 before = loadSequence();

    const ProgramOutcome inconsistent = run(kOtherCompany, {QStringLiteral("--dry-run")});
    EXPECT_EQ(inconsistent.exitCode, 3);
    EXPECT_EQ(inconsistent.out, QStringLiteral("201\tABC-1234\tO pedido não é da empresa selecionada.\n"));
    // The refused file without --dry-run must not take a number either.
    EXPECT_EQ(run(kOtherCompany).exitCode, 3);

    const ProgramOutcome imported = run(kGood, {QStringLiteral("--dry-run")});
    EXPECT_EQ(imported.exitCode, 0);
    EXPECT_EQ(imported.err, QStringLiteral("Arquivo importado com sucesso!\nSimulação: nada foi gravado no banco de dados.\n"));
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(db.scalar("select count(*) from orvex_ven.romaneio"), QStringLiteral("0"));
    // The sequence moved only by this lambda's own call, so neither the dry run nor the refused
    // run consumed a load number.
    EXPECT_EQ(loadSequence(), before + 1);

    // The kept import's load takes the next number, and its orders are tied to it.
    EXPECT_EQ(run(kGood).exitCode, 0);
    // The kept import's load takes before + 2, the number right after the lambda's last call, and
    // both orders point to that load.
    EXPECT_EQ(db.scalar("select string_agg(r.sequencial_romaneio || ':' || p.sequencial_pedido, ',' order by p.sequencial_pedido)"
                        " from orvex_ven.romaneio r join orvex_ven.pedido p using (sequencial_romaneio)"),
              QStringLiteral("%1:101,%1:102").arg(before + 2));
}

// A workstation that keeps an order locked (a screen left in a transaction) does
// not hold a scheduled import for ever: the wait ends in words, nothing written.
TEST_F(ImportCommandTest, ALockHeldElsewhereEndsTheRunAfterTheLockTimeOut)
{
    // A second session that holds a row lock on order 101 inside a transaction left open.
    std::unique_ptr<PGconn, decltype(&PQfinish)> other(db.connect(), &PQfinish);
    execOn(other.get(), QStringLiteral("begin; select 1 from orvex_ven.pedido where sequencial_pedido = 101 for update"));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("rotas.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kGood);
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sets the program's lock time-out to 1, so the wait for order 101 ends quickly instead of
    // hanging the test.
    environment.insert(QStringLiteral("ROTEIRIZACAO_DB_LOCK_TIMEOUT"), QStringLiteral("1"));

    const ProgramOutcome outcome = runProgram({"import", "--company", "1", path}, db.conninfo(), environment);

    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("Outra sessão está bloqueando os registros e a espera terminou.")))
        << outcome.err.toStdString();
    // The lock time-out fails the whole import; no return row of the file is kept.
    EXPECT_EQ(written(), 0);
}

// What stops a command before it asks or reads anything: a company that does
// not exist (every command), and a return file that is not a regular file, is
// over the size limit or is empty. Nothing is written, nothing printed on
// standard output; the program does not hang on a named pipe.
TEST_F(ImportCommandTest, RefusalsBeforeAnyQuestionOrRead)
{
    const QDir dir(folder.path());
    const auto file = [&](const char *name, qint64 size) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(size)); // sparse: nothing is written to disk
        return f.fileName();
    };
    const QString empty = file("vazio.txt", 0);
    // One byte over 64 MB, which is the default limit the refusal names.
    const QString big = file("grande.txt", 64 * 1024 * 1024 + 1);
    // One byte over 1 MB. Only the case run with limitOne refuses it.
    const QString overOne = file("maior-que-1.txt", 1024 * 1024 + 1);
    QProcessEnvironment limitOne = QProcessEnvironment::systemEnvironment();
    limitOne.insert(QStringLiteral("ROTEIRIZACAO_RETURN_FILE_LIMIT_MB"), QStringLiteral("1"));

    struct Case {
        const char *name;
        QStringList arguments;
        QString err;
        // Defaults to the system environment, so only the case that passes limitOne runs with a
        // different limit.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    };
    const QString noCompany = QStringLiteral("Empresa 77 não encontrada.\n");
    // Company 77 is absent from the fixture. Every command must refuse it with the same single
    // line.
    std::vector<Case> cases = {
        {"export", {"export", "--company", "77", "--all"}, noCompany},
        {"import", {"import", "--company", "77", empty}, noCompany},
        {"initial-load", {"initial-load", "clients", "--company", "77"}, noCompany},
        {"trip", {"trip", "send", "--company", "77", "--load", "1"}, noCompany},
        {"cnpj", {"cnpj", "--company", "77", "12.345.678/0001-95", "SP"}, noCompany},
        {"cep", {"cep", "--company", "77", "01310-100"}, noCompany},
        {"empty file", {"import", "--company", "1", empty}, QStringLiteral("O arquivo de retorno está vazio.\n")},
        {"folder", {"import", "--company", "1", folder.path()},
         QStringLiteral("O arquivo %1 não é um arquivo comum.\n").arg(folder.path())},
        {"over the default limit", {"import", "--company", "1", big},
         QStringLiteral("O arquivo %1 é maior que o limite de 64 MB.\n").arg(big)},
        {"over the limit set", {"import", "--company", "1", overOne},
         QStringLiteral("O arquivo %1 é maior que o limite de 1 MB.\n").arg(overOne), limitOne},
    };
#ifndef Q_OS_WIN // Windows has no named pipe in a folder
    const QString pipe = dir.filePath(QStringLiteral("fila.txt"));
    // A named pipe in the temporary folder. Only its file type is checked, so the program refuses
    // it without opening it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    cases.push_back({"named pipe", {"import", "--company", "1", pipe},
                     QStringLiteral("O arquivo %1 não é um arquivo comum.\n").arg(pipe)});
#endif
    // Every case is run on the same database, so written() staying 0 shows that none of them wrote
    // anything.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramOutcome outcome = runProgram(c.arguments, db.conninfo(), c.environment);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, QString());
        EXPECT_EQ(written(), 0);
    }
}

// Company 1 on Visilog: the routes of the period come from the sandbox's service.
class VisilogImportCommandTest : public ImportCommandTest {
protected:
    // Puts company 1 on layout 2 with its Visilog credentials. The sandbox's URL goes into the
    // process environment through qputenv, and the destructor removes it.
    VisilogImportCommandTest()
    {
        db.exec("update orvex_ven.parametros set layout_exportacao_dados = 2, usuario_ws_visilog = 'visilog.boamesa',"
                " senha_ws_visilog = 'segredo-1' where codigo_empresa = 1");
        qputenv("ROTEIRIZACAO_VISILOG_HOST", sandbox.baseUrl().toUtf8());
    }
    ~VisilogImportCommandTest() override { qunsetenv("ROTEIRIZACAO_VISILOG_HOST"); }

    // Uses the same user and password as the constructor stored, so the service accepts the call
    // and answers with the given routes.
    void serve(const nlohmann::json &routes)
    {
        sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", "segredo-1"}, {"routes", routes}});
    }

    SandboxServer sandbox;
    const QStringList period{QStringLiteral("--from"), QStringLiteral("01/03/2024"), QStringLiteral("--to"),
                             QStringLiteral("31/03/2024")};
};

// One route carrying order 101 of company 1 and order 201 of company 2.
const nlohmann::json kVisilogRoute = nlohmann::json::parse(R"([{"ROT_CODROTA":"R-1","ROT_PLACA":"ABC-1234","ROT_LISTPED":[
    {"PED_DOC":101,"PED_ROTA_SEQ":1,"PED_ROTA":11},{"PED_DOC":201,"PED_ROTA_SEQ":2,"PED_ROTA":11}]}])");

TEST_F(VisilogImportCommandTest, ThePeriodsRoutesAreFetchedAndImported)
{
    serve(kVisilogRoute);
    const ProgramOutcome dry = runImport(period + QStringList{QStringLiteral("--dry-run")});
    // Order 201 is refused even in the dry run, so the exit code is 3 and not 0.
    EXPECT_EQ(dry.exitCode, 3) << dry.err.toStdString();
    EXPECT_EQ(written(), 0);
    EXPECT_TRUE(dry.err.endsWith(QStringLiteral("Simulação: nada foi gravado no banco de dados.\n")));
    // The period's dates reach the service in the request body, in the same day/month/year form as
    // the arguments.
    const QByteArray body = sandbox.requests().back().body;
    EXPECT_TRUE(body.contains("<dateI>01/03/2024</dateI>")) << body.toStdString();
    EXPECT_TRUE(body.contains("<dateF>31/03/2024</dateF>")) << body.toStdString();

    // The valid order is kept, the other company's order listed and left out.
    const ProgramOutcome imported = runImport(period);
    EXPECT_EQ(imported.exitCode, 3) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QStringLiteral("201\tABC-1234\tO pedido não é da empresa selecionada.\n"));
    EXPECT_EQ(written(), 1);
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido::text, ',') from orvex_ven.pedido"
                        " where sequencial_romaneio is not null"),
              QStringLiteral("101"));
}

TEST_F(VisilogImportCommandTest, NothingToImportAndWrongArguments)
{
    // An empty route list is not an error: exit 0 with a message and nothing written.
    serve(nlohmann::json::array());
    const ProgramOutcome empty = runImport(period);
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.err, QStringLiteral("Não foi Encontrada rotas Ativas nesse Período!\n"));
    EXPECT_EQ(written(), 0);

    // A file argument on a Visilog company is an argument error with exit 2, before the service is
    // called.
    const ProgramOutcome withFile = runImport({QStringLiteral("rotas.txt")});
    EXPECT_EQ(withFile.exitCode, 2);
    EXPECT_TRUE(withFile.err.startsWith(QStringLiteral("the routes of this company come from the Visilog web service")))
        << withFile.err.toStdString();

    // The service down: an error line, nothing written.
    sandbox.scriptNext({{"drop", true}});
    const ProgramOutcome down = runImport(period);
    EXPECT_EQ(down.exitCode, 1);
    EXPECT_FALSE(down.err.contains(QStringLiteral("segredo-1")));
    EXPECT_EQ(written(), 0);
}

TEST_F(VisilogImportCommandTest, TheServicesOwnTextIsShownAndAnOrderListedTwiceIsOneLine)
{
    // The result carries the service's own refusal text, which becomes the only error line, with
    // exit 1.
    sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", "segredo-1"}, {"result", "F:Usuario invalido"}});
    const ProgramOutcome refused = runImport(period);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, QStringLiteral("F:Usuario invalido\n"));
    EXPECT_EQ(written(), 0);

    // The lines printed are the rows the table keeps.
    serve(nlohmann::json::parse(R"([{"ROT_CODROTA":"R-1","ROT_PLACA":"ABC-1234","ROT_LISTPED":[
        {"PED_DOC":201,"PED_ROTA_SEQ":1,"PED_ROTA":11},{"PED_DOC":201,"PED_ROTA_SEQ":2,"PED_ROTA":11}]}])"));
    const ProgramOutcome twice = runImport(period);
    EXPECT_EQ(twice.exitCode, 3) << twice.err.toStdString();
    EXPECT_EQ(twice.out, QStringLiteral("201\tABC-1234\tO pedido não é da empresa selecionada.\n"));
    // Order 201 is listed twice by the route but kept as one inconsistency row and printed once.
    EXPECT_EQ(db.scalar("select count(*) from orvex_ven.retorno_roteirizador_inconsis"), QStringLiteral("1"));
}

} // namespace
} // namespace rot::test
