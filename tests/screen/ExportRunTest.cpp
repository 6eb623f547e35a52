// The send and load buttons of the main screen on a real database: files
// written per layout, status rows, the lists afterwards, refusals and failures.
#include "fixtures/ScriptedDialogs.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/widgets/grid/DataGrid.h"
#include "screen/MainScreenFixture.h"
#include "screen/OrderRows.h"
#include "screen/widgets/ProgressPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>

namespace rot::test {
namespace {

using ui::MessageKind;

// Refusal shown when the export folder is unset or blank, compared verbatim.
const QString kFolderMissing = QStringLiteral(
    "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
    "\"Roteirização\". Por favor verifique.");
// Refusal that the PathFind and Roadnet layouts give when no order is ticked.
const QString kNoOrder =
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.");
// Question asked before sending from the pending list.
const QString kConfirmPending =
    QStringLiteral("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?");
// Question asked before sending again from the sent list, compared verbatim.
const QString kConfirmResend = QStringLiteral("Confima a geração dos Arquivos de Remessa para os pedidos selecionados?");

class ExportRunTest : public MainScreenFixture {
protected:
    // fixa_sysdate sets the database clock to 2024-03-15 14:20:00, which dates every file, as in
    // Pedido-15-03-2024.txt and CLI15032024_142000.txt.
    ExportRunTest() : rows(db)
    {
        // Orders are issued 10/03/2024: inside the screen's default period. Their category
        // asks for no SEFAZ check, which has tests of its own.
        db.exec(QStringLiteral("CALL orvex.fixa_sysdate('2024-03-15 14:20:00');"
                               "insert into orvex.usuario_empresa values (session_user, 1);"
                               "update orvex_ven.categoria_pedido set consulta_sit_cliente_sefaz = 0"));
        // Client 2 is in FRANCA; the grid filter test keeps only that city.
        rows.cliente(2, {{"razao_social", "'ARMAZEM DOIS IRMAOS'"}, {"cidade", "'FRANCA'"}});
    }

    // Orders with one item each, of client 1 unless told.
    void orders(std::initializer_list<int> numbers, int cliente = 1)
    {
        // Each order gets one item: 3 at 2.5.
        for (int number : numbers) {
            rows.pedido(number, {{"codigo_cliente", QString::number(cliente)}});
            rows.item(number, {{"quantidade", "3"}, {"valor_unitario", "2.5"}});
        }
    }

    void setLayout(int layout, const QString &folder)
    {
        // Both values are written for company 1, and the folder goes into the SQL as given,
        // whether a path, blanks or empty.
        db.exec(QStringLiteral("update orvex_ven.parametros set layout_exportacao_dados = %1,"
                               " caminho_gravacao_arquivo_exp = '%2' where codigo_empresa = 1")
                    .arg(layout)
                    .arg(folder));
    }

    // Without a folder argument, the test's temporary export directory is used.
    TF_IntegracaoPedidosRoteirizacao &searched(int layout) { return searched(layout, exportDir.path()); }
    TF_IntegracaoPedidosRoteirizacao &searched(int layout, const QString &folder)
    {
        // Layout and folder are written before the screen is shown and the search clicked.
        setLayout(layout, folder);
        TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
        s.B_LocalizarClick();
        // Lets queued events from the search run before the lists are read.
        QApplication::processEvents();
        return s;
    }



    QStringList listed(const char *list)
    {
        QStringList numbers;
        // Reads the screen's named dataset and returns one SEQUENCIAL_PEDIDO per record, in list
        // order.
        const db::Query &q = screen->query(QLatin1String(list));
        for (int row = 0; row < q.recordCount(); ++row)
            numbers << q.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toText();
        return numbers;
    }

