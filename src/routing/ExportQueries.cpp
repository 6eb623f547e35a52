#include "routing/ExportQueries.h"

#include "routing/ItemMeasures.h"

namespace rot {

namespace {

// The order numbers stored under key 1. The text is placed right after IN, so it keeps its own
// parentheses.
const char *const kPedidosDaChave1 = "(SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1)";

QString semCedilhaTil(const QString &expression)
{
    // Only upper-case Ç, Ã and Õ are mapped, to C, A and O; every other character is left as it
    // is.
    return QStringLiteral("TRANSLATE(%1, 'ÇÃÕ', 'CAO')").arg(expression);
}

} // namespace

// Example: a 45-character address with number "1234" gives 45+1+4 = 50, so both are kept whole. A
// 48-character address gives 53; the address is cut to LEAST(48, 49) - 4 = 44 characters, which
// makes 44+1+4 = 49. A missing number with an address over 49 characters yields ',' alone.
QString enderecoNumeroSql(const QString &address, const QString &number)
{
    // The address is translated before it is trimmed, and each %1 below repeats this whole
    // expression.
    const QString endereco = QStringLiteral("TRIM(%1)").arg(semCedilhaTil(address));
    // NULLIF turns a blank number into NULL. It then counts as length 0 and fails the IS NOT NULL
    // test.
    const QString numero = QStringLiteral("NULLIF(TRIM(%1), '')").arg(number);
    // Address and number in 50 characters: the address gives way to the number.
    return QStringLiteral("CASE WHEN COALESCE(LENGTH(%1), 0) + 1 + COALESCE(LENGTH(%2), 0) <= 50\n"
                          "            THEN CONCAT(%1, ',', %2)\n"
                          "            WHEN %2 IS NOT NULL\n"
                          "            THEN CONCAT(SUBSTR(%1, 1, LEAST(LENGTH(%1), 49) - LENGTH(%2)), ',', %2)\n"
                          "            ELSE ',' END")
        .arg(endereco, numero);
}

QString remessaPedidoSql()
{
    // The delivery date, or the issue date when the order has none, is split below into year,
    // month and day.
    const QString data = QStringLiteral("COALESCE(P.DATA_ENTREGA, P.DATA_EMISSAO)");
    // Inner joins to items and products drop orders that have no item with a product. Sorting by
    // delivery client, NUMERO_PEDIDO and then SEQUENCIAL_PEDIDO gives the same order as the item
    // statement, which OrderItems depends on. The value and volume sums get 2 decimals and the
    // weight sum gets 3.
    return QStringLiteral(
               "SELECT COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) AS CODIGO_CLIENTE,\n"
               "       'O' AS TIPO_ENTREGA,\n"
               "       TO_CHAR(%1, 'yyyy') AS ANO,\n"
               "       TO_CHAR(%1, 'mm') AS MES,\n"
               "       TO_CHAR(%1, 'dd') AS DIA,\n"
               "       P.SEQUENCIAL_PEDIDO,\n"
               "       P.NUMERO_PEDIDO,\n"
               "       P.CODIGO_REPRESENTANTE,\n"
               "       %2 AS NOME_REPRESENTANTE,\n"
               "       %3 AS VALOR_TOTAL,\n"
               "       %4 AS TOTAL_QTDE,\n"
               "       %5 AS TOTAL_PESO\n"
               "  FROM ORVEX_VEN.PEDIDO P\n"
               "  JOIN ORVEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "  JOIN ORVEX_VEN.PRODUTO R ON R.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "  LEFT JOIN ORVEX_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
               " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "   AND P.SEQUENCIAL_PEDIDO IN %6\n"
               " GROUP BY P.SEQUENCIAL_PEDIDO, REP.CODIGO_REPRESENTANTE\n"
               " ORDER BY 1, P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO")
        .arg(data, semCedilhaTil(QStringLiteral("REP.RAZAO_SOCIAL")),
             decimalTextSql(QStringLiteral("SUM(COALESCE(%1, 0))").arg(itemRawValueSql(QStringLiteral("I"), QStringLiteral("R"))), 2),
             decimalTextSql(QStringLiteral("SUM(%1)").arg(itemVolumesSql(QStringLiteral("I"), QStringLiteral("R"))), 2),
             decimalTextSql(QStringLiteral("SUM(%1)").arg(itemWeightSql(QStringLiteral("I"), QStringLiteral("R"))), 3),
             QLatin1String(kPedidosDaChave1));
}

// The product is left-joined here, so an item without a product still appears, with null R
// columns. SEQ restarts at 1 for each order. The volume is rounded before formatting and is built
// with ShippedWhen::ExpedidoEmbarcado.
QString remessaItensPedidoSql()
{
    const QString i = QStringLiteral("I");
    const QString r = QStringLiteral("R");
    // The orders' own order (qryRemessaPedido), each order's items after it by product.
    return QStringLiteral(
               "SELECT I.SEQUENCIAL_PEDIDO,\n"
               "       R.CODIGO_PRODUTO,\n"
               "       %1 AS QUANTIDADE_CAIXA,\n"
               "       %2 AS PESO_BRUTO,\n"
               "       %3 AS VALOR_TOTAL,\n"
               "       0 AS VOLUME,\n"
               "       ROW_NUMBER() OVER (PARTITION BY I.SEQUENCIAL_PEDIDO\n"
               "                          ORDER BY R.CODIGO_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO) AS SEQ\n"
               "  FROM ORVEX_VEN.ITEM_PEDIDO I\n"
               "  JOIN ORVEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
               "  LEFT JOIN ORVEX_VEN.PRODUTO R ON R.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "   AND P.SEQUENCIAL_PEDIDO IN %4\n"
               " ORDER BY COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE), P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO,\n"
               "          R.CODIGO_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO")
        .arg(decimalTextSql(QStringLiteral("ROUND(%1)").arg(itemVolumesSql(i, r, ShippedWhen::ExpedidoEmbarcado)), 2),
             decimalTextSql(itemWeightSql(i, r), 3), decimalTextSql(itemValueSql(i, r), 2),
             QLatin1String(kPedidosDaChave1));
}

QString remessaClienteSql()
{
    // The place: the order's delivery location when it has one, else the client.
    auto lugar = [](const char *coluna) {
        // Uses L's column whenever a delivery location was joined, even when that column of L is
        // null.
        return QStringLiteral("CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.%1 ELSE L.%1 END")
            .arg(QLatin1String(coluna));
    };
    // %5 is used twice: as ESTADO and in the filter that drops rows whose UF is null or 'EX' in
    // any case. GROUP BY over all 14 columns merges clients shared by several orders, but one
    // client with different delivery places keeps one row per place. Rows are sorted by name, then
    // code, then address.
    return QStringLiteral(
               "SELECT C.CODIGO_CLIENTE,\n"
               "       SUBSTR(%1, 1, 30) AS RAZAO_SOCIAL,\n"
               "       %2 AS ENDERECO,\n"
               "       SUBSTR(%3, 1, 30) AS MUNICIPIO,\n"
               "       SUBSTR(%4, 1, 30) AS BAIRRO,\n"
               "       %5 AS ESTADO,\n"
               "       ORVEX.SO_NUMERO(%6) AS CEP,\n"
               "       SUBSTR(TC.CODIGO, 1, 5) AS CANAL,\n"
               "       CASE WHEN C.SITUACAO = 'A' THEN '0' ELSE '1' END AS SITUACAO,\n"
               "       SUBSTR(%7, 1, 10) AS LATITUDE,\n"
               "       SUBSTR(%8, 1, 10) AS LONGITUDE,\n"
               "       '0000' AS HORA_INICIAL,\n"
               "       '0000' AS HORA_FINAL,\n"
               "       SUBSTR(TRANSLATE(C.CGC, './-', ''), 1, 14) AS CNPJ\n"
               "  FROM ORVEX_VEN.PEDIDO P\n"
               "  JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
               "  LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
               "  LEFT JOIN ORVEX_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO\n"
               " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "   AND P.SEQUENCIAL_PEDIDO IN %9\n"
               "   AND COALESCE(UPPER(%5), 'EX') <> 'EX'\n"
               " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14\n"
               " ORDER BY 2, 1, 3")
        .arg(semCedilhaTil(QStringLiteral("C.RAZAO_SOCIAL")), enderecoNumeroSql(lugar("ENDERECO"), lugar("NUMERO")),
             lugar("CIDADE"), lugar("BAIRRO"), lugar("UF"), lugar("CEP"), lugar("LATITUDE"), lugar("LONGITUDE"),
             QLatin1String(kPedidosDaChave1));
}

// There is no grouping, so an active product appears once for each item that orders it, and SEQ
// numbers all rows in one run by order, description and item. VALOR_TOTAL is the item value as
// itemValueSql gives it, not passed through decimalTextSql.
QString remessaProdutoSql()
{
    return QStringLiteral(
               "SELECT R.CODIGO_PRODUTO,\n"
               "       R.SEQUENCIAL_LINHA,\n"
               "       SUBSTR(R.DESCRICAO, 1, 30) AS DESCRICAO,\n"
               "       %1 AS QUANTIDADE_CAIXA,\n"
               "       %2 AS PESO_BRUTO,\n"
               "       %3 AS PESO_LIQUIDO,\n"
               "       CASE WHEN R.SITUACAO = 0 THEN 'A' ELSE 'I' END AS SITUACAO,\n"
               "       %4 AS VALOR_TOTAL,\n"
               "       ROW_NUMBER() OVER (ORDER BY P.SEQUENCIAL_PEDIDO, SUBSTR(R.DESCRICAO, 1, 30),\n"
               "                                   I.SEQUENCIAL_ITEM_PEDIDO) AS SEQ\n"
               "  FROM ORVEX_VEN.PEDIDO P\n"
               "  JOIN ORVEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "  JOIN ORVEX_VEN.PRODUTO R ON R.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "   AND P.SEQUENCIAL_PEDIDO IN %5\n"
               "   AND R.SITUACAO = 0\n"
               " ORDER BY P.SEQUENCIAL_PEDIDO, SUBSTR(R.DESCRICAO, 1, 30), I.SEQUENCIAL_ITEM_PEDIDO")
        .arg(decimalTextSql(QStringLiteral("R.QUANTIDADE_CAIXA"), 2), decimalTextSql(QStringLiteral("R.PESO_BRUTO"), 2),
             decimalTextSql(QStringLiteral("R.PESO_LIQUIDO"), 2),
             itemValueSql(QStringLiteral("I"), QStringLiteral("R")), QLatin1String(kPedidosDaChave1));
}

QString remessaVeiculoSql()
{
    // Hundredths without a separator, whichever decimal mark the server's locale gives D.
    auto capacidade = [](const char *coluna) {
        // Example: 1234.5 becomes "1234.50" or "1234,50", depending on the session's D mark; both
        // end as "123450".
        return QStringLiteral("REPLACE(REPLACE(TO_CHAR(E.%1, 'FM9999999999999D00'), ',', ''), '.', '')")
            .arg(QLatin1String(coluna));
    };
    // Only active vehicles whose code is in key 2 are taken, with spaces removed from the plate,
    // sorted by plate and then code.
    return QStringLiteral(
               "SELECT REPLACE(E.NUMERO_PLACA, ' ', '') AS NUMERO_PLACA,\n"
               "       E.CODIGO_EQUIPAMENTO AS CODIGO,\n"
               "       CASE WHEN E.ATIVO_INATIVO = 'A' THEN '000' ELSE '001' END AS SITUACAO,\n"
               "       %1 AS CAPACIDADE_CARGA,\n"
               "       %2 AS CAPACIDADE_M3\n"
               "  FROM ORVEX_FRO.EQUIPAMENTO E\n"
               " WHERE E.ATIVO_INATIVO = 'A'\n"
               "   AND E.CODIGO_EQUIPAMENTO IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 2)\n"
               " ORDER BY 1, 2")
        .arg(capacidade("CAPACIDADE_CARGA"), capacidade("CAPACIDADE_M3"));
}

// Not tied to any order or company: it takes active products whose material's family is in key 3
// and group in key 4, sorted by description and then code.
QString cargaInicialProdutoSql()
{
    return QStringLiteral(
               "SELECT R.CODIGO_PRODUTO,\n"
               "       R.SEQUENCIAL_LINHA,\n"
               "       SUBSTR(R.DESCRICAO, 1, 30) AS DESCRICAO,\n"
               "       %1 AS QUANTIDADE_CAIXA,\n"
               "       %2 AS PESO_BRUTO,\n"
               "       %3 AS PESO_LIQUIDO,\n"
               "       CASE WHEN R.SITUACAO = 0 THEN 'A' ELSE 'I' END AS SITUACAO\n"
               "  FROM ORVEX_VEN.PRODUTO R\n"
               "  JOIN ORVEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = R.CODIGO_MATERIAL\n"
               " WHERE R.SITUACAO = 0\n"
               "   AND M.CODIGO_FAMILIA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 3)\n"
               "   AND M.CODIGO_GRUPO IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 4)\n"
               " ORDER BY 3, 1")
        .arg(decimalTextSql(QStringLiteral("R.QUANTIDADE_CAIXA"), 2), decimalTextSql(QStringLiteral("R.PESO_BRUTO"), 2),
             decimalTextSql(QStringLiteral("R.PESO_LIQUIDO"), 2));
}

} // namespace rot
