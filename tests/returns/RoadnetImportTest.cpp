/*
 * Tests the text-file route importer through ImportFixture. A header line and stop lines of eight
 * ';'-terminated fields become loads in orvex_ven.romaneio, orders tied to them, a register row
 * holding the file, and a progress panel run. Two parameterised suites cover refusals, which list
 * inconsistencies and write nothing, and read errors, which stop with the line number. The
 * remaining tests cover decimals and line endings, header-only and empty files, a missing file and
 * dry runs. Failing paths are checked through writtenRows() and, for read errors, through no
 * transaction being left open.
 */
#include "returns/ImportFixture.h"

#include "platform/base/Error.h"

#include <QCryptographicHash>

using namespace rot;
using namespace rot::test;
using returns::Roteirizador;

namespace {

class RoadnetImport : public ImportFixture {
protected:
    returns::ImportResult roadnet(const QString &path) { return import(Roteirizador::Roadnet, path); }
    // A file of the header and the given stop lines, CR LF ended.
    QString file(const QStringList &stops, const QString &name = QStringLiteral("rotas.txt"))
    {
        // The header line is CABECALHO. Lines are joined with CR LF and the file ends with one
        // more CR LF, so the last stop line is terminated like the others. toLatin1 writes one
        // byte per character.
        return writeFile(name, (QStringList{QStringLiteral("CABECALHO")} + stops).join(QStringLiteral("\r\n")).toLatin1()
                                   + "\r\n");
    }
};

TEST_F(RoadnetImport, RoutesBecomeLoadsWithTheirOrdersInStopOrderAndTheRegisterKeepsTheFile)
{
    // frete_padrao 3 shows up as codigo_modalidade_frete 3 on every load. The CALL fixes the time
    // the import stamps, which is why every timestamp below reads 2024-03-15 08:00:00.
    db.exec("update orvex_ven.parametros set frete_padrao = 3 where codigo_empresa = 1;"
            "CALL orvex.fixa_sysdate('2024-03-15 08:00:00')");
    const QString path = sample(QStringLiteral("roadnet_two_routes.txt"));
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    // idRetorno is the register id the import returns. It keys the register, detail and load
    // checks below.
    const double id = roadnet(path).idRetorno;
    ASSERT_GT(id, 0);

    // Compares the md5 of the stored arquivo with Qt's Md5 of the sample bytes, so the file must
    // be stored byte for byte.
    EXPECT_EQ(db.scalar(QStringLiteral("select concat_ws('|', codigo_empresa, data_importacao, situacao, nome_arquivo,"
                                       " md5(arquivo)) from orvex_ven.retorno_roteirizador where id_retorno_roteirizador = %1")
                            .arg(id)),
              QStringLiteral("1|2024-03-15 08:00:00|F|roadnet_two_routes.txt|")
                  + QString::fromLatin1(QCryptographicHash::hash(sampleFile("roadnet_two_routes.txt"),
                                                                 QCryptographicHash::Md5).toHex()));
    // Route 7 comes back after route 9: a third load.
    EXPECT_EQ(db.scalar("select string_agg(concat_ws('|', codigo_veiculo, km_final, codigo_modalidade_frete, data,"
                        " data_saida, usuario_visto = session_user, liberado, tipo_transporte, local_expedicao, frete,"
                        " exportacao + expedido + valor_frete + possui_romaneio_transbordo + km_inicial + vale + sobra"
                        " + em_expedicao + impresso_faturamento + impresso_estoque + nao_possui_bo + nao_possui_cheque"
                        " + pagar_descarga + pagar_entrega + despesa_adicional_frete + expedicao_palm + valor_pedagio),"
                        " ',' order by sequencial_romaneio) from orvex_ven.romaneio"),
              QStringLiteral("1|120.500|3|2024-03-15 08:00:00|2024-03-15 08:00:00|t|1|PR|L|E|0.000,"
                             "2|80.000|3|2024-03-15 08:00:00|2024-03-15 08:00:00|t|1|PR|L|E|0.000,"
                             "1|33.250|3|2024-03-15 08:00:00|2024-03-15 08:00:00|t|1|PR|L|E|0.000"));
    // Within the first load, order 102 comes before 101, matching the loading orders stored in the
    // detail rows below.
    EXPECT_EQ(tiedOrders(), QStringLiteral("102@1:1,101@1:2,103@2:1,104@3:1"));
    // The select distinct collapses every tied order to one user/date pair, so all of them were
    // stamped by session_user at the fixed time.
    EXPECT_EQ(db.scalar("select string_agg(concat_ws('|', usuario_inclusao_romaneio = session_user, data_inclusao_romaneio),"
                        " ',') from (select distinct usuario_inclusao_romaneio, data_inclusao_romaneio"
                        " from orvex_ven.pedido where sequencial_romaneio is not null) x"),
              QStringLiteral("t|2024-03-15 08:00:00"));
    // One detail row per tied order, in insertion order. Order 102 has loading order 1 and 101 has
    // 2 on ABC-1234, and 104 starts again at 1 on the third load.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(concat_ws('|', id_retorno_roteirizador = %1, codigo_empresa,"
                                       " placa, ordem_carregamento, sequencial_pedido), ',' order by id_retorno_roteirizador_pedido)"
                                       " from orvex_ven.retorno_roteirizador_pedido").arg(id)),
              QStringLiteral("t|1|ABC-1234|1|102,t|1|ABC-1234|2|101,t|1|XYZ 9876|1|103,t|1|ABC-1234|1|104"));
    // All three loads point back to the register row.
    EXPECT_EQ(rows.count("orvex_ven.romaneio", QStringLiteral("id_retorno_roteirizador = %1").arg(id)), 3);
    EXPECT_EQ(progress.maximum, 100); // the lines read, in percent: the stops are not counted ahead
    EXPECT_EQ(progress.labels.size(), 3);
    // The panel shows the reading of the file before anything is written.
    EXPECT_EQ(progress.shown, (QStringList{QStringLiteral("Lendo arquivo roadnet_two_routes.txt..."),
                                           QStringLiteral("Importando arquivo roadnet_two_routes.txt...")}));
    EXPECT_EQ(progress.readTo, 100);
    // After a success the panel is hidden and no transaction is left open.
    EXPECT_TRUE(progress.hidden);
    EXPECT_FALSE(db.database().inTransaction());
}

