// The roteirizacao program run as a scheduler runs it: the same files as the
// screen, the files on standard output, the messages on standard error, exit codes.
#include "cli/ProgramRun.h"
#include "fixtures/ScriptedDialogs.h"
#include "platform/db/Query.h"
#include "screen/MainScreenFixture.h"
#include "screen/OrderRows.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QFile>

namespace rot::test {
namespace {

// Runs the command-line program against the fixture's database, with orders seeded so that the
// screen's export and the program's can be compared file for file.
class CommandLineTest : public MainScreenFixture {
protected:
    // Fixes both sessions' clock, ties session_user to company 1, and seeds orders 10, 11 and 12,
    // each with two items.
    CommandLineTest() : rows(db)
    {
        // The screen's session and every session the program opens read the same clock.
        // The orders' category asks for no SEFAZ check: the export alone is compared here.
        db.exec(QStringLiteral("CALL orvex.fixa_sysdate('2024-03-15 14:20:00');"
                               "ALTER DATABASE \"%1\" SET orvex.sysdate_fixa = '2024-03-15 14:20:00';"
                               "insert into orvex.usuario_empresa values (session_user, 1);"
                               "update orvex_ven.categoria_pedido set consulta_sit_cliente_sefaz = 0")
                    .arg(db.name()));
        // Client 2 and product 2 get values of their own, a name and a net weight of 0.25, so the
        // files carry a second client and a fractional weight.
        rows.cliente(2, {{"razao_social", "'ARMAZEM DOIS IRMAOS'"}});
        rows.produto(2, {{"peso_liquido", "0.25"}});
        // Orders 10 and 12 go to client 1 and order 11 to client 2; each holds 3 units at 2.5
        // (7.5) on its first item and 4 units of product 2 at 1.1 (4.4) on its second.
        for (int pedido : {10, 11, 12}) {
            rows.pedido(pedido, {{"codigo_cliente", pedido == 11 ? "2" : "1"}});
            rows.item(pedido, {{"quantidade", "3"}, {"valor_unitario", "2.5"}});
            rows.item(pedido, {{"sequencial_produto", "2"}, {"quantidade", "4"}, {"valor_unitario", "1.1"}});
        }
    }

    // Points company 1 at an export layout and folder; the cases pair 1 with Generic, 3 with
    // PathFind and 5 with Roadnet, and an empty folder stores an empty path.
    void setParameters(int layout, const QString &folder)
    {
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = %1,"
                               " caminho_gravacao_arquivo_exp = '%2' where codigo_empresa = 1")
                    .arg(layout)
                    .arg(folder));
    }

    ProgramOutcome run(const QStringList &arguments) { return runProgram(arguments, db.conninfo()); }

    // The screen's export of the ticked orders into folder.
    void exportThroughScreen(int layout, const QString &folder, std::initializer_list<int> orders,
                             const QString &success)
    {
        setParameters(layout, folder);
        ScriptedDialogs dialogs;
        TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
        s.B_LocalizarClick();
        db::Query &pendentes = s.query(QStringLiteral("Q_Pedidos"));
        // Ticking sets SELECIONADO to 1 on the data set directly, for every row whose
        // SEQUENCIAL_PEDIDO is in orders, whatever order orders lists them in.
        for (int row = 0; row < pendentes.recordCount(); ++row)
            for (int order : orders)
                if (pendentes.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == order)
                    pendentes.setValue(row, pendentes.requireField(QStringLiteral("SELECIONADO")), 1);
        // The scripted dialogs answer the send question yes and expect exactly the case's success
        // text as an information message.
        dialogs.answerConfirm(true);
        dialogs.expectMessage(ui::MessageKind::Information, success);
        s.B_GerarClick();
        // The screen is released before the program's turn, after its files are written.
        screen.reset();
        // The orders are pending again for the program's turn.
        db.exec(QStringLiteral("delete from orvex_ven.pedido_integracao"));
    }

    // A file that fails to open is reported with its path and reads as empty, which makes the
    // comparison fail unless both sides are missing.
    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    OrderRows rows;
    // The screen writes under byScreen and the program under byProgram, each in a subfolder named
    // after the case.
    QTemporaryDir byScreen;
    QTemporaryDir byProgram;
};

