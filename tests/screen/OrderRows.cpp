/*
 * Seeds a test database with the rows that the order lists read. Each helper builds a map of
 * column names to SQL literal defaults, lets the caller's overrides replace or add entries, and
 * sends one insert through insert(). The constructor creates company 1 and its parameter row, then
 * the region, entity, representative, client type and category rows numbered 1, and then client 1
 * and product 1. Those later rows point at the id 1 rows inserted before them. Items and
 * integration rows take their ids from per-instance counters, so each OrderRows starts both
 * sequences at 1.
 */
#include "screen/OrderRows.h"

#include <QStringList>

namespace rot::test {

// Order matters here: client 1's defaults refer to entity 1, region 1 and client type 1, and
// orders default to representative 1 and category 1, so all of these are inserted before any
// helper that uses them.
OrderRows::OrderRows(TestDatabase &db) : m_db(db)
{
    empresa(1);
    // Sets company 1 to situation 'L' with filter 'E'; parametros first deletes any existing row
    // for the company.
    parametros(QStringLiteral("L"), QStringLiteral("E"));
    m_db.exec(QStringLiteral(
        "insert into orvex_fin.regiao_venda values (1, 'NORTE PAULISTA');"
        "insert into orvex_ven.entidade (id_entidade, nome, ddd, telefone) values (1, 'MERCADO BOM PRECO', '16', '3322-4455');"
        "insert into orvex_fin.representante (codigo_representante, razao_social, nome_fantasia) values (1, 'JOSE VENDAS ME', 'ZE');"
        "insert into orvex_fin.tipo_cliente (sequencial_tipo_cliente, descricao) values (1, 'VAREJO');"
        "insert into orvex_ven.categoria_pedido values (1, 'VENDA', 1)"));
    cliente(1);
    produto(1);
}

// defaults is taken by value so the overrides can be merged into the copy. Because Cols is a
// std::map, the columns come out sorted by name. Each value is pasted into the statement exactly
// as given, so text values must carry their own single quotes.
void OrderRows::insert(const QString &table, Cols values, const Cols &overrides)
{
    for (const auto &[column, value] : overrides)
        values[column] = value;
    QStringList columns, literals;
    // Columns and literals are filled in the same loop, which keeps the two lists paired position
    // by position.
    for (const auto &[column, value] : values) {
        columns << column;
        literals << value;
    }
    // The multi-argument arg() fills %1 to %3 in a single pass, so a '%' inside a literal is not
    // substituted again. Example: empresa(7) gives "insert into orvex_fis.empresa
    // (codigo_empresa,razao_social) values (7,'EMPRESA 7')".
    m_db.exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(u','), literals.join(u',')));
}

void OrderRows::empresa(int codigo)
{
    insert(QStringLiteral("orvex_fis.empresa"),
           {{"codigo_empresa", QString::number(codigo)}, {"razao_social", QStringLiteral("'EMPRESA %1'").arg(codigo)}}, {});
}

void OrderRows::parametros(const QString &situacao, const QString &filtro, int empresa)
{
    // Deleting first means that calling parametros again for the same company leaves a single
    // parameter row. situacao and filtro are wrapped in single quotes exactly as given.
    m_db.exec(QStringLiteral("delete from orvex_ven.parametros where codigo_empresa = %1").arg(empresa));
    // The layout is always written as 5. Tests that need another layout update the row afterwards.
    insert(QStringLiteral("orvex_ven.parametros"),
           {{"codigo_empresa", QString::number(empresa)},
            {"layout_exportacao_dados", QStringLiteral("5")},
            {"roteirizar_pedidos", QStringLiteral("'%1'").arg(situacao)},
            {"roteirizar_pedidos_filtro", QStringLiteral("'%1'").arg(filtro)}},
           {});
}

void OrderRows::cliente(int codigo, const Cols &cols)
{
    // The defaults tie the client to the id 1 entity, region and client type. Overrides such as
    // {"cidade", "'FRANCA'"} change single columns.
    insert(QStringLiteral("orvex_fin.cliente"),
           {{"codigo_cliente", QString::number(codigo)},
            {"razao_social", QStringLiteral("'MERCADO BOM PRECO LTDA'")},
            {"nome_fantazia", QStringLiteral("'MERCADO BOM PRECO DO CENTRO'")},
            {"cgc", QStringLiteral("'12.345.678/0001-95'")},
            {"endereco", QStringLiteral("'RUA XV DE NOVEMBRO'")},
            {"numero", QStringLiteral("'120'")},
            {"bairro", QStringLiteral("'CENTRO'")},
            {"cidade", QStringLiteral("'RIBEIRAO PRETO'")},
            {"uf", QStringLiteral("'SP'")},
            {"cep", QStringLiteral("'14010-100'")},
            {"id_entidade", QStringLiteral("1")},
            {"sequencial_regiao_venda", QStringLiteral("1")},
            {"sequencial_tipo_cliente", QStringLiteral("1")}},
           cols);
}

