/*
 * Builds the SQL statements and grid column layouts for the order lists (pending, inconsistent,
 * sent) and for the routing-return, client-load, product and vehicle grids. For the order lists,
 * one table of columns, each tagged with a bitmask of the lists that carry it, feeds both
 * orderListSql and orderListColumns. That keeps a list's statement columns and its grid columns in
 * the same order and under the same names. The other grids use fixed statements and fixed columns.
 * The statements take named parameters such as :CODIGO_EMPRESA and the period bounds, which the
 * caller binds before opening them.
 */
#include "orders/OrderLists.h"

#include "routing/ExportQueries.h"
#include "routing/ItemMeasures.h"

#include <QCoreApplication>
#include <QStringList>

namespace rot {

namespace {

// Which order lists carry a column, join or condition.
enum : unsigned { Pend = 1u, Inco = 2u, Envi = 4u, Todas = Pend | Inco | Envi };

// Maps a list to its bit in the Coluna masks. Any value outside the three cases gives 0, and a 0
// mask matches no column in colunasSelect or nomesColunas.
unsigned bitOf(OrderList list)
{
    switch (list) {
    case OrderList::Pendentes: return Pend;
    case OrderList::Inconsistentes: return Inco;
    case OrderList::Enviados: return Envi;
    }
    return 0;
}

// A value of the delivery place when the order has one, else of the client.
// %1 in the template stands for the alias of the chosen row.
QString doLugar(const QString &templ, const QString &cliente = QStringLiteral("C"),
                const QString &local = QStringLiteral("L"))
{
    // Example: templ "COALESCE(%1.BAIRRO, ' ')" gives "CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS
    // NULL THEN COALESCE(C.BAIRRO, ' ') ELSE COALESCE(L.BAIRRO, ' ') END". QString::arg replaces
    // every %1, so a template that uses the alias twice works. The test always reads alias L, even
    // when other aliases such as EC and EL are passed in.
    return QStringLiteral("CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN %1 ELSE %2 END")
        .arg(QString(templ).arg(cliente), QString(templ).arg(local));
}

// Copies the arguments into a grid column. By default the column is visible, has no tick and has
// no display format.
ui::GridColumn coluna(const QString &nome, const QString &campo, const QString &titulo, bool visivel = true,
                      bool marca = false, const QString &formato = {})
{
    ui::GridColumn c;
    c.name = nome;
    c.field = campo;
    c.caption = titulo;
    c.visible = visivel;
    c.tick = marca;
    c.displayFormat = formato;
    return c;
}

// A statement column the grid carries without showing it, named after its field.
ui::GridColumn colunaOculta(const QString &prefixo, const QString &campo)
{
    // The grid column name is the prefix joined to the field, and the field itself serves as the
    // caption.
    return coluna(prefixo + campo, campo, campo, false);
}

// One statement column: listas is the mask of the lists that carry it, nome is its output name,
// and expressao is its SQL. A name may appear twice with disjoint masks, as SITUACAO_SINTEGRA
// does, so that each list gets its own expression.
struct Coluna {
    unsigned listas;
    const char *nome;
    QString expressao;
};

// Every column of the three order statements, in statement order.
const std::vector<Coluna> &colunasPedidos()
{
    // Built once, on the first call. The vector's order sets the SELECT order and the order of the
    // hidden grid columns.
    static const std::vector<Coluna> colunas = {
        {Todas, "SELECIONADO", QStringLiteral("0")},
        {Todas, "SEQUENCIAL_PEDIDO", QStringLiteral("PED.SEQUENCIAL_PEDIDO")},
        {Todas, "SITUACAO", QStringLiteral("PED.SITUACAO")},
        {Todas, "DATA_EMISSAO", QStringLiteral("PED.DATA_EMISSAO")},
        {Todas, "DATA_ENTREGA", QStringLiteral("PED.DATA_ENTREGA")},
        {Pend, "SITUACAO_SINTEGRA", QStringLiteral("PED.SITUACAO_SINTEGRA")},
        {Inco, "SITUACAO_SINTEGRA",
         QStringLiteral("CASE WHEN PED.SITUACAO_SINTEGRA = 'B' THEN 'Bloqueado na SEFAZ' END")},
        {Envi, "NOME_ARQUIVO", QStringLiteral("PI.NOME_ARQUIVO")},
        {Todas, "PEDIDO_INATIVO", QStringLiteral("CASE WHEN PED.SITUACAO = 'C' THEN 'S' END")},
        {Todas, "OBSERVACAO_PEDIDO",
         QStringLiteral("SUBSTR(COALESCE(NULLIF(PED.OBSERVACAO_PEDIDO, ''), C.NOME_FANTAZIA), 1, 20)")},
        {Todas, "TEMPO_SERVICO", QStringLiteral("COALESCE(PED.HORA_FINAL - PED.HORA_INICIAL, 20)")},
        {Todas, "TOTAL_QTDE", QStringLiteral("ITENS.TOTAL_QTDE")},
        {Todas, "TOTAL_PESO", QStringLiteral("ITENS.TOTAL_PESO")},
        {Todas, "VALOR_TOTAL", QStringLiteral("ITENS.VALOR_TOTAL")},
        {Todas, "CODIGO_CLIENTE", QStringLiteral("C.CODIGO_CLIENTE")},
        {Todas, "RAZAO_SOCIAL", QStringLiteral("C.RAZAO_SOCIAL")},
        {Todas, "NOME_FANTAZIA", QStringLiteral("C.NOME_FANTAZIA")},
        // Oracle's || skips nulls; CONCAT does the same here.
        {Todas, "ENDERECO", doLugar(QStringLiteral("NULLIF(CONCAT(%1.ENDERECO, ', ' || %1.NUMERO), '')"))},
        // Also in "Enviados", hidden: a Visilog re-send writes it.
        {Todas, "NUMERO", doLugar(QStringLiteral("COALESCE(%1.NUMERO, '0')"))},
        {Todas, "BAIRRO", doLugar(QStringLiteral("COALESCE(%1.BAIRRO, ' ')"))},
        {Todas, "CIDADE", doLugar(QStringLiteral("COALESCE(%1.CIDADE, ' ')"))},
        {Todas, "UF", doLugar(QStringLiteral("COALESCE(%1.UF, ' ')"))},
        {Todas, "ESTADO", doLugar(QStringLiteral("COALESCE(%1.NOME, ' ')"), QStringLiteral("EC"), QStringLiteral("EL"))},
        {Todas, "CEP", doLugar(QStringLiteral("SUBSTR(ORVEX.SO_NUMERO(%1.CEP), 1, 10)"))},
        {Todas, "TELEFONE", QStringLiteral("FONE.TELEFONES ->> C.ID_ENTIDADE::text")},
        {Todas, "FAX", QStringLiteral("FONE.TELEFONES ->> C.ID_ENTIDADE::text")},
        {Todas, "ID_ENTRADA", QStringLiteral("'A'")},
        {Todas, "SEQUENCIAL_REGIAO_VENDA", QStringLiteral("RV.SEQUENCIAL_REGIAO_VENDA")},
        {Todas, "NOME", QStringLiteral("RV.NOME")},
        {Todas, "REPRESENTANTE", QStringLiteral("REP.NOME_FANTASIA")},
        {Pend | Inco, "SEQUENCIAL_ROMANEIO", QStringLiteral("PED.SEQUENCIAL_ROMANEIO")},
        {Pend, "CGC", QStringLiteral("C.CGC")},
        {Pend, "CODIGO_EMPRESA", QStringLiteral("PED.CODIGO_EMPRESA")},
        {Pend, "TIPO_PESSOA", QStringLiteral("C.TIPO_PESSOA")},
        {Pend, "INSCRICAO_ESTADUAL", QStringLiteral("C.INSCRICAO_ESTADUAL")},
        {Pend, "E_MAIL", QStringLiteral("C.E_MAIL")},
        {Pend, "CONTATO", QStringLiteral("C.CONTATO")},
        {Pend, "ID_INTEGRACAO_RAVEX", QStringLiteral("C.ID_INTEGRACAO_RAVEX")},
        {Pend, "CONSULTA_SEFAZ", QStringLiteral("COALESCE(CAT.CONSULTA_SIT_CLIENTE_SEFAZ, 0)")},
        {Pend, "DESCRICAO_TIPO_CLIENTE", QStringLiteral("TC.DESCRICAO")},
        {Pend, "CODIGO_REPRESENTANTE", QStringLiteral("PED.CODIGO_REPRESENTANTE")},
    };
    return colunas;
}

// The order columns that choose a list's orders; the rest is read by key.
const char *const camposPedido =
    "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_CLIENTE_REMESSA, SITUACAO, SITUACAO_SINTEGRA, FECHADO";

// The company's orders whose date, chosen by ROTEIRIZAR_PEDIDOS_FILTRO, lies in the
// period. One branch per letter keeps each on its (company, date) index; only the
// branch of the company's letter runs, and no letter means no order.
QString pedidosDoPeriodo()
{
    // Each branch fills %1 with the filter letter, %2 with the date column and %3 with
    // camposPedido. The bound "< :DATA_FINAL::date + 1" makes the whole final day count, since a
    // timestamp late on that day is still below the next midnight.
    QStringList ramos;
    const std::pair<const char *, const char *> filtros[] = {
        {"F", "DATA_FATURAMENTO"}, {"E", "DATA_EMISSAO"}, {"T", "DATA_ENTREGA"}};
    for (const auto &[letra, data] : filtros) {
        ramos << QStringLiteral(
                     "       SELECT %3 FROM ORVEX_VEN.PEDIDO\n"
                     "        WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                     "          AND %2 >= :DATA_INICIAL::date AND %2 < :DATA_FINAL::date + 1\n"
                     "          AND EXISTS (SELECT 1 FROM ORVEX_VEN.PARAMETROS F\n"
                     "                       WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.ROTEIRIZAR_PEDIDOS_FILTRO = '%1')")
                     .arg(QLatin1String(letra), QLatin1String(data), QLatin1String(camposPedido));
    }
    // Because only the branch matching the company's letter returns rows, UNION ALL cannot repeat
    // an order.
    return ramos.join(QStringLiteral("\n       UNION ALL\n"));
}

// The list's columns, or those of them named in only (case ignored) when given.
QString colunasSelect(unsigned lista, const QStringList &only = {})
{
    // An expression that already ends in ".NAME" is emitted as is, because its column is already
    // named NAME; for example "PED.SITUACAO" stays bare. Any other expression gets an alias, so
    // "0" becomes "0 AS SELECIONADO". An empty only list keeps all of the list's columns.
    QStringList linhas;
    for (const Coluna &c : colunasPedidos())
        if ((c.listas & lista) && (only.isEmpty() || only.contains(QLatin1String(c.nome), Qt::CaseInsensitive)))
            linhas << (c.expressao.endsWith(QLatin1Char('.') + QLatin1String(c.nome))
                           ? c.expressao
                           : QStringLiteral("%1 AS %2").arg(c.expressao, QLatin1String(c.nome)));
    return linhas.join(QStringLiteral(",\n       "));
}

// Returns the list's output names in statement order. Each name appears once per list, because
// duplicate names have disjoint masks.
QStringList nomesColunas(unsigned lista)
{
    QStringList nomes;
    for (const Coluna &c : colunasPedidos())
        if (c.listas & lista)
            nomes << QLatin1String(c.nome);
    return nomes;
}

// A grid column to show. titulo is the source text marked with QT_TRANSLATE_NOOP in context
// "OrderLists", which is the same context that colunasGrade passes to translate.
struct Visivel {
    const char *campo;
    const char *titulo; // translated as the columns are built, in the host's language
};

// Grid columns: the visible ones as given, a tick on SELECIONADO, then the other
// statement columns hidden (the export run reads row values through the grid).
std::vector<ui::GridColumn> colunasGrade(const QString &prefixo, const std::vector<Visivel> &visiveis,
                                         const QStringList &todas, bool comMarca)
{
    // usadas keeps every field to a single grid column: a field already added as the tick or as a
    // visible column is skipped in the hidden pass.
    std::vector<ui::GridColumn> colunas;
    QStringList usadas;
    // Only TOTAL_PESO and TOTAL_QTDE get display formats, and they get them whether they are shown
    // or hidden. Every other field gets an empty format.
    auto formato = [](const QString &campo) {
        if (campo == QLatin1String("TOTAL_PESO"))
            return QStringLiteral("##,##0.00");
        if (campo == QLatin1String("TOTAL_QTDE"))
            return QStringLiteral("##,##0");
        return QString();
    };
    // The tick column has no caption. The export run exports only rows whose SELECIONADO field is
    // 1.
    if (comMarca) {
        colunas.push_back(coluna(prefixo + QStringLiteral("SELECIONADO"), QStringLiteral("SELECIONADO"), QString(), true, true));
        usadas << QStringLiteral("SELECIONADO");
    }
    for (const Visivel &v : visiveis) {
        const QString campo = QLatin1String(v.campo);
        colunas.push_back(coluna(prefixo + campo, campo, QCoreApplication::translate("OrderLists", v.titulo), true, false,
                                 formato(campo)));
        usadas << campo;
    }
    // Hidden columns use the field name as their caption and follow the statement's column order.
    for (const QString &campo : todas) {
        if (usadas.contains(campo))
            continue;
        colunas.push_back(coluna(prefixo + campo, campo, campo, false, false, formato(campo)));
        usadas << campo;
    }
    return colunas;
}

} // namespace

QString orderListSql(OrderList list)
{
    // With no fields given, the statement selects every column of the list.
    return orderListSql(list, {});
}

QString orderListSql(OrderList list, const QStringList &fields)
{
    const unsigned lista = bitOf(list);
    // The statement is shaped so that its plan does not hang on row estimates, which
    // the planner gets wrong for the period's orders (a union behind a CTE):
    // - CHAVES: the list's orders in the period, only the columns that choose them;
    // - ITENS: their item sums, for orders with an unlabelled item, read by one index
    //   scan over the array of keys (never a walk of the whole item index);
    // - FONE: the ERP's phone of each distinct client entity, called once per entity
    //   and looked up by entity from a one-row map (no join whose method could go wrong);
    // - the rest is read by key from ITENS, which comes out in key order.
    QString sql = QStringLiteral("WITH CHAVES AS (\nSELECT P.SEQUENCIAL_PEDIDO, COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) AS CODIGO_CLIENTE");
    // The period branches become derived table P. The client key in CHAVES is the shipping client
    // when the order has one, which matches the client join in the final SELECT.
    sql += QStringLiteral("\n  FROM (\n") + pedidosDoPeriodo() + QStringLiteral("\n       ) P\n");
    // The sent list needs an integration row in situation 'E' and applies none of the closed,
    // situation or block tests that the other two lists use.
    if (lista == Envi) {
        sql += QStringLiteral(
            " WHERE EXISTS (SELECT 1 FROM ORVEX_VEN.PEDIDO_INTEGRACAO PI\n"
            "                WHERE PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PI.SITUACAO_INTEGRACAO = 'E')\n");
    } else {
        // Orders cancelled after they were sent keep their integration row, so the
        // missing row and the situation test keep them out of both lists.
        sql += QStringLiteral(
            " WHERE P.FECHADO = 1\n"
            "   AND P.SITUACAO = (SELECT PAR.ROTEIRIZAR_PEDIDOS FROM ORVEX_VEN.PARAMETROS PAR\n"
            "                      WHERE PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
            "   AND P.SITUACAO NOT IN ('C', 'R')\n"
            "   AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.PEDIDO_INTEGRACAO PI\n"
            "                    WHERE PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n");
        // A null SITUACAO_SINTEGRA counts as 'N', so an order that was never checked is pending,
        // while the inconsistent list needs exactly 'B'. Together the two tests split the same
        // candidate orders between the pending and inconsistent lists.
        sql += lista == Pend ? QStringLiteral("   AND COALESCE(P.SITUACAO_SINTEGRA, 'N') <> 'B'\n")
                             : QStringLiteral("   AND P.SITUACAO_SINTEGRA = 'B'\n");
    }
    // HAVING keeps an order only if at least one of its items has a null ROTULO, but the sums
    // cover all of its items. The three measure expressions are filled in with item alias IT and
    // product alias PR. JSONB_OBJECT_AGG without GROUP BY always returns one row; when there are
    // no entities that row is NULL, so TELEFONE and FAX come out null.
    sql += QStringLiteral(
               "), ITENS AS (\n"
               "SELECT IT.SEQUENCIAL_PEDIDO,\n"
               "       SUM(%1) AS TOTAL_QTDE,\n"
               "       SUM(%2) AS TOTAL_PESO,\n"
               "       SUM(%3) AS VALOR_TOTAL\n"
               "  FROM ORVEX_VEN.ITEM_PEDIDO IT\n"
               "  JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
               " WHERE IT.SEQUENCIAL_PEDIDO = ANY (ARRAY(SELECT SEQUENCIAL_PEDIDO FROM CHAVES))\n"
               " GROUP BY IT.SEQUENCIAL_PEDIDO\n"
               "HAVING BOOL_OR(IT.ROTULO IS NULL)\n"
               "), FONE AS (\n"
               "SELECT JSONB_OBJECT_AGG(E.ID_ENTIDADE::text,\n"
               "         SUBSTR(ORVEX.SO_NUMERO(ORVEX_VEN.PKG_ENTIDADE_TELEFONE_ENTIDADE(E.ID_ENTIDADE, NULL)), 1, 20)) AS TELEFONES\n"
               "  FROM (SELECT DISTINCT C.ID_ENTIDADE FROM ORVEX_FIN.CLIENTE C\n"
               "         WHERE C.CODIGO_CLIENTE = ANY (ARRAY(SELECT CODIGO_CLIENTE FROM CHAVES))\n"
               "           AND C.ID_ENTIDADE IS NOT NULL) E\n"
               ")\n")
               .arg(itemVolumesSql(QStringLiteral("IT"), QStringLiteral("PR")),
                    itemWeightSql(QStringLiteral("IT"), QStringLiteral("PR")),
                    itemValueSql(QStringLiteral("IT"), QStringLiteral("PR")));
    // The final rows start from ITENS, so an order with no qualifying item row drops out of the
    // list even though it is in CHAVES. The fields argument can narrow the SELECT list, but the
    // joins stay the same.
    sql += QStringLiteral("SELECT ") + colunasSelect(lista, fields) + QStringLiteral(
        "\n  FROM ITENS\n"
        "  JOIN ORVEX_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = ITENS.SEQUENCIAL_PEDIDO\n");
    // Only the sent list joins PEDIDO_INTEGRACAO, which it needs for NOME_ARQUIVO. The join has no
    // situation test.
    if (lista == Envi)
        sql += QStringLiteral("  JOIN ORVEX_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO\n");
    // These are inner joins for the client, the client's state and the representative, so an order
    // missing any of them is absent from every list. The delivery place, its state and the sales
    // region are outer joins and may be null.
    sql += QStringLiteral(
        "  JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(PED.CODIGO_CLIENTE_REMESSA, PED.CODIGO_CLIENTE)\n"
        "  JOIN ORVEX_MAT.ESTADO EC ON EC.UF = C.UF\n"
        "  LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = PED.SEQUENCIAL_LOCAL_ENTREGA\n"
        "  LEFT JOIN ORVEX_MAT.ESTADO EL ON EL.UF = L.UF\n"
        "  LEFT JOIN ORVEX_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA\n"
        "  JOIN ORVEX_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PED.CODIGO_REPRESENTANTE\n");
    // Only the pending list joins the category and client type, for CONSULTA_SEFAZ and
    // DESCRICAO_TIPO_CLIENTE. Both are inner joins, so a pending order with no category or client
    // type is not shown.
    if (lista == Pend)
        sql += QStringLiteral(
            "  JOIN ORVEX_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "  JOIN ORVEX_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n");
    // FONE has exactly one row, so the cross join never multiplies or drops orders. Rows come out
    // sorted by order key.
    sql += QStringLiteral(
        " CROSS JOIN FONE\n"
        " ORDER BY PED.SEQUENCIAL_PEDIDO");
    return sql;
}

std::vector<ui::GridColumn> orderListColumns(OrderList list)
{
    // The three grids share the client-to-volumes run of columns.
    const auto lista = [](std::initializer_list<Visivel> antes, const char *tituloRazaoSocial,
                          std::initializer_list<Visivel> depois) {
        // Puts antes first, then the run of columns shared by all three grids, then depois.
        std::vector<Visivel> visiveis(antes);
        visiveis.insert(visiveis.end(), {{"RAZAO_SOCIAL", tituloRazaoSocial},
                                         {"NOME_FANTAZIA", QT_TRANSLATE_NOOP("OrderLists", "Nome Fantasia")},
                                         {"BAIRRO", QT_TRANSLATE_NOOP("OrderLists", "Bairro")},
                                         {"CIDADE", QT_TRANSLATE_NOOP("OrderLists", "Cidade")},
                                         {"REPRESENTANTE", QT_TRANSLATE_NOOP("OrderLists", "Vendedor")},
                                         {"DATA_EMISSAO", QT_TRANSLATE_NOOP("OrderLists", "Emissão")},
                                         {"DATA_ENTREGA", QT_TRANSLATE_NOOP("OrderLists", "Entrega")},
                                         {"TOTAL_PESO", QT_TRANSLATE_NOOP("OrderLists", "Peso")},
                                         {"TOTAL_QTDE", QT_TRANSLATE_NOOP("OrderLists", "Volumes")}});
        visiveis.insert(visiveis.end(), depois);
        return visiveis;
    };
    const Visivel pedido{"SEQUENCIAL_PEDIDO", QT_TRANSLATE_NOOP("OrderLists", "Pedido")};
    const Visivel romaneio{"SEQUENCIAL_ROMANEIO", QT_TRANSLATE_NOOP("OrderLists", "Romaneio")};
    const Visivel regiao{"NOME", QT_TRANSLATE_NOOP("OrderLists", "Região Venda")};
    const char *razaoSocial = QT_TRANSLATE_NOOP("OrderLists", "Razão Social");
    // Gives every statement column of the list, so that colunasGrade can add the ones not shown as
    // hidden columns.
    const QStringList todas = nomesColunas(bitOf(list));
    // Pendentes and Enviados get a tick column. Inconsistentes gets none, so none of its rows can
    // be ticked. Enviados captions RAZAO_SOCIAL as "Cliente" and ends with the file name.
    switch (list) {
    case OrderList::Pendentes:
        return colunasGrade(QStringLiteral("cxGridPendentesDBTV"), lista({pedido, romaneio}, razaoSocial, {regiao}),
                            todas, true);
    case OrderList::Inconsistentes:
        return colunasGrade(QStringLiteral("cxGridInconsistentesDBTV"),
                            lista({pedido, romaneio, {"SITUACAO_SINTEGRA", QT_TRANSLATE_NOOP("OrderLists", "Motivo")}},
                                  razaoSocial, {regiao}),
                            todas, false);
    case OrderList::Enviados:
        return colunasGrade(QStringLiteral("cxGridEnviadosDBTV"),
                            lista({pedido}, QT_TRANSLATE_NOOP("OrderLists", "Cliente"),
                                  {{"NOME_ARQUIVO", QT_TRANSLATE_NOOP("OrderLists", "Arquivo")}}),
                            todas, true);
    }
    // Reached only for a value outside the three lists; it returns no columns.
    return {};
}

QString retornoSql()
{
    // Returns the routing returns the company imported in the period, using the same
    // whole-last-day bound as the order lists. situacaoDesc is null for any situation other than
    // 'P' or 'F'.
    return QStringLiteral(
        "SELECT codigo_empresa, id_retorno_roteirizador, data_importacao,\n"
        "       CASE situacao WHEN 'P' THEN 'Pendente' WHEN 'F' THEN 'Finalizado' END AS situacaoDesc,\n"
        "       situacao, arquivo, nome_arquivo, inconsistencias\n"
        "  FROM orvex_ven.retorno_roteirizador\n"
        " WHERE data_importacao >= :data_inicial::date AND data_importacao < :data_final::date + 1\n"
        "   AND codigo_empresa = :codigo_empresa\n"
        " ORDER BY id_retorno_roteirizador");
}

std::vector<ui::GridColumn> retornoColumns()
{
    // Three columns are shown; the rest are carried hidden, captioned by their field names.
    const QString p = QStringLiteral("cxGridRotaDBTV");
    return {
        coluna(p + QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), QCoreApplication::translate("OrderLists", "Código")),
        coluna(p + QStringLiteral("DATA_IMPORTACAO"), QStringLiteral("DATA_IMPORTACAO"), QCoreApplication::translate("OrderLists", "Data Importação")),
        coluna(p + QStringLiteral("INCONSISTENCIAS"), QStringLiteral("INCONSISTENCIAS"), QCoreApplication::translate("OrderLists", "Inconsistências")),
        colunaOculta(p, QStringLiteral("CODIGO_EMPRESA")),
        colunaOculta(p, QStringLiteral("SITUACAODESC")),
        colunaOculta(p, QStringLiteral("SITUACAO")),
        colunaOculta(p, QStringLiteral("ARQUIVO")),
        colunaOculta(p, QStringLiteral("NOME_ARQUIVO")),
    };
}

QString cargaInicialClienteSql()
{
    // The place: the delivery location on rows that have one, else the client.
    auto lugar = [](const char *coluna) {
        // Chooses the delivery place's column on rows that have one, else the client's. Because %1
        // appears twice, both branches name the same column.
        return QStringLiteral("CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.%1 ELSE LE.%1 END")
            .arg(QLatin1String(coluna));
    };
    // The address is built from the chosen street and the chosen number, so both come from the
    // same place.
    const QString enderecoNumero = enderecoNumeroSql(lugar("ENDERECO"), lugar("NUMERO"));

    QStringList ramos;
    // 'F' uses the billing date. Any other filter value, including null, uses the emission date.
    // Unlike the order lists, 'T' does not select the delivery date here.
    const std::pair<QString, QString> filtros[] = {
        {QStringLiteral("= 'F'"), QStringLiteral("DATA_FATURAMENTO")},
        {QStringLiteral("IS DISTINCT FROM 'F'"), QStringLiteral("DATA_EMISSAO")}};
    for (const auto &[teste, data] : filtros) {
        ramos << QStringLiteral(
                     "SELECT COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) FROM ORVEX_VEN.PEDIDO P\n"
                     "        WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SITUACAO <> 'C'\n"
                     "          AND P.%2 >= :DATA_FATURAMENTO_INICIAL::date AND P.%2 < :DATA_FATURAMENTO_FINAL::date + 1\n"
                     "          AND (SELECT F.ROTEIRIZAR_PEDIDOS_FILTRO FROM ORVEX_VEN.PARAMETROS F\n"
                     "                WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA) %1")
                     .arg(teste, data);
    }

    // The outer join on LOCAL_ENTREGA gives one row per delivery place of the client, or a single
    // row with nulls when there is none. GROUP BY over all fourteen outputs removes identical
    // rows. The WHERE test drops places whose state is 'EX' or null. Latitude and longitude prefer
    // the client's values over the place's. TRANSLATE with an empty replacement deletes '.', '/'
    // and '-' from the CGC. The period bounds are bound as :DATA_FATURAMENTO_INICIAL and
    // :DATA_FATURAMENTO_FINAL.
    return QStringLiteral(
               "SELECT C.CODIGO_CLIENTE,\n"
               "       SUBSTR(TRANSLATE(C.RAZAO_SOCIAL, 'ÇÃÕ', 'CAO'), 1, 30) AS RAZAO_SOCIAL,\n"
               "       %1 AS ENDERECO,\n"
               "       SUBSTR(%2, 1, 30) AS MUNICIPIO,\n"
               "       SUBSTR(%3, 1, 30) AS BAIRRO,\n"
               "       %4 AS ESTADO,\n"
               "       SUBSTR(ORVEX.SO_NUMERO(%5), 1, 10) AS CEP,\n"
               "       SUBSTR(TC.CODIGO, 1, 5) AS CANAL,\n"
               "       CASE WHEN C.SITUACAO = 'A' THEN '0' ELSE '1' END AS SITUACAO,\n"
               "       SUBSTR(COALESCE(C.LATITUDE, LE.LATITUDE), 1, 10) AS LATITUDE,\n"
               "       SUBSTR(COALESCE(C.LONGITUDE, LE.LONGITUDE), 1, 10) AS LONGITUDE,\n"
               "       '0000' AS HORA_INICIAL,\n"
               "       '0000' AS HORA_FINAL,\n"
               "       SUBSTR(TRANSLATE(C.CGC, './-', ''), 1, 14) AS CNPJ\n"
               "  FROM ORVEX_FIN.CLIENTE C\n"
               "  LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA LE ON LE.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
               "  LEFT JOIN ORVEX_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO\n"
               " WHERE C.CODIGO_CLIENTE IN (\n       %6)\n"
               "   AND COALESCE(UPPER(%4), 'EX') <> 'EX'\n"
               " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14\n"
               " ORDER BY RAZAO_SOCIAL, CODIGO_CLIENTE, ENDERECO")
        .arg(enderecoNumero, lugar("CIDADE"), lugar("BAIRRO"), lugar("UF"), lugar("CEP"),
             ramos.join(QStringLiteral("\n       UNION ALL\n       ")));
}

std::vector<ui::GridColumn> cargaInicialClienteColumns()
{
    const QString p = QStringLiteral("cxGridClientesDBTV");
    // These six columns are shown in this order; MUNICIPIO is captioned "Cidade".
    std::vector<ui::GridColumn> colunas = {
        coluna(p + QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), QCoreApplication::translate("OrderLists", "Código")),
        coluna(p + QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL"), QCoreApplication::translate("OrderLists", "Razão Social")),
        coluna(p + QStringLiteral("ENDERECO"), QStringLiteral("ENDERECO"), QCoreApplication::translate("OrderLists", "Endereço")),
        coluna(p + QStringLiteral("CEP"), QStringLiteral("CEP"), QCoreApplication::translate("OrderLists", "CEP")),
        coluna(p + QStringLiteral("MUNICIPIO"), QStringLiteral("MUNICIPIO"), QCoreApplication::translate("OrderLists", "Cidade")),
        coluna(p + QStringLiteral("ESTADO"), QStringLiteral("ESTADO"), QCoreApplication::translate("OrderLists", "UF")),
    };
    // The other statement columns are carried hidden, with the field name as caption.
    for (const char *campo : {"BAIRRO", "CANAL", "SITUACAO", "LATITUDE", "LONGITUDE", "HORA_INICIAL", "HORA_FINAL", "CNPJ"}) {
        const QString f = QLatin1String(campo);
        colunas.push_back(coluna(p + f, f, f, false));
    }
    return colunas;
}

QString produtosSql()
{
    // Returns the active product groups with their families, ordered by family and then group.
    // SELECIONADO starts at 0 on every row for the tick column.
    return QStringLiteral(
        "SELECT G.CODIGO_GRUPO, G.DESCRICAO AS GRUPO, F.CODIGO_FAMILIA, F.DESCRICAO AS FAMILIA, 0 AS SELECIONADO\n"
        "  FROM ORVEX_MAT.GRUPO G\n"
        "  JOIN ORVEX_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
        " WHERE G.ATIVO = 1\n"
        " ORDER BY F.CODIGO_FAMILIA, G.CODIGO_GRUPO");
}

std::vector<ui::GridColumn> produtosColumns()
{
    const QString p = QStringLiteral("cxGridProdutosDBTV");
    // The tick column comes third, after family and group; the two codes are hidden.
    return {
        coluna(p + QStringLiteral("FAMILIA"), QStringLiteral("FAMILIA"), QCoreApplication::translate("OrderLists", "Família")),
        coluna(p + QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), QCoreApplication::translate("OrderLists", "Grupo")),
        coluna(p + QStringLiteral("SELECIONADO"), QStringLiteral("SELECIONADO"), QString(), true, true),
        colunaOculta(p, QStringLiteral("CODIGO_GRUPO")),
        colunaOculta(p, QStringLiteral("CODIGO_FAMILIA")),
    };
}