// For each layout, the screen and the program export orders 10 and 12 under the fixed clock, and
// every file the program writes must match the screen's byte for byte.
TEST_F(CommandLineTest, ExportWritesTheSameBytesAsTheScreen)
{
    struct Case {
        const char *name;
        int layout;
        QString success;
        QStringList files;
    };
    // Names come from the fixed clock of 15/03/2024 14:20:00: the generic layout stamps date and
    // time as 15032024_142000, the other two the date as 15-03-2024.
    const Case cases[] = {
        {"Generic", 1, QStringLiteral("Arquivo gerado com sucesso!"), {"CLI15032024_142000.txt", "PED15032024_142000.txt"}},
        {"Roadnet", 5, QStringLiteral("Arquivos gerados com sucesso!"),
         {"Pedido-15-03-2024.txt", "Produto-15-03-2024.txt"}},
        {"PathFind", 3, QStringLiteral("Arquivos gerados com sucesso!"),
         {"REMESSA_CLIENTE-15-03-2024.txt", "REMESSA_PRODUTO-15-03-2024.txt", "REMESSA_PEDIDO-15-03-2024.txt"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString screenFolder = QDir(byScreen.path()).filePath(QLatin1String(c.name));
        const QString programFolder = QDir(byProgram.path()).filePath(QLatin1String(c.name));
        // The generic layout writes into an existing folder only.
        QDir().mkpath(screenFolder);
        QDir().mkpath(programFolder);
        // The screen runs first; the parameters are then pointed at the program's folder, so each
        // writer fills its own.
        exportThroughScreen(c.layout, screenFolder, {10, 12}, c.success);

        setParameters(c.layout, programFolder);
        // The orders go as 12,10, high to low, and must still give the screen's bytes; the period
        // ends on the fixed day.
        const ProgramOutcome outcome = run({"export", "--company", "1", "--from", "01/03/2024", "--to", "15/03/2024",
                                     "--orders", "12,10"});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        QStringList expected;
        for (const QString &file : c.files)
            expected << printedPath(programFolder, file);
        // Standard output holds exactly one printed path per file, in the case's order.
        EXPECT_EQ(outcome.lines, expected);
        // The question answered for the user, then the writer's word.
        EXPECT_EQ(outcome.err, QStringLiteral("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos"
                                              " selecionados?\n")
                                   + c.success + u'\n');
        for (const QString &file : c.files)
            EXPECT_EQ(bytes(QDir(programFolder).filePath(file)), bytes(QDir(screenFolder).filePath(file)))
                << file.toStdString();
        // Only 10 and 12 end up marked 'E', listed ascending, and the table is emptied before the
        // next case.
        EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(sequencial_pedido::text, ',' order by 1)"
                                           " from orvex_ven.pedido_integracao where situacao_integracao = 'E'")),
                  QStringLiteral("10,12"));
        db.exec(QStringLiteral("delete from orvex_ven.pedido_integracao"));
    }
}

