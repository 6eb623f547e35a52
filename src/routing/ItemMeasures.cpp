/*
 * Builds SQL expression texts for an order item's volumes, weight and value from the item and
 * product aliases it is given, for other queries to embed. No function runs anything; each only
 * substitutes aliases into a CASE expression. The value builders share ouSenao's fallback, and
 * itemValueSql wraps itemRawValueSql.
 */
#include "routing/ItemMeasures.h"

namespace rot {

namespace {

// "Q or else Z": Q unless it is null or zero.
QString ouSenao(const QString &q, const QString &z)
{
    // For example, ouSenao("I.QUANTIDADE_EXPEDIDO", "I.QUANTIDADE") lets a shipped quantity of 0
    // or null fall back to the ordered one.
    return QStringLiteral("COALESCE(NULLIF(%1, 0), %2)").arg(q, z);
}

} // namespace

QString itemVolumesSql(const QString &it, const QString &pr, ShippedWhen shipped)
{
    // NULLIF turns a zero weight into null, so the ratio is null rather than a division error. The
    // stock average wins over the net weight even when it is 0. With a quantity of 30 and an
    // average of 12 the item gives 2.5 volumes; with 5 it gives about 0.42, below 1, so it counts
    // as 1.
    const QString r = QStringLiteral("%1.QUANTIDADE / NULLIF(COALESCE(%1.PESO_MEDIO_ESTOQUE, %2.PESO_LIQUIDO, 0), 0)").arg(it, pr);
    // The branches are tried in order: shipped first, then items by unit, then the weight ratio.
    const QString expedido = shipped == ShippedWhen::Expedido
                                 ? QStringLiteral("%1.EXPEDIDO = 1").arg(it)
                                 : QStringLiteral("%1.EXPEDIDO = 1 AND %1.MODO_EMBARQUE <> 'B'").arg(it);
    // A zero average weight gives no ratio: the item counts as one volume.
    return QStringLiteral("CASE WHEN %4 THEN %2\n"
                          "     WHEN %1.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(%1.QUANTIDADE, 1)\n"
                          "     WHEN %3 >= 1 THEN %3\n"
                          "     ELSE 1 END")
        .arg(it, ouSenao(it + QStringLiteral(".QUANTIDADE_EXPEDIDO"), it + QStringLiteral(".QUANTIDADE")), r, expedido);
}

// Shipped items take their weight quantity, else their quantity. Items by unit take quantity times
// the average or net weight. Any other item's quantity already is its weight.
QString itemWeightSql(const QString &it, const QString &pr)
{
    // A null boarding mode fails "<> 'B'": only a present mode other than 'B' counts.
    return QStringLiteral("CASE WHEN %1.EXPEDIDO = 1 AND %1.MODO_EMBARQUE <> 'B' THEN %3\n"
                          "     WHEN %1.TIPO_UNIDADE_MEDIDA = 'U' THEN %1.QUANTIDADE * COALESCE(%1.PESO_MEDIO_ESTOQUE, %2.PESO_LIQUIDO, 0)\n"
                          "     ELSE COALESCE(%1.QUANTIDADE, 0) END")
        .arg(it, pr, ouSenao(it + QStringLiteral(".QUANTIDADE_PESO"), it + QStringLiteral(".QUANTIDADE")));
}

QString itemRawValueSql(const QString &it, const QString &pr)
{
    // The product's weight unit, else its measure unit, decides whether an item by unit is sold by
    // the kilo.
    const QString quilo = QStringLiteral("COALESCE(%1.CODIGO_UNIDADE_PESO, %1.CODIGO_UNIDADE_MEDIDA) = 'KG'").arg(pr);
    const QString qtd = it + QStringLiteral(".QUANTIDADE");
    const QString peso = it + QStringLiteral(".QUANTIDADE_PESO");
    // For example, an unshipped item by unit with a KG product, QUANTIDADE 4, PESO_LIQUIDO 2.5 and
    // VALOR_UNITARIO 10 gives 4 * 2.5 * 10 = 100.
    return QStringLiteral(
               "CASE WHEN %1.EXPEDIDO = 1 THEN\n"
               "       CASE WHEN %1.TIPO_UNIDADE_MEDIDA = 'U' AND %3 THEN %4\n"
               "            WHEN %1.TIPO_UNIDADE_MEDIDA = 'U' THEN %5\n"
               "            ELSE %6 END\n"
               "     WHEN %1.TIPO_UNIDADE_MEDIDA = 'U' AND %3 THEN %1.QUANTIDADE * %2.PESO_LIQUIDO\n"
               "     WHEN %1.TIPO_UNIDADE_MEDIDA = 'U' THEN %1.QUANTIDADE\n"
               "     ELSE COALESCE(%1.QUANTIDADE, 0) END * %1.VALOR_UNITARIO")
        .arg(it, pr, quilo, ouSenao(peso, QStringLiteral("(%1 * %2.PESO_LIQUIDO)").arg(qtd, pr)),
             ouSenao(it + QStringLiteral(".QUANTIDADE_EXPEDIDO"), qtd), ouSenao(peso, qtd));
}

QString itemValueSql(const QString &it, const QString &pr)
{
    // A null raw value becomes 0 before rounding, so the sums over an order never turn null.
    return QStringLiteral("ROUND(COALESCE(%1, 0), 2)").arg(itemRawValueSql(it, pr));
}

QString decimalTextSql(const QString &expression, int decimals)
{
    // Any decimals other than 3 gives two places. FM drops padding, and D is the session's decimal
    // mark, which REPLACE turns into '.'.
    const QString format = decimals == 3 ? QStringLiteral("FM9999999999999D000") : QStringLiteral("FM9999999999999D00");
    return QStringLiteral("REPLACE(TO_CHAR(%1, '%2'), ',', '.')").arg(expression, format);
}

} // namespace rot
