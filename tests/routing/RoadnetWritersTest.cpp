/*
 * Exercises the Roadnet writers. The order writer produces a semicolon-separated order file and a
 * matching item file in one run; the other writers produce the fixed-width client file and the
 * initial-load product file. The order fixture mixes repeated products, a kilogram item and
 * another company's order to show summing, splitting and filtering. Some tests pass their own
 * db::Query objects to write(), so an item query can be made to fail on the server part way
 * through. Other tests check how a taken dated name gets the next number, with order and item
 * names counted apart.
 */
#include "routing/ExportFixture.h"

#include "platform/db/Query.h"
#include "routing/ExportQueries.h"
#include "routing/roadnet/RoadnetWriters.h"

#include <QFileInfo>

namespace rot::test {
namespace {

// Order 10 of client 1: two items of P1 and one of P2 between them; order 9 of
// client 2 with 0.25 kg; order 12 of company 2, in the key list but left out.
class RoadnetOrderTest : public ExportTest {
protected:
    RoadnetOrderTest()
    {
        // The accents of this name are stripped in the order file, giving "JOAO CONCEICAO".
        db.exec(QStringLiteral("update orvex_fin.representante set razao_social = 'JOÃO CONCEIÇÃO' where codigo_representante = 1"));
        rows.cliente(2, {{"razao_social", QStringLiteral("'CLIENTE DOIS'")}});
        // Product 2 weighs 1.5 per unit; the item weights show product 1 at 2.
        rows.produto(2, {{"peso_liquido", QStringLiteral("1.5")}});
        rows.pedido(10);
        rows.item(10, {{"quantidade", QStringLiteral("2")}, {"valor_unitario", QStringLiteral("3.5")}});
        rows.item(10, {{"sequencial_produto", QStringLiteral("2")}, {"valor_unitario", QStringLiteral("10")}});
        rows.item(10, {{"quantidade", QStringLiteral("3")}, {"valor_unitario", QStringLiteral("3.5")}});
        rows.pedido(9, {{"codigo_cliente", QStringLiteral("2")}});
        // For a kilogram item the weight is the quantity itself, .250, not quantity × net weight.
        rows.item(9, {{"quantidade", QStringLiteral("0.25")}, {"tipo_unidade_medida", QStringLiteral("'KG'")},
                      {"valor_unitario", QStringLiteral("10")}});
        rows.empresa(2);
        // Order 12 belongs to company 2; although it is in key list 1, it is left out of both
        // files.
        rows.pedido(12, {{"codigo_empresa", QStringLiteral("2")}});
        rows.item(12);
        keyList(1, {9, 10, 12});
    }
};

TEST_F(RoadnetOrderTest, OrderAndItemFilesByteForByte)
{
    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    RoadnetOrderWriter writer(context());
    ASSERT_TRUE(writer.write()) << writer.errorString().toStdString();

    // Order 10 sums its items: weight 4 + 6 + 1.5 = 11.500, value 7 + 10 + 10.5 = 27.50, quantity
    // 2 + 1 + 3 = 6.00. Order 9 has value 0.25 × 10 = 2.50 and counts 1.00. A zero before the
    // point is dropped, as in .250.
    EXPECT_EQ(bytesOf(QStringLiteral("Pedido-14-12-2026.txt")),
              QByteArray("10;1;1;JOAO CONCEICAO;11.500;27.50;6.00\r\n"
                         "9;2;1;JOAO CONCEICAO;.250;2.50;1.00\r\n"));
    // Items of one product stay apart; the counter runs on across orders.
    EXPECT_EQ(bytesOf(QStringLiteral("Produto-14-12-2026.txt")),
              QByteArray("10;P1;4.000;7.00;2.00;1\r\n"
                         "10;P1;6.000;10.50;3.00;2\r\n"
                         "10;P2;1.500;10.00;1.00;3\r\n"
                         "9;P1;.250;2.50;1.00;4\r\n"));
    EXPECT_EQ(writer.filePath(), inFolder(QStringLiteral("Pedido-14-12-2026.txt")));
    EXPECT_EQ(writer.fileName(), QStringLiteral("Pedido-14-12-2026.txt"));
    EXPECT_EQ(writer.itemFilePath(), inFolder(QStringLiteral("Produto-14-12-2026.txt")));

    // There are two progress steps: "..." at position 0, then the order file's full path at
    // position 1. The panel is hidden once done.
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.labels, (QStringList{QStringLiteral("..."),
                                            QStringLiteral("Gerando arquivo %1...").arg(writer.filePath())}));
    EXPECT_EQ(progress.positions, (std::vector<int>{0, 1}));
    EXPECT_FALSE(progress.shown);
}

// Each name takes its own next number: a second export the same day gets _1,
// and an item file whose plain name is free keeps it.
TEST_F(RoadnetOrderTest, DatedNamesAreNumberedEachOnItsOwn)
{
    // The folder is made first so that the order file's plain name can already be taken.
    QDir().mkpath(folder);
    QFile taken(inFolder(QStringLiteral("Pedido-14-12-2026.txt")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("anterior");
    taken.close();

    // Each of the two writes announces success, so two messages are queued.
    for (int run = 0; run < 2; ++run)
        dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    RoadnetOrderWriter writer(context());
    ASSERT_TRUE(writer.write());
    EXPECT_EQ(writer.fileName(), QStringLiteral("Pedido-14-12-2026_1.txt"));
    EXPECT_EQ(QFileInfo(writer.itemFilePath()).fileName(), QStringLiteral("Produto-14-12-2026.txt"));
    ASSERT_TRUE(writer.write());
    EXPECT_EQ(writer.fileName(), QStringLiteral("Pedido-14-12-2026_2.txt"));
    EXPECT_EQ(QFileInfo(writer.itemFilePath()).fileName(), QStringLiteral("Produto-14-12-2026_1.txt"));

    // The earlier file keeps its content; nothing is overwritten.
    EXPECT_EQ(bytesOf(QStringLiteral("Pedido-14-12-2026.txt")), QByteArray("anterior"));
    EXPECT_EQ(files(), (QStringList{"Pedido-14-12-2026.txt", "Pedido-14-12-2026_1.txt", "Pedido-14-12-2026_2.txt",
                                    "Produto-14-12-2026.txt", "Produto-14-12-2026_1.txt"}));
}

// A failure once both files are open leaves neither file and tells the
// caller; the message carries the server's own text.
TEST_F(RoadnetOrderTest, FailureHalfWayLeavesNoFileBehind)
{
    // This overload of write() takes both queries, so the item query can be wrapped to fail.
    db::Query orders(db.database(), remessaPedidoSql());
    // The items of order 9 fail on the server.
    db::Query items(db.database(), QStringLiteral("SELECT * FROM (%1) X WHERE 1 / (X.SEQUENCIAL_PEDIDO - 9) = 1")
                                       .arg(remessaItensPedidoSql()));
    // The message joins the fixed text and the server's text with "\r"; errorString holds the
    // server's text alone.
    dialogs.expectMessage(ui::MessageKind::Error, QStringLiteral("Não foi possível gerar o arquivo de remessa para "
                                                                 "pedidos! \rOcorreu o seguinte erro: division by zero"));
    RoadnetOrderWriter writer(context());
    EXPECT_FALSE(writer.write(orders, items));
    EXPECT_EQ(writer.errorString(), QStringLiteral("division by zero"));
    // Both files, already open when the item query failed, are gone.
    EXPECT_TRUE(files().isEmpty()) << files().join(u',').toStdString();
    // A failed run leaves filePath empty.
    EXPECT_TRUE(writer.filePath().isEmpty());
}

// Client file: the cleaned address loses its ',', the
// coordinates take ',' for '.', every field at its place.
TEST_F(ExportTest, RoadnetClientLineOf237Characters)
{
    // Client 1 gets an accented name, an address with a number, coordinates with '.', and a
    // register type whose third column is 'VAREJO'.
    db.exec(QStringLiteral("update orvex_fin.cliente set razao_social = 'MERCADO SÃO JOSÉ', endereco = 'RUA DAS FLORES',"
                           " numero = '123', latitude = '-23.5505', longitude = '-46.6333' where codigo_cliente = 1;"
                           "insert into orvex_fin.tipo_cadastro values (1, 'VAREJISTA', 'VAREJO');"
                           "update orvex_fin.cliente set id_tipo_cadastro = 1"));
    rows.pedido(1);
    rows.item(1);
    keyList(1, {1});
    db::Query clients(db.database(), remessaClienteSql());

    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    RoadnetClientWriter writer(context());
    ASSERT_TRUE(writer.write(clients)) << writer.errorString().toStdString();

    // The widths 2 + 15 + 30 + 50 + 30 + 30 + 20 + 10 + 5 + 1 + 10 + 1 + 10 + 1 + 4 + 4 + 14 make
    // 237. The five characters after the postal code hold the register type cut to "VAREJ", where
    // the PathFind client line has blanks.
    const QByteArray line = "10" + padded("1", 15) + padded("MERCADO SAO JOSE", 30) + padded("RUA DAS FLORES123", 50)
                            + padded("RIBEIRAO PRETO", 30) + padded("CENTRO", 30) + padded("SP", 20)
                            + padded("14010100", 10) + "VAREJ" + "0" + padded("-23,5505", 10) + " "
                            + padded("-46,6333", 10) + " " + "0000" + "0000" + "12345678000195";
    ASSERT_EQ(line.size(), 237);
    EXPECT_EQ(bytesOf(QStringLiteral("REMESSA_CLIENTE-14-12-2026.txt")), line + "\r\n");
    EXPECT_EQ(writer.fileName(), QStringLiteral("REMESSA_CLIENTE-14-12-2026.txt"));
}

TEST_F(ExportTest, RoadnetProductFileOfTheInitialLoad)
{
    // Family 1, group 1 and material 1 give products 1 to 3 a material; key lists 3 and 4 both
    // hold 1.
    db.exec(QStringLiteral("insert into orvex_mat.familia (codigo_familia, descricao) values (1, 'F1');"
                           "insert into orvex_mat.grupo (codigo_grupo, descricao, ativo) values (1, 'G1', 1);"
                           "insert into orvex_mat.material values (1, 'M1', 1, 1);"
                           "update orvex_ven.produto set codigo_material = 1, descricao = 'ÁGUA MINERAL' where sequencial_produto = 1"));
    rows.produto(2, {{"codigo_material", QStringLiteral("1")}, {"descricao", QStringLiteral("'BISCOITO'")}});
    // Product 3 has situacao 1 and does not appear in the file.
    rows.produto(3, {{"codigo_material", QStringLiteral("1")}, {"situacao", QStringLiteral("1")}});
    keyList(3, {1});
    keyList(4, {1});
    db::Query products(db.database(), cargaInicialProdutoSql());

    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    RoadnetProductWriter writer(context());
    ASSERT_TRUE(writer.write(products, true)) << writer.errorString().toStdString();
    // Each line is code, description and a trailing ';'. Unlike the order file, accents are kept,
    // here as the Latin-1 byte for Á, and BISCOITO comes before ÁGUA MINERAL.
    EXPECT_EQ(bytesOf(QStringLiteral("REMESSA_PRODUTO-14-12-2026.txt")),
              QByteArray("P2;BISCOITO;\r\nP1;\xC1GUA MINERAL;\r\n"));
    EXPECT_FALSE(progress.shown);
}

} // namespace
} // namespace rot::test