void OrderRows::local(int sequencial, int cliente, const Cols &cols)
{
    // Adds a delivery place for the given client, with an address in another state than the
    // default client's.
    insert(QStringLiteral("orvex_fin.local_entrega"),
           {{"sequencial_local_entrega", QString::number(sequencial)},
            {"codigo_cliente", QString::number(cliente)},
            {"endereco", QStringLiteral("'AVENIDA DAS INDUSTRIAS'")},
            {"numero", QStringLiteral("'7'")},
            {"bairro", QStringLiteral("'DISTRITO INDUSTRIAL'")},
            {"cidade", QStringLiteral("'UBERLANDIA'")},
            {"uf", QStringLiteral("'MG'")},
            {"cep", QStringLiteral("'38402-000'")}},
           cols);
}

void OrderRows::produto(int sequencial, const Cols &cols)
{
    // The product code is derived from the sequence number, so sequencial 3 gives code 'P3' and
    // description 'PRODUTO 3'.
    insert(QStringLiteral("orvex_ven.produto"),
           {{"sequencial_produto", QString::number(sequencial)},
            {"codigo_produto", QStringLiteral("'P%1'").arg(sequencial)},
            {"descricao", QStringLiteral("'PRODUTO %1'").arg(sequencial)},
            {"peso_liquido", QStringLiteral("2")},
            {"codigo_unidade_medida", QStringLiteral("'UN'")}},
           cols);
}

void OrderRows::pedido(int sequencial, const Cols &cols)
{
    // By default the order belongs to company 1, client 1, representative 1 and category 1, and is
    // closed (fechado 1) with situation 'L'. Pass overrides to move it, for example to another
    // issue date.
    insert(QStringLiteral("orvex_ven.pedido"),
           {{"sequencial_pedido", QString::number(sequencial)},
            {"codigo_empresa", QStringLiteral("1")},
            {"codigo_cliente", QStringLiteral("1")},
            {"codigo_representante", QStringLiteral("1")},
            {"sequencial_categoria_pedido", QStringLiteral("1")},
            {"data_emissao", QStringLiteral("'2024-03-10'")},
            {"data_entrega", QStringLiteral("'2024-03-12'")},
            {"data_faturamento", QStringLiteral("'2024-03-11'")},
            {"fechado", QStringLiteral("1")},
            {"situacao", QStringLiteral("'L'")}},
           cols);
}

int OrderRows::item(int pedido, const Cols &cols)
{
    // Post-increment: the first call returns 1 and the second returns 2. The ids are unique only
    // within this OrderRows instance.
    const int id = m_nextItem++;
    insert(QStringLiteral("orvex_ven.item_pedido"),
           {{"sequencial_item_pedido", QString::number(id)},
            {"sequencial_pedido", QString::number(pedido)},
            {"sequencial_produto", QStringLiteral("1")},
            {"quantidade", QStringLiteral("1")},
            {"tipo_unidade_medida", QStringLiteral("'U'")},
            {"valor_unitario", QStringLiteral("1")},
            {"expedido", QStringLiteral("0")}},
           cols);
    return id;
}

void OrderRows::integracao(int pedido, const QString &situacaoIntegracao, const QString &situacaoPedido,
                           const QString &arquivo)
{
    // The id counter advances inside the argument list, so each call uses the next integration id.
    // The quoted situation and file name are taken as given, with no overrides.
    insert(QStringLiteral("orvex_ven.pedido_integracao"),
           {{"id_pedido_integracao", QString::number(m_nextIntegracao++)},
            {"sequencial_pedido", QString::number(pedido)},
            {"situacao_pedido", QStringLiteral("'%1'").arg(situacaoPedido)},
            {"situacao_integracao", QStringLiteral("'%1'").arg(situacaoIntegracao)},
            {"nome_arquivo", QStringLiteral("'%1'").arg(arquivo)}},
           {});
}

} // namespace rot::test