    // "order|status|file" per status row, by order.
    QStringList statusRows()
    {
        // Each row comes as order|situacao_pedido|situacao_integracao|nome_arquivo; SkipEmptyParts
        // turns a result with no rows into an empty list.
        return db.scalar(QStringLiteral("select string_agg(sequencial_pedido || '|' || situacao_pedido || '|' ||"
                                        " situacao_integracao || '|' || nome_arquivo, ';' order by sequencial_pedido)"
                                        " from orvex_ven.pedido_integracao"))
            .split(u';', Qt::SkipEmptyParts);
    }

    // Only files, sorted by name, so expected lists are alphabetical.
    QStringList files() const { return QDir(exportDir.path()).entryList(QDir::Files, QDir::Name); }

    int tickedCount(const char *list)
    {
        const db::Query &q = screen->query(QLatin1String(list));
        int ticked = 0;
        for (int row = 0; row < q.recordCount(); ++row)
            ticked += q.value(row, QStringLiteral("SELECIONADO")).toInt() == 1;
        return ticked;
    }
    // Gives the path as the program prints it, the form that Roadnet and PathFind store in
    // nome_arquivo.
    QString path(const QString &name) const { return printedPath(exportDir.path(), name); }

    // The first field of every line: the order number of an order file; the
    // first width characters when the lines have fixed widths.
    QStringList firstFields(const QString &name, QChar separator = u';', int width = 0) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QStringList fields;
        // Empty pieces, such as the one after the last newline, are skipped. trimmed() drops the
        // '\r' and the padding of fixed-width fields.
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty())
                fields << (width > 0 ? QString::fromLatin1(line).left(width)
                                     : QString::fromLatin1(line).section(separator, 0, 0))
                              .trimmed();
        return fields;
    }

    OrderRows rows;
    ScriptedDialogs dialogs;
    // Each test gets its own empty export directory.
    QTemporaryDir exportDir;
};

TEST_F(ExportRunTest, RoadnetSendsTickedOrdersAndMovesThemToTheSentList)
{
    orders({10, 11, 12});
    // Layout 5 is Roadnet.
    searched(5);
    // Order 11 stays unticked.
    tick("Q_Pedidos", {10, 12});
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    screen->B_GerarClick();

    EXPECT_EQ(dialogs.confirmations(), QStringList{kConfirmPending});
    // One order file and one item file, dated by the fixed clock.
    EXPECT_EQ(files(), (QStringList{"Pedido-15-03-2024.txt", "Produto-15-03-2024.txt"}));
    EXPECT_EQ(firstFields(QStringLiteral("Pedido-15-03-2024.txt")), (QStringList{"10", "12"}));
    const QString pedido = path(QStringLiteral("Pedido-15-03-2024.txt"));
    // Each ticked order gets L and E and the order file's printed path.
    EXPECT_EQ(statusRows(), (QStringList{"10|L|E|" + pedido, "12|L|E|" + pedido}));
    // The sent orders leave the pending list and are found on the sent page.
    EXPECT_EQ(listed("Q_Pedidos"), QStringList{"11"});
    showPage("tabPedidoEnviado");
    EXPECT_EQ(listed("Q_PedidosEnviados"), (QStringList{"10", "12"}));
}

TEST_F(ExportRunTest, ResendRewritesTheRowKeepingItsIdAndTakesAnIdEachTime)
{
    orders({10});
    searched(5);
    tick("Q_Pedidos", {10});
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    screen->B_GerarClick();
    // Id of the status row from the first send.
    const QString id = db.scalar(QStringLiteral("select id_pedido_integracao from orvex_ven.pedido_integracao"));

    showPage("tabPedidoEnviado");
    // The second send comes from the sent list.
    tick("Q_PedidosEnviados", {10});
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    screen->B_GerarClick();

    EXPECT_EQ(dialogs.confirmations(), (QStringList{kConfirmPending, kConfirmResend}));
    // Both plain names are taken, so both files get _1.
    EXPECT_EQ(files(), (QStringList{"Pedido-15-03-2024.txt", "Pedido-15-03-2024_1.txt", "Produto-15-03-2024.txt",
                                    "Produto-15-03-2024_1.txt"}));
    // The same single row now names the new order file.
    EXPECT_EQ(statusRows(), QStringList{"10|L|E|" + path(QStringLiteral("Pedido-15-03-2024_1.txt"))});
    EXPECT_EQ(db.scalar(QStringLiteral("select id_pedido_integracao from orvex_ven.pedido_integracao")), id);
    // The sequence is one past the kept id: the re-send drew a value although the row kept its
    // first id. For example, id 7 with last_value 8.
    EXPECT_EQ(db.scalar(QStringLiteral("select last_value - %1 from orvex_ven.sq_pedido_integracao").arg(id)), "1");
    // The sent list keeps its rows and ticks after a re-send.
    EXPECT_EQ(listed("Q_PedidosEnviados"), QStringList{"10"});
}