QString veiculosSql()
{
    // Returns active equipment that has a code. The model, owner and denomination are outer joins,
    // so a missing one shows as null.
    return QStringLiteral(
        "SELECT E.CODIGO_EQUIPAMENTO AS CODIGO, E.NUMERO_PLACA, E.UF_PLACA,\n"
        "       M.DESCRICAO AS MODELO, PR.DESCRICAO AS PROPRIETARIO, D.DESCRICAO AS DENOMINACAO,\n"
        "       E.ID_INTEGRACAO_RAVEX, 0 AS SELECIONADO\n"
        "  FROM ORVEX_FRO.EQUIPAMENTO E\n"
        "  LEFT JOIN ORVEX_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO\n"
        "  LEFT JOIN ORVEX_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO\n"
        "  LEFT JOIN ORVEX_FRO.DENOMINACAO D ON D.CODIGO_DENOMINACAO = E.CODIGO_DENOMINACAO\n"
        " WHERE E.ATIVO_INATIVO = 'A' AND E.CODIGO_EQUIPAMENTO IS NOT NULL\n"
        " ORDER BY E.CODIGO_EQUIPAMENTO");
}

std::vector<ui::GridColumn> veiculosColumns()
{
    const QString p = QStringLiteral("cxGridDBTableView");
    // The ID Ravex column is named IDRAVEX, reads field ID_INTEGRACAO_RAVEX, and is hidden.
    return {
        coluna(p + QStringLiteral("SELECIONADO"), QStringLiteral("SELECIONADO"), QString(), true, true),
        coluna(p + QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), QCoreApplication::translate("OrderLists", "Código")),
        coluna(p + QStringLiteral("IDRAVEX"), QStringLiteral("ID_INTEGRACAO_RAVEX"), QCoreApplication::translate("OrderLists", "ID Ravex"), false),
        coluna(p + QStringLiteral("DENOMINACAO"), QStringLiteral("DENOMINACAO"), QCoreApplication::translate("OrderLists", "Descrição")),
        coluna(p + QStringLiteral("NUMERO_PLACA"), QStringLiteral("NUMERO_PLACA"), QCoreApplication::translate("OrderLists", "Placa")),
        coluna(p + QStringLiteral("UF_PLACA"), QStringLiteral("UF_PLACA"), QCoreApplication::translate("OrderLists", "UF")),
        coluna(p + QStringLiteral("MODELO"), QStringLiteral("MODELO"), QCoreApplication::translate("OrderLists", "Modelo")),
        coluna(p + QStringLiteral("PROPRIETARIO"), QStringLiteral("PROPRIETARIO"), QCoreApplication::translate("OrderLists", "Proprietário")),
    };
}

} // namespace rot