// One refusal case. setup is SQL run before the import, or empty for none. list is the expected
// inconsistencyTexts() output.
struct InconsistencyCase {
    const char *name;
    const char *setup;
    const char *lines; // stop lines, '\n' separated
    const char *list;  // "pedido|placa|message" rows
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const InconsistencyCase &c, std::ostream *out)
{
    *out << c.name;
}

class RoadnetInconsistencies : public RoadnetImport, public testing::WithParamInterface<InconsistencyCase> {};

TEST_P(RoadnetInconsistencies, AreListedAndNothingIsWritten)
{
    const InconsistencyCase &c = GetParam();
    // An empty setup runs nothing.
    if (*c.setup)
        db.exec(QString::fromUtf8(c.setup));
    // Lines are split on '\n' here and rejoined with CR LF by file().
    const QString path = file(QString::fromUtf8(c.lines).split(QLatin1Char('\n')));
    dialogs.expectMessage(ui::MessageKind::Error, kInconsistente);
    // In listedInTheFilesOrder the ZZZ-0000 route is refused for its vehicle and makes no load, so
    // ABC-1234 routes 1, 2 and 3 become loads 1, 2 and 3. Order 101 first sits on route 2, hence
    // 'romaneio 2' when route 3 repeats it.
    EXPECT_EQ(roadnet(path).outcome, returns::ImportResult::Outcome::Inconsistent);
    // A refused file's loads are never numbered: a second occurrence names its
    // first load by the load's place in the file, as the list does.
    EXPECT_EQ(inconsistencyTexts(), QString::fromUtf8(c.list));
    // The bound 3 fits the largest case, which has three routes for ABC-1234.
    for (const returns::Inconsistencia &row : inconsistencias)
        EXPECT_TRUE(row.romaneio >= 0 && row.romaneio <= 3) << row.romaneio << " " << row.descricao.toStdString();
    EXPECT_EQ(writtenRows(), 0);
}