// Each bad run exits 2 for a usage error or 1 for a refused run, and leaves nothing on standard
// output, no file or folder under byProgram and no integration row.
TEST_F(CommandLineTest, ExitCodesAndOutputs)
{
    struct Case {
        const char *name;
        QString folder;
        QStringList arguments;
        int exitCode;
        QString errContains;
        // Layout 5 unless a case says otherwise; the last case sets 1, whose system the program
        // reports as taking no initial loads.
        int layout = 5;
    };
    const Case cases[] = {
        {"an order not in the list", QStringLiteral("ok"),
         {"export", "--company", "1", "--from", "01/03/2024", "--to", "15/03/2024", "--orders", "10,99"}, 2,
         QStringLiteral("order 99 is not in the list")},
        {"no company", QStringLiteral("ok"), {"export", "--all"}, 2, QStringLiteral("--company")},
        {"orders and all together", QStringLiteral("ok"),
         {"export", "--company", "1", "--all", "--orders", "10"}, 2, QStringLiteral("either --orders or --all")},
        {"an unknown command", QStringLiteral("ok"), {"exportar"}, 2, QStringLiteral("unknown command")},
        {"a missing export folder", QString(),
         {"export", "--company", "1", "--from", "01/03/2024", "--to", "15/03/2024", "--all"}, 1,
         QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\"")},
        // A reversed period would select nothing and pass for a success.
        {"a reversed export period", QStringLiteral("ok"),
         {"export", "--company", "1", "--from", "31/12/2024", "--to", "01/01/2024", "--all"}, 2,
         QStringLiteral("--from 31/12/2024 is after --to 01/01/2024")},
        {"a reversed initial-load period", QStringLiteral("ok"),
         {"initial-load", "clients", "--company", "1", "--from", "16/03/2024", "--to", "15/03/2024"}, 2,
         QStringLiteral("--from 16/03/2024 is after --to 15/03/2024")},
        {"a reversed console period", QStringLiteral("ok"),
         {"console", "list", "--from", "02/01/2024", "--to", "01/01/2024"}, 2,
         QStringLiteral("--from 02/01/2024 is after --to 01/01/2024")},
        {"initial loads of a system without them", QStringLiteral("ok"),
         {"initial-load", "clients", "--company", "1", "--from", "01/03/2024", "--to", "15/03/2024"}, 1,
         QStringLiteral("O sistema de roteirização da empresa 1 não recebe cargas iniciais."), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 'ok' names a folder under byProgram that is never created, so the emptiness check below
        // also shows the program created none; an empty folder tests the missing export path.
        setParameters(c.layout, c.folder.isEmpty() ? QString() : QDir(byProgram.path()).filePath(c.folder));
        const ProgramOutcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_TRUE(outcome.err.contains(c.errContains)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.lines.isEmpty()) << outcome.lines.join(u' ').toStdString();
        EXPECT_TRUE(QDir(byProgram.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_ven.pedido_integracao")), "0");
    }
}

// Help as scripts expect it: on standard output, exit 0, for the program and each
// command; a usage error says what was wrong in one line and where the usage is.
TEST_F(CommandLineTest, HelpVersionAndUsageErrors)
{
    for (const char *command : {"export", "initial-load", "import", "trip", "cnpj", "cep", "console"}) {
        SCOPED_TRACE(command);
        const ProgramOutcome help = run({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        // Each command's usage must start with "usage:" and its own invocation line, and carry the
        // three fixed phrases below.
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage:\n  roteirizacao %1 ").arg(QLatin1String(command))))
            << help.out.toStdString();
        for (const char *words : {"Messages go to standard error", "Exit status: 0 finished", "ROTEIRIZACAO_CONFIG"})
            EXPECT_TRUE(help.out.contains(QLatin1String(words))) << words;
    }
    // The program's help lists every command on its own indented line.
    const ProgramOutcome all = run({"--help"});
    EXPECT_EQ(all.exitCode, 0);
    for (const char *command : {"export", "initial-load", "import", "trip", "cnpj", "cep", "console"})
        EXPECT_TRUE(all.out.contains(QStringLiteral("\n  roteirizacao %1 ").arg(QLatin1String(command)))) << command;

    const ProgramOutcome version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version is one line, 1.0 and a build number, ending in a newline.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^roteirizacao 1\\.0\\.\\d+\n$")).match(version.out).hasMatch())
        << version.out.toStdString();

    // The conflicting arguments from ExitCodesAndOutputs are checked here for the whole message:
    // the error line, then the line naming the command's help.
    const ProgramOutcome wrong = run({"export", "--company", "1", "--all", "--orders", "10"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, QStringLiteral("give either --orders or --all\nroteirizacao export --help shows its usage.\n"));
}

// A server that accepts the connection and never answers: the run ends after the
// connection time-out, in one line of words with libpq's detail after it.
TEST(CommandLineConnection, AServerThatNeverAnswersEndsTheRunWithTheTimeOutsWords)
{
    QTcpServer silent; // the system completes the handshake; nothing is ever read or said
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The caller's PGCONNECT_TIMEOUT is removed so that only the program's own variable, set to 2,
    // bounds the wait.
    environment.remove(QStringLiteral("PGCONNECT_TIMEOUT"));
    environment.insert(QStringLiteral("ROTEIRIZACAO_DB_CONNECT_TIMEOUT"), QStringLiteral("2"));
    const ProgramOutcome outcome = runProgram(
        {"console", "pending"},
        QStringLiteral("host=127.0.0.1 port=%1 dbname=erp user=rot sslmode=disable").arg(silent.serverPort()), environment);
    EXPECT_EQ(outcome.exitCode, 1);
    // Exactly two lines: the program's own message naming the settings to check, then libpq's
    // detail with its time-out words.
    ASSERT_EQ(outcome.errLines.size(), 2) << outcome.err.toStdString();
    EXPECT_EQ(outcome.errLines[0], QStringLiteral("Não foi possível conectar ao banco de dados: verifique o servidor, a porta,"
                                                  " o banco, o usuário e a senha (--conninfo, PG* ou DB_SERVER, DB_USER,"
                                                  " DB_PASSWORD)."));
    EXPECT_TRUE(outcome.errLines[1].contains(QLatin1String("timeout expired"))) << outcome.err.toStdString();
}

TEST_F(CommandLineTest, InitialLoadOfClientsWritesTheCompanysClientFile)
{
    // Layout 5 takes initial loads and writes the client file straight into the temporary folder.
    setParameters(5, byProgram.path());
    const ProgramOutcome outcome = run({"initial-load", "clients", "--company", "1", "--from", "01/03/2024", "--to", "15/03/2024"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.lines, QStringList{printedPath(byProgram.path(), QStringLiteral("REMESSA_CLIENTE-15-03-2024.txt"))});
    EXPECT_EQ(outcome.err, QStringLiteral("Deseja gerar a carga inicial dos clientes?\nArquivo gerado com sucesso!\n"));
    // The file's lines end in CRLF, two of them for this data.
    EXPECT_EQ(bytes(outcome.lines.value(0)).count("\r\n"), 2);
}

} // namespace
} // namespace rot::test