TEST_F(ExportRunTest, PathFindWritesClientProductAndOrderFilesAndRecordsTheOrderFile)
{
    orders({20, 21});
    // Layout 3 is PathFind.
    searched(3);
    tick("Q_Pedidos", {20, 21});
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    screen->B_GerarClick();

    EXPECT_EQ(files(), (QStringList{"REMESSA_CLIENTE-15-03-2024.txt", "REMESSA_PEDIDO-15-03-2024.txt",
                                    "REMESSA_PRODUTO-15-03-2024.txt"}));
    const QString pedido = path(QStringLiteral("REMESSA_PEDIDO-15-03-2024.txt"));
    // Only the order file is recorded, although three files are written.
    EXPECT_EQ(statusRows(), (QStringList{"20|L|E|" + pedido, "21|L|E|" + pedido}));
    // Both orders were ticked, so the pending list is empty.
    EXPECT_TRUE(listed("Q_Pedidos").isEmpty());
}

TEST_F(ExportRunTest, GenericLayoutWritesOneClientLinePerClientInFirstTickedOrder)
{
    // Orders 30 and 32 belong to client 2, order 31 to client 1.
    orders({30, 32}, 2);
    orders({31}, 1);
    // Layout 1 is the generic layout.
    searched(1);
    tick("Q_Pedidos", {30, 31, 32});
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    screen->B_GerarClick();

    const QStringList written = files();
    ASSERT_EQ(written.size(), 2) << written.join(u' ').toStdString();
    // Names are checked through the minute of the fixed clock.
    EXPECT_TRUE(written[0].startsWith(QStringLiteral("CLI15032024_1420")));
    EXPECT_TRUE(written[1].startsWith(QStringLiteral("PED15032024_1420")));
    // Client 2's first order comes first in the list (by order number).
    EXPECT_EQ(firstFields(written[0], u' ', 15), (QStringList{"2", "1"}));
    QFile orderFile(path(written[1]));
    ASSERT_TRUE(orderFile.open(QIODevice::ReadOnly));
    // One order line per ticked order.
    EXPECT_EQ(orderFile.readAll().count("\r\n"), 3);
    // Under this layout nome_arquivo holds the bare file name, not the printed path.
    EXPECT_EQ(statusRows(), (QStringList{"30|L|E|" + written[1], "31|L|E|" + written[1], "32|L|E|" + written[1]}));
}

