/*
 * Checks, byte for byte, the four fixed-width PathFind files: clients, products, orders and
 * vehicles. Each writer reads the fixture's rows and key lists through context() and writes a
 * dated name under the export folder. The constructor builds two delivery places for client 1 and
 * a client without a state, so one test shows which places become client lines. The same orders
 * also feed the product and order files. Each test reads its file back with bytesOf and builds the
 * expected lines from padded fields, asserting a line's width before comparing.
 */
#include "routing/ExportFixture.h"

#include "routing/pathfind/PathFindWriters.h"

namespace rot::test {
namespace {

// Order 5 of client 1 delivered at place 1, order 6 of client 1 at place 2,
// order 7 of client 3 whose own address has no state; two items on order 5.
class PathFindTest : public ExportTest {
protected:
    PathFindTest()
    {
        // Place 1 gives an address and number but no state or city, so its line carries UBERLANDIA
        // and MG from the fixture's defaults. The number is glued to the address, giving "AVENIDA
        // UM10".
        rows.local(1, 1, {{"endereco", QStringLiteral("'AVENIDA UM'")}, {"numero", QStringLiteral("'10'")}});
        // A NULL number leaves the address as plain "RUA DOIS"; this place names its own state and
        // city.
        rows.local(2, 1, {{"endereco", QStringLiteral("'RUA DOIS'")}, {"numero", QStringLiteral("NULL")},
                          {"uf", QStringLiteral("'SP'")}, {"cidade", QStringLiteral("'CAMPINAS'")}});
        // Client 3's NULL state keeps order 7 out of the client file, while order 7's item still
        // reaches the product file.
        rows.cliente(3, {{"razao_social", QStringLiteral("'SEM ESTADO'")}, {"uf", QStringLiteral("NULL")}});
        rows.produto(2, {{"codigo_produto", QStringLiteral("'CX-120'")}, {"descricao", QStringLiteral("'CAIXA GRANDE'")},
                         {"quantidade_caixa", QStringLiteral("120")}, {"peso_bruto", QStringLiteral("3")},
                         {"peso_liquido", QStringLiteral("2.5")}, {"sequencial_linha", QStringLiteral("7")}});
        // The stored value of 0 is not what the order line carries: the head shows 210.00, the sum
        // of the items, 4 × 2.5 + 2 × 100.
        rows.pedido(5, {{"sequencial_local_entrega", QStringLiteral("1")}, {"valor", QStringLiteral("0")}});
        rows.item(5, {{"quantidade", QStringLiteral("4")}, {"valor_unitario", QStringLiteral("2.5")}});
        rows.item(5, {{"sequencial_produto", QStringLiteral("2")}, {"quantidade", QStringLiteral("2")},
                      {"valor_unitario", QStringLiteral("100")}});
        rows.pedido(6, {{"sequencial_local_entrega", QStringLiteral("2")}});
        rows.item(6);
        rows.pedido(7, {{"codigo_cliente", QStringLiteral("3")}});
        rows.item(7);
        // Orders 5, 6 and 7 go into key list 1, where the writers find them.
        keyList(1, {5, 6, 7});
    }
};

TEST_F(PathFindTest, ClientFileHasOneLinePerPlaceAndNoneWithoutState)
{
    PathFindClientWriter writer(context());
    ASSERT_TRUE(writer.write()) << writer.errorString().toStdString();
    const auto line = [](const QByteArray &endereco, const QByteArray &cidade, const QByteArray &bairro,
                         const QByteArray &uf, const QByteArray &cep) {
        // Every client line has this frame. Only address, city, district, state and postal code
        // vary by place; five blanks, a "0" and two blank ten-character coordinates come before
        // the fixed zeros and the tax number.
        return "10" + padded("1", 15) + padded("MERCADO BOM PRECO LTDA", 30) + padded(endereco, 50)
               + padded(cidade, 30) + padded(bairro, 30) + padded(uf, 20) + padded(cep, 10) + padded("", 5) + "0"
               + padded("", 10) + " " + padded("", 10) + " " + "0000" + "0000" + "12345678000195" + "\r\n";
    };
    // Orders 5 and 6 share client 1 but have different places, so there are two lines; order 7
    // gives none.
    EXPECT_EQ(bytesOf(QStringLiteral("REMESSA_CLIENTE-14-12-2026.txt")),
              line("AVENIDA UM10", "UBERLANDIA", "DISTRITO INDUSTRIAL", "MG", "38402000")
                  + line("RUA DOIS", "CAMPINAS", "DISTRITO INDUSTRIAL", "SP", "38402000"));
    // No success message, and the panel stays for the next writer.
    EXPECT_TRUE(progress.shown);
}

TEST_F(PathFindTest, ProductLinesOf153Characters)
{
    PathFindProductWriter writer(context());
    ASSERT_TRUE(writer.write()) << writer.errorString().toStdString();
    // By order, then description; a box quantity of 120.00 keeps its first five characters.
    const QByteArray caixa = padded("CX-120", 15) + padded("7", 10) + padded("CAIXA GRANDE", 60) + "  " + "120.0"
                             + QByteArray(11, '0') + "3.00" + QByteArray(11, '0') + "2.50" + QByteArray(30, '0') + "A";
    // No box quantity nor gross weight: zeros.
    const QByteArray unidade = padded("P1", 15) + padded("", 10) + padded("PRODUTO 1", 60) + "  " + "00000"
                               + QByteArray(15, '0') + QByteArray(11, '0') + "2.00" + QByteArray(30, '0') + "A";
    // The widths 15 + 10 + 60 + 2 + 5 + 15 + 15 + 30 + 1 make 153. They are code, line number,
    // description, box quantity, gross weight and net weight (each zero-filled in 15), thirty
    // zeros and "A".
    ASSERT_EQ(caixa.size(), 153);
    // There is one line per item, not per product: P1 appears three times, for orders 5, 6 and 7,
    // and CX-120 sorts ahead of it within order 5.
    EXPECT_EQ(bytesOf(QStringLiteral("REMESSA_PRODUTO-14-12-2026.txt")),
              caixa + "\r\n" + unidade + "\r\n" + unidade + "\r\n" + unidade + "\r\n");
    // Unlike the client writer, the product writer leaves the progress panel hidden when it ends.
    EXPECT_FALSE(progress.shown);
}

TEST_F(PathFindTest, OrderLineCarriesEveryItemOfTheOrder)
{
    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso!"));
    PathFindOrderWriter writer(context());
    ASSERT_TRUE(writer.write()) << writer.errorString().toStdString();
    const QByteArray file = bytesOf(QStringLiteral("REMESSA_PEDIDO-14-12-2026.txt"));
    const QList<QByteArray> lines = file.split('\n');
    // Splitting on '\n' leaves an empty piece after the last CRLF, so four pieces mean three
    // lines.
    ASSERT_EQ(lines.size(), 4); // three orders and the end
    // The head is 19 blanks, client 1 in 15, "O", the issue date as year, month and day, and order
    // 5 in 15 digits. Three blanks, "00000001", the representative's name in 40 and the value
    // 210.00 in 9 follow, making 118.
    const QByteArray head = QByteArray(19, ' ') + padded("1", 15) + "O" + "2024" + "03" + "12" + "000000000000005"
                            + "   " + "00000001" + padded("JOSE VENDAS ME", 40) + "000210.00";
    // Each item takes 68 characters: code, ten zeros, weight as quantity × net weight (2 × 2.5 =
    // 5.000, 4 × 2.00 = 8.000), 31 zeros and the quantity as 0002.00. So 118 + 2 × 68 = 254.
    const QByteArray items = padded("CX-120", 15) + QByteArray(10, '0') + "5.000" + QByteArray(15, '0')
                             + QByteArray(16, '0') + "0002.00" + padded("P1", 15) + QByteArray(10, '0') + "8.000"
                             + QByteArray(15, '0') + QByteArray(16, '0') + "0004.00";
    ASSERT_EQ(head.size(), 118);
    // The line keeps the '\r' of its CRLF because the split was on '\n' alone.
    EXPECT_EQ(lines[0], head + items + "\r");
    EXPECT_EQ(lines[0].size() - 1, 254);
    EXPECT_EQ(writer.fileName(), QStringLiteral("REMESSA_PEDIDO-14-12-2026.txt"));
}

TEST_F(ExportTest, VehicleFileOfTheChosenActiveVehiclesByPlate)
{
    // Vehicle 3 is inactive and vehicle 4 is not in key list 2, so only vehicles 1 and 2 are
    // written.
    db.exec(QStringLiteral(
        "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo, capacidade_carga, capacidade_m3) values"
        " (1, 'ABC 1234', 'A', 12000.5, 40), (2, 'AAA0001', 'A', 800, 8.25), (3, 'AAA0000', 'I', 1, 1), (4, 'AAA0002', 'A', 1, 1)"));
    keyList(2, {1, 2, 3});
    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso!"));
    PathFindVehicleWriter writer(context());
    ASSERT_TRUE(writer.write()) << writer.errorString().toStdString();
    const QByteArray fillers = QByteArray(14, '0');
    // Lines are sorted by plate, so AAA0001 (vehicle 2) comes first, and the blank in "ABC 1234"
    // is dropped before padding to 20. Capacity has two implied decimals in nine digits (800 gives
    // 000080000, 12000.5 gives 001200050); volume does too, in ten (8.25 gives 0000000825).
    EXPECT_EQ(bytesOf(QStringLiteral("REMESSA_VEICULO-14-12-2026.txt")),
              padded("AAA0001", 20) + "000000000000002" + "000" + "000080000" + fillers + "0000000825" + "\r\n"
                  + "ABC1234" + QByteArray(13, ' ') + "000000000000001" + "000" + "001200050" + fillers + "0000004000"
                  + "\r\n");
}

} // namespace
} // namespace rot::test
