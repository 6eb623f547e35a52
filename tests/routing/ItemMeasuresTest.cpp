#include "routing/ExportFixture.h"

#include "routing/ItemMeasures.h"

namespace rot::test {
namespace {

// A measure the rules leave null (the sums skip it).
constexpr double kNull = -1;

struct MeasureCase {
    const char *name;
    Cols item;
    Cols product;
    double value;
    double units;              // shipped when EXPEDIDO = 1
    double unitsShippedByMode; // shipped when EXPEDIDO = 1 and boarded other than 'B'
    double weight;
};

// Product 1 by default: unit "UN", net weight 2; item: 1 x 'U' at 1, not shipped.
const MeasureCase kMeasures[] = {
    // Value, shipped, unit 'U', sold by weight: the weighed quantity, else quantity x net weight.
    {"value shipped U kg weighed", {{"expedido", "1"}, {"quantidade_peso", "3"}, {"valor_unitario", "2"}},
     {{"codigo_unidade_peso", "'KG'"}}, 6, 1, 1, 2},
    {"value shipped U kg unweighed", {{"expedido", "1"}, {"quantidade_peso", "0"}, {"quantidade", "2"}, {"valor_unitario", "2"}},
     {{"codigo_unidade_medida", "'KG'"}, {"peso_liquido", "1.5"}}, 6, 2, 2, 3},
    // Shipped, 'U', by unit: the shipped quantity, else the quantity.
    {"value shipped U unit", {{"expedido", "1"}, {"quantidade_expedido", "4"}, {"quantidade", "3"}, {"valor_unitario", "2"}},
     {}, 8, 4, 3, 6},
    {"value shipped U unit none shipped", {{"expedido", "1"}, {"quantidade", "3"}, {"valor_unitario", "2"}}, {}, 6, 3, 3, 6},
    // Shipped, other unit: the weighed quantity, else the quantity.
    {"value shipped other unit", {{"expedido", "1"}, {"tipo_unidade_medida", "'KG'"}, {"quantidade_peso", "2.5"},
                                   {"quantidade", "5"}, {"valor_unitario", "2"}, {"modo_embarque", "'R'"}},
     {}, 5, 5, 5, 2.5},
    // Not shipped.
    {"value U kg", {{"quantidade", "2"}, {"valor_unitario", "2"}}, {{"codigo_unidade_peso", "'KG'"}, {"peso_liquido", "1.5"}},
     6, 2, 2, 3},
    {"value U unit", {{"quantidade", "3"}, {"valor_unitario", "2"}}, {}, 6, 3, 3, 6},
    {"value other unit, no quantity", {{"tipo_unidade_medida", "NULL"}, {"quantidade", "NULL"}, {"valor_unitario", "2"}},
     {}, 0, 1, 1, 0},
    {"value without unit price counts 0", {{"valor_unitario", "NULL"}}, {}, 0, 1, 1, 2},
    // Units, not shipped: 'U' without quantity is one; other units by average weight, at least one.
    {"units U without quantity", {{"quantidade", "NULL"}}, {}, 0, 1, 1, kNull},
    {"units by average weight", {{"tipo_unidade_medida", "'KG'"}, {"quantidade", "10"}, {"peso_medio_estoque", "4"}},
     {}, 10, 2.5, 2.5, 10},
    {"units by net weight, below one", {{"tipo_unidade_medida", "'KG'"}, {"quantidade", "1"}}, {}, 1, 1, 1, 1},
    {"units without any weight", {{"tipo_unidade_medida", "'KG'"}, {"quantidade", "3"}}, {{"peso_liquido", "NULL"}},
     3, 1, 1, 3},
    // Weight: shipped and boarded other than 'B' takes the weighed quantity; 'B' or no mode falls through.
    {"weight shipped boarded", {{"expedido", "1"}, {"modo_embarque", "'R'"}, {"quantidade_peso", "7"}, {"quantidade", "2"}},
     {}, 2, 2, 2, 7},
    {"weight shipped boarded unweighed", {{"expedido", "1"}, {"modo_embarque", "'R'"}, {"quantidade", "2"}}, {}, 2, 2, 2, 2},
    {"weight shipped in bulk", {{"expedido", "1"}, {"modo_embarque", "'B'"}, {"quantidade_peso", "7"}, {"quantidade", "2"},
                                {"quantidade_expedido", "5"}, {"peso_medio_estoque", "3"}},
     {}, 5, 5, 2, 6},
    {"weight shipped without mode", {{"expedido", "1"}, {"quantidade_peso", "7"}, {"quantidade", "2"}}, {}, 2, 2, 2, 4},
    {"weight U by net weight", {{"quantidade", "3"}, {"peso_medio_estoque", "NULL"}}, {{"peso_liquido", "0.5"}}, 3, 3, 3, 1.5},
    {"weight other unit", {{"tipo_unidade_medida", "'CX'"}, {"quantidade", "4"}}, {}, 4, 2, 2, 4},
};

TEST_F(ExportTest, ItemMeasuresFollowEveryRule)
{
    int id = 100;
    for (const MeasureCase &c : kMeasures) {
        ++id;
        Cols product;
        for (const auto &[column, value] : c.product)
            product[column] = value;
        product["codigo_produto"] = QStringLiteral("'M%1'").arg(id);
        rows.produto(id, product);
        rows.pedido(id);
        Cols item;
        for (const auto &[column, value] : c.item)
            item[column] = value;
        item["sequencial_produto"] = QString::number(id);
        const int itemId = rows.item(id, item);
        const QString sql = QStringLiteral(
            "select concat_ws(';', %1, %2, %3, COALESCE((%4)::text, '-1'), %5) from orvex_ven.item_pedido I"
            " join orvex_ven.produto R on R.sequencial_produto = I.sequencial_produto where I.sequencial_item_pedido = %6")
            .arg(QStringLiteral("COALESCE(%1, 0)").arg(itemRawValueSql(QStringLiteral("I"), QStringLiteral("R"))),
                 itemVolumesSql(QStringLiteral("I"), QStringLiteral("R")),
                 itemVolumesSql(QStringLiteral("I"), QStringLiteral("R"), ShippedWhen::ExpedidoEmbarcado),
                 itemWeightSql(QStringLiteral("I"), QStringLiteral("R")),
                 itemValueSql(QStringLiteral("I"), QStringLiteral("R")))
            .arg(itemId);
        const QStringList got = db.scalar(sql).split(u';');
        ASSERT_EQ(got.size(), 5) << c.name;
        EXPECT_DOUBLE_EQ(got[0].toDouble(), c.value) << c.name;
        EXPECT_DOUBLE_EQ(got[1].toDouble(), c.units) << c.name;
        EXPECT_DOUBLE_EQ(got[2].toDouble(), c.unitsShippedByMode) << c.name;
        EXPECT_DOUBLE_EQ(got[3].toDouble(), c.weight) << c.name;
        EXPECT_DOUBLE_EQ(got[4].toDouble(), c.value) << c.name << " (in cents)";
    }
}

TEST_F(ExportTest, DecimalTextHasADotAndNoLeadingZero)
{
    const struct {
        const char *number;
        int decimals;
        const char *text;
    } cases[] = {
        {"0.5", 2, ".50"}, {"0", 2, ".00"}, {"0.25", 3, ".250"}, {"1234.5", 2, "1234.50"}, {"2.005", 2, "2.01"},
        {"120", 2, "120.00"}, {"-0.5", 2, "-.50"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db.scalar(QStringLiteral("select ") + decimalTextSql(QStringLiteral("%1::numeric").arg(QLatin1String(c.number)), c.decimals)),
                  QLatin1String(c.text))
            << c.number;
    // Whatever decimal mark the server's locale gives, the text has '.'.
    db.exec(QStringLiteral("set lc_numeric = 'C'"));
    EXPECT_EQ(db.scalar(QStringLiteral("select ") + decimalTextSql(QStringLiteral("12.5"), 3)), QStringLiteral("12.500"));
}

} // namespace
} // namespace rot::test