TEST_F(ExportRunTest, VisilogTakesOnlyClientsThatStillNeedIntegration)
{
    rows.cliente(3, {{"razao_social", "'CASA TRES'"}});
    orders({40}, 1); // no integration row: new to Visilog
    orders({41}, 2); // sent already: stays out of the client sheet
    orders({42, 43}, 3); // to be sent again
    // Client 2 is already marked 'E', client 3 is 'P' and client 1 has no row.
    db.exec(QStringLiteral("insert into orvex_ven.cliente_integracao values (901, 2, 'E', 'CLI.xls'), (902, 3, 'P', 'CLI.xls')"));
    // Layout 2 is Visilog.
    searched(2);
    tick("Q_Pedidos", {40, 41, 42, 43});
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    screen->B_GerarClick();

    const QStringList written = files();
    ASSERT_EQ(written.size(), 2) << written.join(u' ').toStdString();
    EXPECT_TRUE(written[0].startsWith(QStringLiteral("CLI")) && written[0].endsWith(QStringLiteral(".xls")));
    EXPECT_TRUE(written[1].startsWith(QStringLiteral("PED")) && written[1].endsWith(QStringLiteral(".xls")));
    // Client 1 gets a new row and client 3's row becomes E with the new sheet's name; client 2's
    // row keeps CLI.xls.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(codigo_cliente || '|' || situacao_integracao || '|' || nome_arquivo,"
                                       " ';' order by codigo_cliente) from orvex_ven.cliente_integracao")),
              QStringLiteral("1|E|%1;2|E|CLI.xls;3|E|%1").arg(written[0]));
    // All four orders get status rows, 41 included, though its client is left out of the sheet.
    EXPECT_EQ(statusRows().size(), 4);
    EXPECT_TRUE(statusRows().first().endsWith(u'|' + written[1]));
}

TEST_F(ExportRunTest, RefusalsWriteNothing)
{
    // One refusal scenario: layout, folder, whether order 50 is ticked, and the expected message.
    struct Case {
        const char *name;
        int layout;
        QString folder;
        bool tickOne;
        MessageKind kind;
        QString message;
    };
    const QString nothingTicked = QStringLiteral("Nenhum pedido selecionado.");
    // Nothing ticked is said before any question: the layout's own refusal, else ours.
    const Case cases[] = {
        {"PathFind without a tick", 3, {}, false, MessageKind::Error, kNoOrder},
        {"Roadnet without a tick", 5, {}, false, MessageKind::Error, kNoOrder},
        {"generic without a tick", 1, {}, false, MessageKind::Warning, nothingTicked},
        {"Visilog without a tick", 2, {}, false, MessageKind::Warning, nothingTicked},
        {"Roadnet with a folder of blanks", 5, QStringLiteral("   "), true, MessageKind::Error, kFolderMissing},
        {"PathFind without a folder", 3, QStringLiteral(""), true, MessageKind::Error, kFolderMissing},
    };
    orders({50});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A Case folder left as {} is a null QString and means the temporary directory.
        // QStringLiteral("") is empty but not null, so it reaches the screen as an empty folder.
        searched(c.layout, c.folder.isNull() ? exportDir.path() : c.folder);
        // Confirmations pile up across cases, so only this case's growth is checked.
        const qsizetype questions = dialogs.confirmations().size();
        // Only the folder cases tick order 50 and answer yes; their refusal comes after the
        // question.
        if (c.tickOne) {
            tick("Q_Pedidos", {50});
            dialogs.answerConfirm(true);
        }
        dialogs.expectMessage(c.kind, c.message);
        screen->B_GerarClick();
        QApplication::processEvents();
        // Unticked cases are refused before any question, and ticked ones after exactly one.
        EXPECT_EQ(dialogs.confirmations().size(), questions + (c.tickOne ? 1 : 0));
        EXPECT_TRUE(files().isEmpty());
        EXPECT_TRUE(statusRows().isEmpty());
        // No case ever shows the progress panel.
        EXPECT_FALSE(screen->pnlProgressBar().isVisible());
    }
}

