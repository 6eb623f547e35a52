/*
 * Tests writers fed with records already built: the generic layout's fixed-width order and client
 * text files, and the Visilog order and client spreadsheets, read back as JSON through readBack.
 * Generic and sheet file names carry the server clock to the second. When a name is taken, they
 * take the next free number instead of replacing the file. Neither kind creates the export folder,
 * and both refuse a folder of blanks before any progress is shown. Sheet checks look up single
 * cells as [row, column, kind, value, format] arrays built by cell().
 */
#include "routing/ExportFixture.h"

#include "platform/text/RegionalSettings.h"
#include "routing/ExportRecords.h"
#include "routing/generic/GenericWriters.h"
#include "routing/visilog/VisilogSheetWriters.h"

#include <QJsonArray>
#include <QJsonObject>

// From the spreadsheet tests (their header's printers clash with the fixtures').
QJsonObject readBack(const QString &path);

namespace rot::test {
namespace {

// Records as the export run fills them (see ExportRecordsTest for the filling).
TPedidoRoteirizador pedido(const char *cliente, const char *numero)
{
    // Client and order are right-aligned in 15, the inactive flag is a blank, and weight and
    // volume are sixteen-character decimal-comma texts that the writer copies unchanged.
    TPedidoRoteirizador p;
    p.idCliente = QString::fromLatin1(cliente).rightJustified(15);
    p.numeroPedido = QString::fromLatin1(numero).rightJustified(15);
    p.pedidoInativo = QStringLiteral(" ");
    p.peso = QStringLiteral("000000012,500000");
    p.volume = QStringLiteral("000000003,000000");
    return p;
}

TEST_F(ExportTest, GenericOrderFileNamedByTheServerClock)
{
    QDir().mkpath(folder); // the generic files do not create their folder
    GenericOrderWriter writer(context());
    ASSERT_TRUE(writer.write({pedido("123", "4567"), pedido("9", "10")})) << writer.errorString().toStdString();
    // The name is PED, the date as ddMMyyyy and the time as hhmmss, both from the server clock.
    EXPECT_EQ(writer.fileName(), QStringLiteral("PED14122026_153005.txt"));
    // The widths 15 + 15 + 1 + 16 + 16 make 63: client, order, inactive flag, weight and volume,
    // each as the record holds it.
    const QByteArray first = QByteArray(12, ' ') + "123" + QByteArray(11, ' ') + "4567" + " " + "000000012,500000"
                             + "000000003,000000";
    ASSERT_EQ(first.size(), 63);
    EXPECT_EQ(bytesOf(writer.fileName()), first + "\r\n" + QByteArray(14, ' ') + "9" + QByteArray(13, ' ') + "10"
                                              + " 000000012,500000000000003,000000\r\n");
    // The progress label names only the file, with "Arquivo" capitalised, where the Roadnet writer
    // shows the full path.
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.labels, (QStringList{QStringLiteral("..."),
                                            QStringLiteral("Gerando Arquivo PED14122026_153005.txt...")}));
}

TEST_F(ExportTest, GenericClientLineOf225Characters)
{
    // The caller pads every field to its width; the line shows the writer copying them in order.
    TClienteRoteirizador c;
    c.id = QStringLiteral("1").rightJustified(15);
    c.nome = QStringLiteral("MERCADO BOM PREÇO").leftJustified(60);
    c.endereco = QStringLiteral("RUA XV, 120").leftJustified(50);
    c.cidade = QStringLiteral("RIBEIRAO PRETO").leftJustified(30);
    c.estado = QStringLiteral("SÃO PAULO").leftJustified(20);
    c.cep = QStringLiteral("14010100").rightJustified(10);
    c.telefone = QStringLiteral("1633224455").rightJustified(20);
    c.fax = c.telefone;
    QDir().mkpath(folder);
    GenericClientWriter writer(context());
    ASSERT_TRUE(writer.write({c}));
    // The widths 15 + 60 + 50 + 30 + 20 + 10 + 20 + 20 make 225. Ç and Ã come out as Latin-1
    // bytes, and the comma in the address stays.
    const QByteArray line = QByteArray(14, ' ') + "1" + padded("MERCADO BOM PRE\xC7O", 60) + padded("RUA XV, 120", 50)
                            + padded("RIBEIRAO PRETO", 30) + padded("S\xC3O PAULO", 20) + "  14010100"
                            + QByteArray(10, ' ') + "1633224455" + QByteArray(10, ' ') + "1633224455";
    ASSERT_EQ(line.size(), 225);
    EXPECT_EQ(bytesOf(QStringLiteral("CLI14122026_153005.txt")), line + "\r\n");
}

// Two exports in the same second: the second takes the next name, nothing is replaced.
// At midnight the time stamp has no time part.
TEST_F(ExportTest, GenericFilesOfTheSameSecondAreNumbered)
{
    QDir().mkpath(folder);
    GenericOrderWriter writer(context());
    ASSERT_TRUE(writer.write({pedido("1", "1")}));
    // The second write in the same second finds the first name taken and adds _1.
    ASSERT_TRUE(writer.write({pedido("2", "2")}));
    EXPECT_EQ(writer.fileName(), QStringLiteral("PED14122026_153005_1.txt"));
    // At exactly midnight the name drops its _hhmmss part.
    setServerTime(QStringLiteral("2026-12-15 00:00:00"));
    ASSERT_TRUE(writer.write({pedido("3", "3")}));
    EXPECT_EQ(writer.fileName(), QStringLiteral("PED15122026.txt"));
    EXPECT_EQ(files(), (QStringList{"PED14122026_153005.txt", "PED14122026_153005_1.txt", "PED15122026.txt"}));
    // The first file still holds order 1, so the second write did not replace it.
    EXPECT_TRUE(bytesOf(QStringLiteral("PED14122026_153005.txt")).contains(QByteArray(14, ' ') + "1 "));
}

// The generic and sheet writers do not create the folder, and refuse one of blanks.
TEST_F(ExportTest, RoutingFilesRefuseAnUnsetFolderAndFailInAMissingOne)
{
    const QString refusal = QStringLiteral(
        "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
        "\"Roteirização\". Por favor verifique.");
    // This is the same context with only the folder set to blanks.
    ExportContext blank = context();
    blank.folder = QStringLiteral("   ");
    dialogs.expectMessage(ui::MessageKind::Error, refusal);
    dialogs.expectMessage(ui::MessageKind::Error, refusal);
    // Each writer shows the refusal once, hence the two queued messages.
    EXPECT_FALSE(GenericOrderWriter(blank).write({pedido("1", "1")}));
    EXPECT_FALSE(VisilogOrderSheetWriter(blank).write({TPedidoRastreador()}));
    // Both refusals come before the progress panel appears.
    EXPECT_FALSE(progress.shown);

    const QString missing = inFolder(QStringLiteral("CLI14122026_153005.txt"));
    // The folder was never made, so creating the client file fails. The message quotes the native
    // path and the system's reason as createFailureReason gives it.
    dialogs.expectMessage(ui::MessageKind::Error,
                          QStringLiteral("Não foi possível gerar o arquivo de remessa para clientes! \rOcorreu o seguinte "
                                         "erro: Não foi possível criar o arquivo \"%1\": %2")
                              .arg(QDir::toNativeSeparators(missing), createFailureReason(missing)));
    GenericClientWriter writer(context());
    EXPECT_FALSE(writer.write({TClienteRoteirizador()}));
    // The failed writer did not create the folder.
    EXPECT_FALSE(QFileInfo::exists(folder));

    const QString sheet = printedPath(folder, QStringLiteral("PED14122026_153005.xls"));
    // A failed save is a warning naming the printed path; the writer leaves fileName empty and
    // errorString set.
    dialogs.expectMessage(ui::MessageKind::Warning, QStringLiteral("Erro ao Salvar o arquivo no caminho ") + sheet);
    VisilogOrderSheetWriter sheets(context());
    EXPECT_FALSE(sheets.write({TPedidoRastreador()}));
    EXPECT_TRUE(sheets.fileName().isEmpty());
    EXPECT_FALSE(sheets.errorString().isEmpty());
}

QJsonArray cell(int row, int column, const char *kind, const QJsonValue &value, const QJsonValue &format = {})
{
    // Text cells are compared with a null format, the default here.
    return QJsonArray{row, column, QString::fromLatin1(kind), value, format};
}

TEST_F(ExportTest, VisilogOrderSheetReadBack)
{
    TPedidoRastreador dated;
    dated.Documento = QStringLiteral("4567");
    dated.CNPJCliente = QStringLiteral("123");
    dated.Nome = QStringLiteral("MERCADO");
    dated.DTPrevistaOperacao = QDate(2024, 3, 12);
    dated.Peso = 12.5;
    dated.Volume = 3;
    dated.Valor = 99.9;
    dated.TempoServico = 20;
    dated.Endereco = QStringLiteral("RUA XV, 120");
    dated.Numero = QStringLiteral("120");
    dated.EstadoUF = QStringLiteral("SP");
    // The second record differs only in document and in an invalid date.
    TPedidoRastreador undated = dated;
    undated.Documento = QStringLiteral("4568");
    undated.DTPrevistaOperacao = QDate();

    QDir().mkpath(folder);
    VisilogOrderSheetWriter writer(context());
    ASSERT_TRUE(writer.write({dated, undated})) << writer.errorString().toStdString();
    EXPECT_EQ(writer.fileName(), QStringLiteral("PED14122026_153005.xls"));

    // Only the first sheet of the read-back workbook is checked.
    const QJsonObject sheet = readBack(writer.filePath())[QStringLiteral("sheets")].toArray().at(0).toObject();
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Pedidos_xls"));
    const QJsonObject widths = sheet[QStringLiteral("widths")].toObject();
    // The file holds each width with the cell padding the spreadsheet adds to it.
    EXPECT_NEAR(widths[QStringLiteral("0")].toDouble(), 12.71, 0.01);
    EXPECT_NEAR(widths[QStringLiteral("4")].toDouble(), 26.71, 0.01);
    EXPECT_NEAR(widths[QStringLiteral("23")].toDouble(), 16.71, 0.01);
    const QJsonArray cells = sheet[QStringLiteral("cells")].toArray();
    EXPECT_TRUE(cells.contains(cell(0, 0, "text", QStringLiteral("Documento"))));
    EXPECT_TRUE(cells.contains(cell(0, 4, "text", QStringLiteral("Dt Prevista de Operacao"))));
    EXPECT_TRUE(cells.contains(cell(0, 22, "text", QStringLiteral("Tipo Trans (D,I)"))));
    EXPECT_TRUE(cells.contains(cell(1, 0, "text", QStringLiteral("4567"))));
    EXPECT_TRUE(cells.contains(cell(1, 1, "text", QStringLiteral("123"))));
    // A date is a date cell with the dd/mm/yyyy format; numbers carry the General format.
    EXPECT_TRUE(cells.contains(cell(1, 4, "date", QStringLiteral("2024-03-12T00:00:00"), QStringLiteral("dd/mm/yyyy"))));
    EXPECT_TRUE(cells.contains(cell(1, 5, "number", 12.5, QStringLiteral("General"))));
    // A numeric column that the record leaves unset still gets a 0 cell.
    EXPECT_TRUE(cells.contains(cell(1, 9, "number", 0, QStringLiteral("General"))));
    EXPECT_TRUE(cells.contains(cell(1, 11, "text", QStringLiteral("RUA XV, 120"))));
    EXPECT_TRUE(cells.contains(cell(2, 0, "text", QStringLiteral("4568"))));
    // No delivery date: the cell stays empty; empty texts too.
    for (const QJsonValue &c : cells) {
        const QJsonArray a = c.toArray();
        // Row 2 holds the undated record.
        EXPECT_FALSE(a[0].toInt() == 2 && a[1].toInt() == 4) << "date cell written without a date";
        // Column 3 is the registration-date column, which no data row fills.
        EXPECT_FALSE(a[0].toInt() > 0 && a[1].toInt() == 3) << "empty Dt. Registro written";
    }
}

// A sheet of the same second is another run's, maybe another workstation's: it
// is kept, and this one takes the next free name without a question.
TEST_F(ExportTest, VisilogClientSheetNeverReplacesAnother)
{
    TClienteRastreador c;
    c.IDEntrada = QStringLiteral("I");
    c.CNPJ = QStringLiteral("123");
    c.Nome = QStringLiteral("MERCADO");
    c.CodRegiao = QStringLiteral("1");
    c.DescRegiao = QStringLiteral("NORTE");
    QDir().mkpath(folder);
    // A file already holds the same-second name before the write.
    QFile old(inFolder(QStringLiteral("CLI14122026_153005.xls")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("anterior");
    old.close();

    VisilogClientSheetWriter writer(context());
    ASSERT_TRUE(writer.write({c}));
    // No replacement question is asked.
    EXPECT_TRUE(dialogs.confirmations().isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("CLI14122026_153005.xls")), QByteArray("anterior"));
    EXPECT_EQ(writer.fileName(), QStringLiteral("CLI14122026_153005_1.xls"));
    const QString path = inFolder(QStringLiteral("CLI14122026_153005_1.xls"));
    const QJsonObject sheet = readBack(path)[QStringLiteral("sheets")].toArray().at(0).toObject();
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Clientes_xls"));
    // Column 35 is stored as 19.71, its width plus the spreadsheet's padding.
    EXPECT_NEAR(sheet[QStringLiteral("widths")].toObject()[QStringLiteral("35")].toDouble(), 19.71, 0.01);
    const QJsonArray cells = sheet[QStringLiteral("cells")].toArray();
    EXPECT_TRUE(cells.contains(cell(0, 1, "text", QStringLiteral("CNPJ"))));
    EXPECT_TRUE(cells.contains(cell(1, 1, "text", QStringLiteral("123")))); // the client's code under "CNPJ"
    EXPECT_TRUE(cells.contains(cell(0, 35, "text", QStringLiteral("Longitude Transp"))));
    EXPECT_TRUE(cells.contains(cell(1, 0, "text", QStringLiteral("I"))));
    // An unset numeric column again holds 0 in General format.
    EXPECT_TRUE(cells.contains(cell(1, 12, "number", 0, QStringLiteral("General"))));
    EXPECT_TRUE(cells.contains(cell(1, 23, "text", QStringLiteral("1"))));
    EXPECT_TRUE(cells.contains(cell(1, 24, "text", QStringLiteral("NORTE"))));
}

} // namespace
} // namespace rot::test