// The name generator turns each case's name into the test-name suffix, so names must stay unique
// and made of letters. In unknownPlate, two ZZZ-0000 lines list a single row. Situacao 'C' and 'R'
// both give the cancelled-or-rejected message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoadnetInconsistencies,
    testing::Values(
        InconsistencyCase{"unknownPlate", "",
                          "ABC-1234;10;1;2024-03-15;101;1;0;0;\nZZZ-0000;10;1;2024-03-15;102;2;0;0;\n"
                          "ZZZ-0000;10;2;2024-03-15;103;2;0;0;",
                          "0|ZZZ-0000|Veículo não cadastrado."},
        InconsistencyCase{"otherCompany", "", "ABC-1234;10;1;2024-03-15;201;1;0;0;",
                          "201|ABC-1234|O pedido não é da empresa selecionada."},
        InconsistencyCase{"secondOccurrence", "",
                          "ABC-1234;10;1;2024-03-15;101;1;0;0;\nABC-1234;10;2;2024-03-15;101;1;0;0;",
                          "101|ABC-1234|O pedido já está vinculado ao romaneio 1."},
        InconsistencyCase{"cancelled", "update orvex_ven.pedido set situacao = 'C' where sequencial_pedido = 102",
                          "ABC-1234;10;1;2024-03-15;101;1;0;0;\nABC-1234;10;2;2024-03-15;102;1;0;0;",
                          "102|ABC-1234|O pedido está cancelado ou reprovado."},
        // A stop refused for its route's vehicle leaves the order free for a later route.
        InconsistencyCase{"refusedForTheVehicleThenFree", "",
                          "ZZZ-0000;10;1;2024-03-15;101;1;0;0;\nABC-1234;10;1;2024-03-15;101;2;0;0;",
                          "0|ZZZ-0000|Veículo não cadastrado."},
        InconsistencyCase{"listedInTheFilesOrder", "update orvex_ven.pedido set situacao = 'R' where sequencial_pedido = 102",
                          "ZZZ-0000;10;1;2024-03-15;201;1;0;0;\nABC-1234;10;1;2024-03-15;102;2;0;0;\n"
                          "ABC-1234;10;2;2024-03-15;101;2;0;0;\nABC-1234;10;3;2024-03-15;101;2;0;0;",
                          "0|ZZZ-0000|Veículo não cadastrado.\n201|ZZZ-0000|O pedido não é da empresa selecionada.\n"
                          "102|ABC-1234|O pedido está cancelado ou reprovado.\n"
                          "101|ABC-1234|O pedido já está vinculado ao romaneio 2."}),
    [](const auto &info) { return std::string(info.param.name); });

// One read-error case. content is written to the file byte for byte, and error is the text
// appended to kFalha in the expected message.
struct ErrorCase {
    const char *name;
    // A QByteArray keeps the exact bytes, so CR characters and blank lines reach the importer as
    // written.
    QByteArray content;
    const char *error; // after the general message
};

void PrintTo(const ErrorCase &c, std::ostream *out)
{
    *out << c.name;
}

class RoadnetErrors : public RoadnetImport, public testing::WithParamInterface<ErrorCase> {};