// Choosing another company empties the order lists until the next search: no
// row of one company can be sent under another company's layout and folder.
TEST_F(ExportRunTest, AnotherCompanysRowsAreNeverSent)
{
    // Company 5 gets parameters and access for the session user.
    rows.empresa(5);
    rows.parametros(QStringLiteral("L"), QStringLiteral("E"), 5);
    db.exec(QStringLiteral("insert into orvex.usuario_empresa values (session_user, 5)"));
    orders({177});
    db.exec(QStringLiteral("update orvex_ven.pedido set codigo_empresa = 5 where sequencial_pedido = 177;"
                           "update orvex_ven.parametros set caminho_gravacao_arquivo_exp = '%1' where codigo_empresa = 5")
                .arg(exportDir.path()));
    // Company 1 gets the generic layout, the one the send would use after the switch.
    setLayout(1, exportDir.path());
    // The screen is shown and searched for company 5.
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(5);
    s.B_LocalizarClick();
    QApplication::processEvents();
    ASSERT_EQ(listed("Q_Pedidos"), QStringList{QStringLiteral("177")});
    tick("Q_Pedidos", {177});

    // Chooses company 1; the combo stores company codes as doubles.
    s.empresaEscolhida(s.cmbEmpresa()->findData(1.0));
    QApplication::processEvents();
    // All four lists are closed by the change of company.
    for (const char *list : {"Q_Pedidos", "Q_PedidosInconsistente", "Q_PedidosEnviados", "qryRetorno"})
        EXPECT_FALSE(s.query(QLatin1String(list)).isOpen()) << list;
    EXPECT_EQ(s.grid(QStringLiteral("cxGridPendentes")).visibleRowCount(), 0);
    // With the list closed, the send finds nothing ticked.
    dialogs.expectMessage(MessageKind::Warning, QStringLiteral("Nenhum pedido selecionado."));
    s.B_GerarClick();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(statusRows().isEmpty());

    // A list left from the other company (the combo moved without its signal) is refused.
    s.cmbEmpresa()->setCurrentIndex(s.cmbEmpresa()->findData(5.0));
    s.B_LocalizarClick();
    tick("Q_Pedidos", {177});
    // The combo goes back to company 1 while the list still holds company 5's ticked order.
    s.cmbEmpresa()->setCurrentIndex(s.cmbEmpresa()->findData(1.0));
    // The send is refused with an error rather than sent under company 1.
    dialogs.expectMessage(MessageKind::Error, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Os pedidos listados são de outra "
                                                             "empresa. Localize os pedidos da empresa escolhida."));
    s.B_GerarClick();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(statusRows().isEmpty());
}

TEST_F(ExportRunTest, DecliningTheQuestionReadsNothing)
{
    orders({55});
    // Layout 5 is Roadnet.
    searched(5);
    tick("Q_Pedidos", {55});
    // No success message is queued because the question is declined.
    dialogs.answerConfirm(false);
    screen->B_GerarClick();
    EXPECT_TRUE(files().isEmpty());
    // orvex.clausula_in is still empty after the declined send.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex.clausula_in")), "0");
}

TEST_F(ExportRunTest, TickedRowsHiddenByAFilterAreNeitherWrittenNorRecorded)
{
    orders({60}, 1);
    orders({61}, 2);
    searched(5);
    tick("Q_Pedidos", {60, 61});
    // cxGridPendentes shows the pending list.
    ui::DataGrid &grid = screen->grid(QStringLiteral("cxGridPendentes"));
    // Filtering on FRANCA hides client 1's order 60, but that order stays ticked underneath.
    grid.setFilter(QStringLiteral("cxGridPendentesDBTVCIDADE"), QStringLiteral("FRANCA"));
    QApplication::processEvents();
    // Only order 61 is visible.
    ASSERT_EQ(grid.visibleRowCount(), 1);
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    screen->B_GerarClick();

    // Only order 61 is written and recorded.
    EXPECT_EQ(firstFields(QStringLiteral("Pedido-15-03-2024.txt")), QStringList{"61"});
    EXPECT_EQ(statusRows(), QStringList{"61|L|E|" + path(QStringLiteral("Pedido-15-03-2024.txt"))});
}

