/*
 * Tests PathFind imports, in the plain and the trip-monitoring layouts, through ImportFixture.
 * Each test imports a sample file or a file built from fixed-width line helpers, then reads the
 * loads, tied orders, register rows, key rows and toll expenses back with SQL. file() joins the
 * lines with CRLF and writes Latin-1 under a single name, so each call replaces the previous file.
 * Before each import() the expected dialog message is queued on the scripted dialogs. Toll tests
 * call configureTolls first, because the expense type it sets is what import() hands to the
 * importer.
 */
#include "returns/ImportFixture.h"

using namespace rot;
using namespace rot::test;
using returns::Roteirizador;

namespace {

// Fixed-width lines as PathFind writes them.
QString header(const QString &placa, int entregas, const QString &km, const QString &pedagio)
{
    // Widths 7 + 8 + 9 + 2 + 49 + 8 + 7 give 90 characters, the header length the first-line
    // checks demand; leftJustified does not truncate here, so a plate longer than 8 would lengthen
    // the line.
    return QStringLiteral("HEADER ") + placa.leftJustified(8) + QStringLiteral("ROTA").leftJustified(9)
           + QString::number(entregas).rightJustified(2) + QString(49, QLatin1Char(' ')) + km.rightJustified(8)
           + pedagio.rightJustified(7);
}

QString stop(const QString &placa, int ordem, int pedido)
{
    // A stop line is 7 + 8 + 1 + 3 + 24 + 15 = 58 characters: the plate, a 3-wide stop order, a
    // blank gap and a 15-wide right-aligned order number.
    return QStringLiteral("PARADA ") + placa.leftJustified(8) + QLatin1Char(' ') + QString::number(ordem).rightJustified(3)
           + QString(24, QLatin1Char(' ')) + QString::number(pedido).rightJustified(15);
}

QString monitoredStop(const QString &rotaId, int ordem, int pedido)
{
    // Route code R0001 in 9 columns and route id in 25, then a fixed plate and the same order and
    // stop columns as stop(), followed by a point of interest made from the order number.
    return QStringLiteral("R0001").leftJustified(9) + rotaId.leftJustified(25) + QStringLiteral("ABC-1234") + QLatin1Char(' ')
           + QString::number(ordem).rightJustified(3) + QString(24, QLatin1Char(' ')) + QString::number(pedido).rightJustified(15)
           + QStringLiteral(" POI-") + QString::number(pedido);
}

class PathFindImport : public ImportFixture {
protected:
    QString file(const QStringList &lines)
    {
        // Every line ends with CRLF, the last included, and the text is encoded as Latin-1.
        return writeFile(QStringLiteral("pathfind.txt"), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // Company 1's supplier entity, the trip category and the toll expense type.
    void configureTolls(int necessitaAprovacao)
    {
        // Gives company 1 a CNPJ matching new entity 50, which supplier 7 points to; sets trip
        // category 3; and sets toll expense type 10's approval flag to the argument.
        db.exec(QStringLiteral(
            "update orvex_fis.empresa set cgc = '11.222.333/0001-81' where codigo_empresa = 1;"
            "insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj) values (50, 'EMPRESA 1', '11.222.333/0001-81');"
            "insert into orvex_mat.fornecedor (codigo_fornecedor, id_entidade) values (7, 50);"
            "update orvex_ven.parametros set id_categoria_viagem = 3 where codigo_empresa = 1;"
            "update orvex_fro.tipo_despesa set necessita_aprovacao = %1 where sequencial_tipo_despesa = 10")
                    .arg(necessitaAprovacao));
        // import() passes this to setIdTipoDespesaPedagio; left at 0, no toll is launched.
        idTipoDespesaPedagio = 10;
    }
};

TEST_F(PathFindImport, RoutesBecomeLoadsAndTheSequenceAdjustmentOrdersThem)
{
    // Order 101 starts with load order 9; the expected 101@1:2 shows that the import replaces it.
    db.exec("update orvex_ven.pedido set ordem_carregamento = 9 where sequencial_pedido = 101");
    const QString path = sample(QStringLiteral("pathfind_routes.txt"));
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    // idRetorno is the register row's id, used below to find the stored file.
    const double id = import(Roteirizador::PathFind, path).idRetorno;
    ASSERT_GT(id, 0);
    // The third route has no stops and still becomes a load.
    EXPECT_EQ(db.scalar("select string_agg(concat_ws('|', codigo_veiculo, km_final, valor_pedagio), ','"
                        " order by sequencial_romaneio) from orvex_ven.romaneio"),
              QStringLiteral("1|154.300|37.80,2|80.000|0.00,1|12.500|0.00"));
    // Each entry is order@load:loading order; order 102 comes before 101 on load 1.
    EXPECT_EQ(tiedOrders(), QStringLiteral("102@1:1,101@1:2,103@2:1"));
    EXPECT_EQ(db.scalar("select string_agg(placa || ':' || ordem_carregamento || ':' || sequencial_pedido, ','"
                        " order by id_retorno_roteirizador_pedido) from orvex_ven.retorno_roteirizador_pedido"),
              QStringLiteral("ABC-1234:1:102,ABC-1234:2:101,XYZ 9876:1:103"));
    // One key row with chave 2 per load, three in all.
    EXPECT_EQ(rows.count("orvex.clausula_in", "chave = 2"), 3);
    // Without an expense type no toll is launched.
    EXPECT_EQ(rows.count("orvex_fro.lancamento_despesa"), 0);
    // The stored file is as long, in bytes, as the sample on disk.
    EXPECT_EQ(db.scalar(QStringLiteral("select length(arquivo) from orvex_ven.retorno_roteirizador"
                                       " where id_retorno_roteirizador = %1").arg(id)),
              QString::number(sampleFile(QStringLiteral("pathfind_routes.txt")).size()));
}

// A file read a part at a time, here one stop a part, is imported as in one:
// loads numbered in the file's order once kept, their orders, toll and key rows
// on those numbers; an order a later part routes again names the first load by
// its place in the file, and a refused file takes no load number.
TEST_F(PathFindImport, AFileReadInPartsIsImportedAsInOne)
{
    configureTolls(0);
    // One stop per part, so the sample is read in several parts and the results must match the
    // single-part test above.
    stopsPerPart = 1;
    const QString path = sample(QStringLiteral("pathfind_routes.txt"));
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    ASSERT_EQ(import(Roteirizador::PathFind, path).outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(db.scalar("select string_agg(concat_ws('|', codigo_veiculo, km_final, valor_pedagio), ','"
                        " order by sequencial_romaneio) from orvex_ven.romaneio"),
              QStringLiteral("1|154.300|37.80,2|80.000|0.00,1|12.500|0.00"));
    EXPECT_EQ(tiedOrders(), QStringLiteral("102@1:1,101@1:2,103@2:1"));
    // A spread of 2 across three loads means their numbers are consecutive.
    EXPECT_EQ(db.scalar("select max(sequencial_romaneio) - min(sequencial_romaneio) from orvex_ven.romaneio"), "2");
    // The key rows carry exactly the load numbers, in the same order.
    EXPECT_EQ(db.scalar("select string_agg(c.numero::text, ',' order by c.numero) from orvex.clausula_in c where c.chave = 2"),
              db.scalar("select string_agg(sequencial_romaneio::text, ',' order by sequencial_romaneio) from orvex_ven.romaneio"));
    // The 37.80 toll of the first route becomes an expense of the first load.
    EXPECT_EQ(db.scalar("select count(*) from orvex_fro.lancamento_despesa"
                        " where sequencial_romaneio = (select min(sequencial_romaneio) from orvex_ven.romaneio)"), "1");
    // No order is left pointing at a negative load number.
    EXPECT_EQ(db.scalar("select count(*) from orvex_ven.pedido where sequencial_romaneio < 0"), "0");

    // Snapshot of the load sequence; the refused runs below must leave it unchanged.
    const QString sequence = QStringLiteral("select last_value from orvex_ven.sq_romaneio");
    const QString before = db.scalar(sequence);
    // Three routes where order 104 appears in the first and the third; only that repeat is
    // reported.
    const QString again = file({header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")),
                                stop(QStringLiteral("ABC-1234"), 1, 104),
                                header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")),
                                stop(QStringLiteral("ABC-1234"), 1, 105),
                                header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")),
                                stop(QStringLiteral("ABC-1234"), 2, 104)});
    dialogs.expectMessage(ui::MessageKind::Error, kInconsistente);
    EXPECT_EQ(import(Roteirizador::PathFind, again).outcome, returns::ImportResult::Outcome::Inconsistent);
    // The conflict names load 1, the first route's place in the file, since nothing of this run
    // was kept.
    EXPECT_EQ(inconsistencyTexts(), QStringLiteral("104|ABC-1234|O pedido já está vinculado ao romaneio 1."));
    // The conflicting stop is on the file's third route.
    EXPECT_EQ(inconsistencias.back().romaneio, 3);
    EXPECT_EQ(db.scalar(sequence), before);

    // A line that cannot be read, after parts that could: the file is read whole
    // before anything is written, and the failed run lists nothing.
    const QString broken = file({header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")),
                                 stop(QStringLiteral("ABC-1234"), 1, 105),
                                 header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")),
                                 stop(QStringLiteral("ABC-1234"), 1, 105),
                                 header(QStringLiteral("ABC-1234"), 1, QStringLiteral("1x"), QStringLiteral("0"))});
    dialogs.expectMessage(ui::MessageKind::Error, kFalha + QStringLiteral("Linha 5: '1x' não é um número válido."));
    EXPECT_EQ(import(Roteirizador::PathFind, broken).outcome, returns::ImportResult::Outcome::Failed);
    // The parse failure happens before any checking, so the list stays empty.
    EXPECT_TRUE(inconsistencias.empty());
    EXPECT_EQ(db.scalar(sequence), before);
}

// The parameter is the toll type's approval flag, 1 or 0.
class PathFindTolls : public PathFindImport, public testing::WithParamInterface<int> {};

TEST_P(PathFindTolls, ATollAboveZeroBecomesTheLoadsExpenseWithItsApproval)
{
    configureTolls(GetParam());
    // Fixes the database clock so the travel and creation dates compare exactly.
    db.exec("CALL orvex.fixa_sysdate('2024-03-15 09:10:11')");
    const QString path = sample(QStringLiteral("pathfind_routes.txt"));
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    ASSERT_EQ(import(Roteirizador::PathFind, path).outcome, returns::ImportResult::Outcome::Imported);
    // Expected: one expense on the first load, 2 deliveries, km 0 to 154.3, trip category 3.
    EXPECT_EQ(db.scalar("select string_agg(concat_ws('|', l.codigo_equipamento, l.codigo_proprietario, l.data_viagem,"
                        " l.data_final_viagem, l.quantidade_entrega, l.km_inicial, l.km_final, l.id_categoria_viagem,"
                        " l.sequencial_romaneio = (select min(sequencial_romaneio) from orvex_ven.romaneio)), ',')"
                        " from orvex_fro.lancamento_despesa l"),
              QStringLiteral("1|1|2024-03-15 00:00:00|2024-03-15 00:00:00|2|0.000|154.300|3|t"));
    // Approval state P when the type needs approval (parameter 1), A otherwise.
    EXPECT_EQ(db.scalar("select string_agg(concat_ws('|', sequencial_tipo_despesa, data_ocorrencia, valor_despesa,"
                        " id_grupo_despesa, origem, codigo_fornecedor, situacao_aprovacao, data_criacao,"
                        " usuario_criacao = session_user), ',') from orvex_fro.item_lancamento_despesa"),
              QStringLiteral("10|2024-03-15 00:00:00|37.80|4|A|7|%1|2024-03-15 09:10:11|t")
                  .arg(GetParam() == 1 ? QStringLiteral("P") : QStringLiteral("A")));
}

INSTANTIATE_TEST_SUITE_P(Approval, PathFindTolls, testing::Values(1, 0));

TEST_F(PathFindImport, MissingVehicleWithATollIsRecordedTwiceAndTollProblemsBlockTheImport)
{
    configureTolls(1);
    // Plate ZZZ-0000 has no vehicle, and the route carries a 5.5 toll.
    const QString path = file({header(QStringLiteral("ZZZ-0000"), 1, QStringLiteral("10"), QStringLiteral("5.5")),
                               stop(QStringLiteral("ZZZ-0000"), 1, 101)});
    dialogs.expectMessage(ui::MessageKind::Error, kInconsistente);
    EXPECT_EQ(import(Roteirizador::PathFind, path).outcome, returns::ImportResult::Outcome::Inconsistent);
    // The same missing-vehicle text comes twice, with order 0, since nothing ties it to a single
    // order.
    EXPECT_EQ(inconsistencyTexts(), QStringLiteral("0|ZZZ-0000|Veículo não cadastrado.\n0|ZZZ-0000|Veículo não cadastrado."));
    EXPECT_EQ(writtenRows(), 0);

    // Without the trip category and any supplier, the toll cannot be launched and each lack is
    // reported.
    db.exec("update orvex_ven.parametros set id_categoria_viagem = null; delete from orvex_mat.fornecedor");
    const QString semCadastro = file({header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("5.5")),
                                      stop(QStringLiteral("ABC-1234"), 1, 101)});
    dialogs.expectMessage(ui::MessageKind::Error, kInconsistente);
    EXPECT_EQ(import(Roteirizador::PathFind, semCadastro).outcome, returns::ImportResult::Outcome::Inconsistent);
    EXPECT_EQ(inconsistencyTexts(),
              QStringLiteral("0|ABC-1234|Não foi configurado a Categoria de Viagem no Parametros de Vendas.\n"
                             "0|ABC-1234|Não Existe nenhuma Fornecedor vinculados a Empresa."));
    // Toll problems refuse the whole file, not just the toll.
    EXPECT_EQ(writtenRows(), 0);
}

// Name is the test suffix, length the forced length of the first line, start its first 7
// characters, and detail the second line of the message.
struct HeaderCase {
    const char *name;
    int length;
    const char *start;
    const char *detail;
};

class PathFindFirstLine : public PathFindImport, public testing::WithParamInterface<HeaderCase> {};

TEST_P(PathFindFirstLine, IsRefusedWithTheTwoLineMessageThenTheGeneralOne)
{
    const HeaderCase &c = GetParam();
    // mid(7) drops "HEADER " and start puts 7 characters back, so the line is 90 long before it is
    // resized.
    QString first = QString::fromLatin1(c.start) + header(QStringLiteral("ABC-1234"), 1, QStringLiteral("1"), QStringLiteral("0")).mid(7);
    // With truncation on, 89 cuts the last character and 91 adds one space.
    first = first.leftJustified(c.length, QLatin1Char(' '), true);
    const QString path = file({first, stop(QStringLiteral("ABC-1234"), 1, 101)});
    // The refusal gives two dialogs: information with the reason, then the general error with
    // Operação interrompida.
    dialogs.expectMessage(ui::MessageKind::Information,
                          QStringLiteral("Não foi possível importar o arquivo!\n") + QString::fromUtf8(c.detail));
    dialogs.expectMessage(ui::MessageKind::Error, kFalha + QStringLiteral("Operação interrompida."));
    EXPECT_EQ(import(Roteirizador::PathFind, path).outcome, returns::ImportResult::Outcome::Failed);
    EXPECT_EQ(writtenRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathFindFirstLine,
    testing::Values(
        HeaderCase{"short89", 89, "HEADER ", "O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90"},
        HeaderCase{"long91", 91, "HEADER ", "O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90"},
        HeaderCase{"notHeader", 90, "PARADA ",
                   "O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PathFindImport, UnreadableFieldsEmptyLinesAndMissingFilesEndWithTheErrorMessage)
{
    const struct {
        QStringList lines;
        QString error;
    } cases[] = {
        {{header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10,5"), QStringLiteral("0"))},
         QStringLiteral("Linha 1: '10,5' não é um número válido.")},
        {{header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")), QString()},
         QStringLiteral("Linha 2: '' não é um número válido.")},
        {{header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")), QStringLiteral("HEADER ABC")},
         QStringLiteral("Linha 2: '' não é um número válido.")},
    };
    for (const auto &c : cases) {
        dialogs.expectMessage(ui::MessageKind::Error, kFalha + c.error);
        EXPECT_EQ(import(Roteirizador::PathFind, file(c.lines)).outcome, returns::ImportResult::Outcome::Failed) << c.error.toStdString();
    }
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("nao-existe.txt"));
    // Opening the missing file here captures the platform's error text, which the expected message
    // includes.
    QFile probe(missing); // the system's own words for a missing file
    EXPECT_FALSE(probe.open(QIODevice::ReadOnly));
    dialogs.expectMessage(ui::MessageKind::Error, kFalha + QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                                               .arg(QDir::toNativeSeparators(missing), probe.errorString()));
    EXPECT_EQ(import(Roteirizador::PathFind, missing).outcome, returns::ImportResult::Outcome::Failed);
    EXPECT_EQ(writtenRows(), 0);

    // An empty file gets its own message, without the general failure prefix.
    dialogs.expectMessage(ui::MessageKind::Error, QStringLiteral("O arquivo de retorno está vazio."));
    EXPECT_EQ(import(Roteirizador::PathFind, writeFile(QStringLiteral("vazio.txt"), {})).outcome, returns::ImportResult::Outcome::Failed);
    EXPECT_EQ(writtenRows(), 0);
}

TEST_F(PathFindImport, TripMonitoringLayoutWritesTheRouteOfEachOrder)
{
    const QString path = sample(QStringLiteral("pathfind_monitoring.txt"));
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    ASSERT_EQ(import(Roteirizador::PathFindMonitoramento, path).outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(tiedOrders(), QStringLiteral("102@1:1,101@1:2,103@2:1"));
    // Each tied order gets the route id, route code and point of interest from its stop line.
    EXPECT_EQ(db.scalar("select string_agg(concat_ws('|', sequencial_pedido, rota_monitoramento_id,"
                        " rota_monitoramento_codigo, rota_monitoramento_poi), ',' order by sequencial_pedido)"
                        " from orvex_ven.pedido where sequencial_romaneio is not null"),
              QStringLiteral("101|5f3a9c01-route|R0001|POI-101,102|5f3a9c01-route|R0001|POI-102,"
                             "103|5f3a9c01-route|R0002|POI-103"));
}

TEST_F(PathFindImport, TripMonitoringLayoutStoresBlankRouteColumnsAsNull)
{
    // Values set beforehand, so the nulls below prove the import overwrote them.
    db.exec("update orvex_ven.pedido set rota_monitoramento_id = 'X', rota_monitoramento_codigo = 'C',"
            " rota_monitoramento_poi = 'P' where sequencial_pedido = 101");
    // Route code, route id and point of interest left blank.
    const QString blankStop = QString(34, QLatin1Char(' ')) + QStringLiteral("ABC-1234") + QStringLiteral("   1")
                              + QString(24, QLatin1Char(' ')) + QStringLiteral("101").rightJustified(15);
    // blankStop leaves the 9 code and 25 id columns blank and has no point of interest; plate,
    // stop order and order number sit in monitoredStop's columns.
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    ASSERT_EQ(import(Roteirizador::PathFindMonitoramento,
                     file({header(QStringLiteral("ABC-1234"), 1, QStringLiteral("10"), QStringLiteral("0")), blankStop})).outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(db.scalar("select concat_ws('|', sequencial_romaneio is not null, rota_monitoramento_id is null,"
                        " rota_monitoramento_codigo is null, rota_monitoramento_poi is null)"
                        " from orvex_ven.pedido where sequencial_pedido = 101"),
              QStringLiteral("t|t|t|t"));
}

TEST_F(PathFindImport, PlainLayoutLeavesTheMonitoringColumnsAlone)
{
    // The plain layout must keep the values set here.
    db.exec("update orvex_ven.pedido set rota_monitoramento_id = 'X', rota_monitoramento_poi = 'P'"
            " where sequencial_pedido = 101");
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    ASSERT_EQ(import(Roteirizador::PathFind, sample(QStringLiteral("pathfind_routes.txt"))).outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(db.scalar("select rota_monitoramento_id || rota_monitoramento_poi from orvex_ven.pedido"
                        " where sequencial_pedido = 101"),
              QStringLiteral("XP"));
}

TEST_F(PathFindImport, AStopWithAnotherIdRouteIsNotImported)
{
    // The header announces 3 deliveries, matching the three stops of the first file.
    const QString head = header(QStringLiteral("ABC-1234"), 3, QStringLiteral("10"), QStringLiteral("0"));
    // In the middle: the run lists its inconsistencies (none with a message).
    dialogs.expectMessage(ui::MessageKind::Error, kInconsistente);
    // A differing idRoute on a middle stop ends as Inconsistent, with an empty list.
    EXPECT_EQ(import(Roteirizador::PathFindMonitoramento,
                     file({head, monitoredStop(QStringLiteral("A"), 1, 101), monitoredStop(QStringLiteral("B"), 2, 102),
                           monitoredStop(QStringLiteral("A"), 3, 103)})).outcome, returns::ImportResult::Outcome::Inconsistent);
    EXPECT_TRUE(inconsistencias.empty());
    // On the last line: only the idRoute message, and no list.
    dialogs.expectMessage(ui::MessageKind::Error, QStringLiteral("Atenção, todos os pedidos devem ter o mesmo idRoute."));
    // A differing idRoute on the last stop fails instead, with only the idRoute message.
    EXPECT_EQ(import(Roteirizador::PathFindMonitoramento,
                     file({head, monitoredStop(QStringLiteral("A"), 1, 101), monitoredStop(QStringLiteral("B"), 2, 102)})).outcome, returns::ImportResult::Outcome::Failed);
    // Neither run leaves any written rows.
    EXPECT_EQ(writtenRows(), 0);
}

} // namespace