// Read errors end with Failed, nothing written and no transaction left open, whichever line fails.
TEST_P(RoadnetErrors, StopTheImportWithTheErrorMessage)
{
    const ErrorCase &c = GetParam();
    const QString path = writeFile(QStringLiteral("rotas.txt"), c.content);
    dialogs.expectMessage(ui::MessageKind::Error, kFalha + QString::fromUtf8(c.error));
    EXPECT_EQ(roadnet(path).outcome, returns::ImportResult::Outcome::Failed);
    EXPECT_EQ(writtenRows(), 0);
    EXPECT_FALSE(db.database().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoadnetErrors,
    testing::Values(
        ErrorCase{"dotDecimal", "H\r\nABC-1234;120.5;1;2024-03-15;101;1;0;0;\r\n",
                  "Linha 2: '120.5' não é um número válido."},
        ErrorCase{"blankLineAfterHeader", "H\r\n\r\nABC-1234;1;1;2024-03-15;101;1;0;0;\r\n",
                  "Linha 2: são esperados oito campos terminados por ';'."},
        ErrorCase{"blankLineAtTheEnd", "H\r\nABC-1234;1;1;2024-03-15;101;1;0;0;\r\n\r\n",
                  "Linha 3: são esperados oito campos terminados por ';'."},
        ErrorCase{"sevenFields", "H\r\nABC-1234;1;1;2024-03-15;101;1;0;0\r\n",
                  "Linha 2: são esperados oito campos terminados por ';'."},
        ErrorCase{"invalidDate", "H\r\nABC-1234;1;1;2024-02-30;101;1;0;0;\r\n",
                  "Linha 2: '2024-02-30' não é uma data válida."},
        ErrorCase{"dayFirstDate", "H\r\nABC-1234;1;1;15/03/2024;101;1;0;0;\r\n",
                  "Linha 2: '15/03/2024' não é uma data válida."},
        ErrorCase{"unreadableNumberField", "H\r\nABC-1234;1;1;2024-03-15;101;1;x;0;\r\n",
                  "Linha 2: 'x' não é um número válido."}),
    [](const auto &info) { return std::string(info.param.name); });

// '1,75' is read as 1.75 and stored as km_final 1.750. A single-digit month and day, '-2' and
// '1e2' in the last numeric fields, and LF-only endings are all accepted.
TEST_F(RoadnetImport, CommaDecimalsAreReadAndLfLinesWork)
{
    const QString path = writeFile(QStringLiteral("r.txt"), "H\nABC-1234;1,75;1;2024-3-5;101;1;-2;1e2;\n");
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    EXPECT_EQ(roadnet(path).outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(db.scalar("select km_final from orvex_ven.romaneio"), QStringLiteral("1.750"));
}

// A header alone imports: the register stores all 11 bytes of 'CABECALHO\r\n' (nine letters plus
// CR LF) and no load is made. A zero-byte file fails with its own message instead.
TEST_F(RoadnetImport, HeaderOnlyFileStillRegistersTheReturnAnEmptyOneIsRefused)
{
    const QByteArray header("CABECALHO\r\n");
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    const double id = roadnet(writeFile(QStringLiteral("cabecalho.txt"), header)).idRetorno;
    ASSERT_GT(id, 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select length(arquivo) from orvex_ven.retorno_roteirizador"
                                       " where id_retorno_roteirizador = %1").arg(id)),
              QString::number(header.size()));
    EXPECT_EQ(rows.count("orvex_ven.romaneio"), 0);

    // Clears the first register row so that writtenRows() measures only the empty-file run.
    db.exec("delete from orvex_ven.retorno_roteirizador");
    dialogs.expectMessage(ui::MessageKind::Error, QStringLiteral("O arquivo de retorno está vazio."));
    EXPECT_EQ(roadnet(writeFile(QStringLiteral("vazio.txt"), {})).outcome, returns::ImportResult::Outcome::Failed);
    EXPECT_EQ(writtenRows(), 0);
}

TEST_F(RoadnetImport, MissingFileIsTheCallersError)
{
    // A path that does not exist throws Error out of the import instead of showing a message, and
    // nothing is written.
    EXPECT_THROW(roadnet(QDir(folder.path()).filePath("nao-existe.txt")), Error);
    EXPECT_EQ(writtenRows(), 0);
}

// With dryRun set, outcomes and messages match a real run (a success, then an inconsistency list
// for order 201), while writtenRows() stays 0 both times.
TEST_F(RoadnetImport, DryRunReportsLikeARealRunAndWritesNothing)
{
    dryRun = true;
    const QString good = sample(QStringLiteral("roadnet_two_routes.txt"));
    dialogs.expectMessage(ui::MessageKind::Information, kSucesso);
    EXPECT_EQ(roadnet(good).outcome, returns::ImportResult::Outcome::Imported);
    EXPECT_EQ(writtenRows(), 0);

    const QString bad = file({QStringLiteral("ABC-1234;10;1;2024-03-15;201;1;0;0;")});
    dialogs.expectMessage(ui::MessageKind::Error, kInconsistente);
    EXPECT_EQ(roadnet(bad).outcome, returns::ImportResult::Outcome::Inconsistent);
    EXPECT_EQ(inconsistencyTexts(), QStringLiteral("201|ABC-1234|O pedido não é da empresa selecionada."));
    EXPECT_EQ(writtenRows(), 0);
}

} // namespace