TEST_F(ExportRunTest, AFailingStatusRowLeavesNoFileNoRowAndTheTicks)
{
    orders({70, 71, 72, 73, 74});
    // The trigger raises on the status row of order 72, after the rows of 70 and 71 in the same
    // send.
    db.exec(QStringLiteral(
        "create function public.recusa() returns trigger language plpgsql as $$"
        " begin if new.sequencial_pedido = 72 then raise exception 'pedido 72 recusado'; end if; return new; end $$;"
        "create trigger recusa before insert on orvex_ven.pedido_integracao"
        " for each row execute function public.recusa()"));
    searched(5);
    tick("Q_Pedidos", {70, 71, 72, 73, 74});
    int searches = 0;
    // Counts every reopening of the pending list from here on.
    QObject::connect(&screen->query(QStringLiteral("Q_Pedidos")), &db::DataSet::opened, [&] { ++searches; });
    dialogs.answerConfirm(true);
    // The database error leaves the click as an exception, not as a message.
    EXPECT_THROW(screen->B_GerarClick(), std::exception);

    // The rows of 70 and 71 are gone as well: none of the five is kept.
    EXPECT_TRUE(statusRows().isEmpty());
    // Hidden files are included, so no partial or temporary file remains.
    EXPECT_TRUE(QDir(exportDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The list is not searched again, so all five ticks remain.
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(tickedCount("Q_Pedidos"), 5);
    EXPECT_FALSE(screen->pnlProgressBar().isVisible());
}

// Under the generic and Visilog layouts a writer that refuses or fails ends the
// send: nothing written or recorded, the list not searched, the ticks kept.
TEST_F(ExportRunTest, ARefusedOrFailedWriterKeepsTheTicks)
{
    // A plain file under the export directory is given as the folder.
    const QString notAFolder = path(QStringLiteral("arquivo"));
    {
        QFile blocker(notAFolder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char *name;
        int layout;
        QString folder;
        MessageKind kind;
        QString message;
    };
    // The generic case fails on its client file, named CLI15032024_142000.txt by the fixed clock.
    // The Visilog case fails on its client sheet and reports a warning instead.
    const Case cases[] = {
        {"generic without a folder", 1, QStringLiteral("  "), MessageKind::Error, kFolderMissing},
        {"Visilog without a folder", 2, QStringLiteral("  "), MessageKind::Error, kFolderMissing},
        {"generic file that cannot be created", 1, notAFolder, MessageKind::Error,
         QStringLiteral("Não foi possível gerar o arquivo de remessa para clientes! \rOcorreu o seguinte erro: "
                        "Não foi possível criar o arquivo \"%1\": %2")
             .arg(printedPath(notAFolder, QStringLiteral("CLI15032024_142000.txt")),
                  createFailureReason(printedPath(notAFolder, QStringLiteral("CLI15032024_142000.txt"))))},
        {"Visilog sheet that cannot be saved", 2, notAFolder, MessageKind::Warning,
         QStringLiteral("Erro ao Salvar o arquivo no caminho %1")
             .arg(printedPath(notAFolder, QStringLiteral("CLI15032024_142000.xls")))},
    };
    orders({80, 81});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case searches again under its own layout and folder.
        searched(c.layout, c.folder);
        tick("Q_Pedidos", {80, 81});
        int searches = 0;
        QObject::connect(&screen->query(QStringLiteral("Q_Pedidos")), &db::DataSet::opened, [&] { ++searches; });
        dialogs.answerConfirm(true);
        dialogs.expectMessage(c.kind, c.message);
        screen->B_GerarClick();
        QApplication::processEvents();
        // After a refusal or failure the list is not searched again.
        EXPECT_EQ(searches, 0);
        EXPECT_EQ(tickedCount("Q_Pedidos"), 2);
        EXPECT_TRUE(statusRows().isEmpty());
        // Only the blocking file is in the directory.
        EXPECT_EQ(QDir(exportDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"arquivo"});
        EXPECT_FALSE(screen->pnlProgressBar().isVisible());
    }
}

class InitialLoadTest : public ExportRunTest {
protected:
    InitialLoadTest()
    {
        // Groups 11 and 12 belong to family 1 and groups 21 and 22 to family 2; material 5 pairs
        // family 2 with group 11. Two vehicle plates contain a blank.
        db.exec(QStringLiteral(
            "insert into orvex_mat.familia values (1, 'MERCEARIA'), (2, 'LIMPEZA');"
            "insert into orvex_mat.grupo values (11, 1, 'ENLATADOS', 1), (12, 1, 'GRAOS', 1),"
            " (21, 2, 'DETERGENTES', 1), (22, 2, 'SABOES', 1);"
            "insert into orvex_mat.material values (1, 'M1', 1, 11), (2, 'M2', 1, 12), (3, 'M3', 2, 22),"
            " (4, 'M4', 2, 21), (5, 'M5', 2, 11);"
            "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, ativo_inativo,"
            " capacidade_carga, capacidade_m3) values"
            " (1, 'XYZ 9000', 'SP', 'A', 12000, 40), (2, 'ABC 1234', 'MG', 'A', 8000.5, 30), (3, 'DEF5678', 'PR', 'A', 1, 1)"));
        // Products 11 to 15 sit on materials 1 to 5, named ITEM M1 to ITEM M5.
        for (int material = 1; material <= 5; ++material)
            rows.produto(10 + material, {{"codigo_material", QString::number(material)},
                                         {"descricao", QStringLiteral("'ITEM M%1'").arg(material)}});
    }

    TF_IntegracaoPedidosRoteirizacao &cargaInicial(int layout, const char *tab)
    {
        // The layout and folder are set before the screen is shown.
        setLayout(layout, exportDir.path());
        TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
        // Opens the initial-load page, then the given sub-tab.
        s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tbCargaInicial")));
        s.pgCargaInicial()->setCurrentWidget(s.page(QLatin1String(tab)));
        QApplication::processEvents();
        return s;
    }

    void tickWhere(const char *list, const char *field, std::initializer_list<int> values)
    {
        db::Query &q = screen->query(QLatin1String(list));
        ASSERT_TRUE(q.isOpen());
        // Every row whose field equals one of the values gets SELECIONADO 1.
        for (int row = 0; row < q.recordCount(); ++row)
            for (int value : values)
                if (q.value(row, QLatin1String(field)).toInt() == value)
                    q.setValue(row, q.requireField(QStringLiteral("SELECIONADO")), 1);
    }

    QStringList lines(const QString &name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Splits on CRLF and skips the empty tail.
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(InitialLoadTest, ProductsOfTickedFamiliesAndGroupsTestedApart)
{
    cargaInicial(5, "tbProdutos");
    // Families {1, 2} and groups {11, 22} are matched apart. M1 (1, 11), M3 (2, 22) and M5 (2, 11)
    // pass; M2 fails on group 12 and M4 on group 21.
    tickWhere("qryProdutos", "CODIGO_GRUPO", {11, 22});
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    screen->btnCargaProdutosClick();

    // Exactly one question is asked, titled with the window title.
    EXPECT_EQ(dialogs.confirmations(), QStringList{QStringLiteral("Deseja gerar a carga inicial dos produtos selecionados?")});
    EXPECT_EQ(dialogs.confirmationTitles(), QStringList{screen->windowTitle()});
    // Family 2 with group 11 comes in through the cross of the two ticks.
    EXPECT_EQ(lines(QStringLiteral("REMESSA_PRODUTO-15-03-2024.txt")),
              (QStringList{"P11;ITEM M1;", "P13;ITEM M3;", "P15;ITEM M5;"}));
}

TEST_F(InitialLoadTest, NothingTickedIsRefused)
{
    struct Case {
        const char *tab;
        // A member pointer to the tab's load button handler.
        void (TF_IntegracaoPedidosRoteirizacao::*click)();
        QString message;
    };
    const Case cases[] = {
        {"tbProdutos", &TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick,
         QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.")},
        {"tbVeiculos", &TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick,
         QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        // Layout 3, with nothing ticked on the tab.
        cargaInicial(3, c.tab);
        dialogs.answerConfirm(true);
        dialogs.expectMessage(MessageKind::Error, c.message);
        // The refusal is an error message followed by a thrown Abort.
        EXPECT_THROW((screen.get()->*c.click)(), Abort);
        EXPECT_TRUE(files().isEmpty());
        EXPECT_FALSE(screen->pnlProgressBar().isVisible());
    }
}

TEST_F(InitialLoadTest, VehiclesChosenAreWrittenByPlate)
{
    cargaInicial(3, "tbVeiculos");
    // Vehicles 1 and 2 are ticked; vehicle 3 is not.
    tickWhere("qryVeiculos", "CODIGO", {1, 2});
    // A focused row is set so the export can be shown to leave it in place.
    screen->grid(QStringLiteral("cxGridVeiculos")).focusRow(1);
    const int focused = screen->grid(QStringLiteral("cxGridVeiculos")).focusedDataRow();
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    screen->btnCargaVeiculosClick();

    const QStringList written = lines(QStringLiteral("REMESSA_VEICULO-15-03-2024.txt"));
    ASSERT_EQ(written.size(), 2);
    // Lines run by plate: ABC1234 (vehicle 2) before XYZ9000 (vehicle 1). Blanks are removed, the
    // plate is padded to 20 and the code follows in 15 digits.
    EXPECT_TRUE(written[0].startsWith(QStringLiteral("ABC1234             000000000000002")));
    EXPECT_TRUE(written[1].startsWith(QStringLiteral("XYZ9000             000000000000001")));
    // The export returns the focus to the row it found.
    EXPECT_EQ(screen->grid(QStringLiteral("cxGridVeiculos")).focusedDataRow(), focused);
}

TEST_F(InitialLoadTest, ClientsOfThePeriodTheListWasLastOpenedWith)
{
    // Client 1 gets two places, the second in UBERABA.
    rows.local(1, 1);
    rows.local(2, 1, {{"cidade", "'UBERABA'"}});
    orders({80}, 1);
    // Order 81 of client 2 was issued in January 2023, outside the period searched.
    rows.pedido(81, {{"codigo_cliente", "2"}, {"data_emissao", "'2023-01-10'"}});
    rows.item(81);
    cargaInicial(5, "tbCargaClientes");
    screen->cxDtInicialCargaDados()->setDate(QDate(2024, 3, 1));
    screen->cxDtFinalCargaDados()->setDate(QDate(2024, 3, 15));
    // The search covers 1 to 15 March 2024 and so finds only order 80's client.
    screen->B_LocalizarClick();
    // Dates changed without a new search: the file keeps the searched period.
    screen->cxDtInicialCargaDados()->setDate(QDate(2023, 1, 1));
    // Asked and reported as the other initial loads are, under the screen's caption.
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    // This click writes the client file of the initial load.
    screen->SpeedButton2Click();
    EXPECT_EQ(dialogs.confirmations(), QStringList{QStringLiteral("Deseja gerar a carga inicial dos clientes?")});
    EXPECT_EQ(dialogs.confirmationTitles(), QStringList{screen->windowTitle()});

    const QStringList written = lines(QStringLiteral("REMESSA_CLIENTE-15-03-2024.txt"));
    // Two lines, one for each of client 1's places.
    ASSERT_EQ(written.size(), 2);
    // Each line starts with 10, client 1 padded to 15 and the client's name.
    for (const QString &line : written)
        EXPECT_TRUE(line.startsWith(QStringLiteral("101%1MERCADO BOM PRECO LTDA").arg(QString(14, u' '))))
            << line.toStdString();
    // Afterwards the list is reopened with the dates shown: client 2 comes in.
    EXPECT_EQ(screen->query(QStringLiteral("Q_CargaIinicialCliente")).recordCount(), 3);
}

} // namespace
} // namespace rot::test
