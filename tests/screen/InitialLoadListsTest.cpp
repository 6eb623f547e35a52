/*
 * Checks the SQL and grid column layouts of four lists (the return register, the clients of the
 * initial load, product groups and vehicles) against a test database. Each test seeds rows through
 * test::OrderRows or plain inserts, opens a db::Query on the list's SQL with its parameters, and
 * compares whole columns read as text. visiveis turns a column layout into comparable strings, and
 * the field counts tie each layout to its query so that no grid column lacks a field.
 */
#include "orders/OrderLists.h"
#include "screen/OrderRows.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace rot;

namespace {

// Reads one field from every record in row order as text, so each expectation checks the query's
// ordering as well as its values.
QStringList coluna(db::DataSet &q, const char *campo)
{
    QStringList valores;
    for (int row = 0; row < q.recordCount(); ++row)
        valores << q.value(row, QLatin1String(campo)).toText();
    return valores;
}

// Keeps only visible columns as "field=caption", with "[tick]" appended for tick columns; hidden
// ones such as ID_INTEGRACAO_RAVEX are dropped.
QStringList visiveis(const std::vector<ui::GridColumn> &colunas)
{
    QStringList v;
    for (const ui::GridColumn &c : colunas)
        if (c.visible)
            v << c.field + u'=' + c.caption + (c.tick ? QStringLiteral("[tick]") : QString());
    return v;
}

// gtest builds a fresh fixture for each TEST_F, so every test starts from its own TestDatabase.
class OtherListsDb : public testing::Test {
protected:
    test::TestDatabase db;
};

} // namespace

// The register shows whole days of the period, of the chosen company only.
TEST_F(OtherListsDb, RetornoByImportDay)
{
    test::OrderRows rows(db);
    rows.empresa(2);
    // Edge rows: id 3 at 00:00 on the 14th is kept although DATA_INICIAL is 08:00, and id 4 at
    // 23:59:59 on the 15th is kept while id 5 on the 16th and id 6 on the 13th fall out. Id 7
    // belongs to company 2, and id 8 carries the unknown situacao 'X'.
    db.exec(QStringLiteral(
        "insert into orvex_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, situacao, nome_arquivo) values"
        " (4, 1, '2024-03-15 23:59:59', 'F', 'b.txt'), (3, 1, '2024-02-14 00:00:00', 'P', 'a.txt'),"
        " (5, 1, '2024-03-16 00:00:00', 'F', 'c.txt'), (6, 1, '2024-02-13 23:59:59', 'F', 'd.txt'),"
        " (7, 2, '2024-03-01 10:00:00', 'F', 'e.txt'), (8, 1, '2024-03-01 10:00:00', 'X', 'f.txt')"));
    db::Query q(db.database(), retornoSql());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    q.setParam(QStringLiteral("DATA_INICIAL"), QDateTime(QDate(2024, 2, 14), QTime(8, 0)));
    // DATA_FINAL is a bare date, yet the 23:59:59 row of that day still matches.
    q.setParam(QStringLiteral("DATA_FINAL"), QDate(2024, 3, 15));
    q.open();
    EXPECT_EQ(coluna(q, "ID_RETORNO_ROTEIRIZADOR"), (QStringList{"3", "4", "8"}));
    // Only 'P' and 'F' have descriptions here; 'X' yields an empty text rather than dropping the
    // row.
    EXPECT_EQ(coluna(q, "SITUACAODESC"), (QStringList{"Pendente", "Finalizado", ""}));
    EXPECT_EQ(coluna(q, "NOME_ARQUIVO"), (QStringList{"a.txt", "b.txt", "f.txt"}));

    EXPECT_EQ(visiveis(retornoColumns()),
              (QStringList{"ID_RETORNO_ROTEIRIZADOR=Código", "DATA_IMPORTACAO=Data Importação",
                           "INCONSISTENCIAS=Inconsistências"}));
    QStringList campos;
    for (const ui::GridColumn &c : retornoColumns())
        campos << c.field;
    // Both lists are sorted before comparing, so grid order may differ from select order, but
    // every field must appear on both sides.
    QStringList doComando = q.fieldNames();
    campos.sort();
    doComando.sort();
    EXPECT_EQ(campos, doComando);
}

// Clients of the period's orders, one row per delivery place, with the file's address rule.
TEST_F(OtherListsDb, CargaInicialClientePerPlace)
{
    test::OrderRows rows(db);
    // 53 characters, longer than the 45 the expected address keeps before ",number".
    const QString longo = QStringLiteral("RODOVIA ANHANGUERA KM 312 PISTA SUL MARGINAL ESQUERDA"); // 53
    db.exec(QStringLiteral("insert into orvex_fin.tipo_cadastro values (1, 'ATACADISTA', 'ATACADO')"));
    // Expected "AVENIDA SAO JOAO,45": the number's spaces are trimmed and the latitude comes back
    // with six decimals (-21.177500).
    rows.local(11, 1, {{"endereco", "'AVENIDA SÃO JOÃO'"}, {"numero", "' 45 '"}, {"latitude", "'-21.1775000001'"}});
    rows.local(12, 1);
    // Places with uf 'EX' or null are not among the five expected rows; client 1 appears only
    // twice.
    rows.local(13, 1, {{"uf", "'EX'"}});
    rows.local(14, 1, {{"uf", "null"}});
    // The name is cut to 30 characters, situacao 'I' gives SITUACAO 1, and registration type 1
    // gives CANAL "ATACA", five characters.
    rows.cliente(2, {{"razao_social", "'AÇOUGUE E MERCEARIA PÃO DE AÇÚCAR DO BAIRRO ALTO'"},
                     {"endereco", QStringLiteral("'%1'").arg(longo)}, {"numero", "'1500'"},
                     {"latitude", "'-21.12345678901'"}, {"id_tipo_cadastro", "1"}, {"situacao", "'I'"}});
    rows.cliente(3, {{"razao_social", "'BAR DO ZE'"}, {"endereco", QStringLiteral("'%1'").arg(longo)}, {"numero", "null"}});
    rows.cliente(4, {{"razao_social", "'CANCELADO'"}});
    rows.cliente(5, {{"razao_social", "'FORA DO PERIODO'"}});
    rows.cliente(6, {{"razao_social", "'ENTREGA'"}});
    rows.pedido(1);
    rows.pedido(2, {{"codigo_cliente", "2"}});
    rows.pedido(3, {{"codigo_cliente", "3"}});
    // Order cancelled with situacao 'C', so client 4 is absent.
    rows.pedido(4, {{"codigo_cliente", "4"}, {"situacao", "'C'"}});
    // Emitted on the 16th, past the period's end, so this order adds no row for client 5.
    rows.pedido(5, {{"codigo_cliente", "5"}, {"data_emissao", "'2024-03-16'"}});
    // With a delivery client set, the row shows client 6 ("ENTREGA"), not the ordering client 5.
    rows.pedido(6, {{"codigo_cliente", "5"}, {"codigo_cliente_remessa", "6"}});
    // A second order of client 2 does not duplicate its row.
    rows.pedido(7, {{"codigo_cliente", "2"}});

    db::Query q(db.database(), cargaInicialClienteSql());
    q.setParam(QStringLiteral("codigo_empresa"), 1);
    q.setParam(QStringLiteral("DATA_FATURAMENTO_INICIAL"), QDate(2024, 3, 1));
    q.setParam(QStringLiteral("DATA_FATURAMENTO_FINAL"), QDate(2024, 3, 15));
    q.open();
    EXPECT_EQ(coluna(q, "CODIGO_CLIENTE"), (QStringList{"2", "3", "6", "1", "1"}));
    EXPECT_EQ(coluna(q, "RAZAO_SOCIAL"), (QStringList{"ACOUGUE E MERCEARIA PAO DE ACÚ", "BAR DO ZE", "ENTREGA",
                                                      "MERCADO BOM PRECO LTDA", "MERCADO BOM PRECO LTDA"}));
    EXPECT_EQ(coluna(q, "ENDERECO"),
              (QStringList{longo.left(45) + QStringLiteral(",1500"), QStringLiteral(","),
                           QStringLiteral("RUA XV DE NOVEMBRO,120"), QStringLiteral("AVENIDA DAS INDUSTRIAS,7"),
                           QStringLiteral("AVENIDA SAO JOAO,45")}));
    EXPECT_EQ(coluna(q, "MUNICIPIO").at(3), QStringLiteral("UBERLANDIA"));
    EXPECT_EQ(coluna(q, "ESTADO"), (QStringList{"SP", "SP", "SP", "MG", "MG"}));
    EXPECT_EQ(coluna(q, "CEP"), (QStringList{"14010100", "14010100", "14010100", "38402000", "38402000"}));
    EXPECT_EQ(coluna(q, "CANAL"), (QStringList{"ATACA", "", "", "", ""}));
    EXPECT_EQ(coluna(q, "SITUACAO"), (QStringList{"1", "0", "0", "0", "0"}));
    EXPECT_EQ(coluna(q, "LATITUDE"), (QStringList{"-21.123456", "", "", "", "-21.177500"}));
    EXPECT_EQ(coluna(q, "BAIRRO").at(3), QStringLiteral("DISTRITO INDUSTRIAL"));
    EXPECT_EQ(coluna(q, "CNPJ"), (QStringList(5, QStringLiteral("12345678000195"))));
    EXPECT_EQ(coluna(q, "HORA_INICIAL"), (QStringList(5, QStringLiteral("0000"))));

    // By invoicing date when the company says so.
    rows.parametros(QStringLiteral("L"), QStringLiteral("F"));
    // Under the invoicing-date rule only order 3 keeps a data_faturamento, so only client 3 is
    // expected.
    db.exec(QStringLiteral("update orvex_ven.pedido set data_faturamento = null where sequencial_pedido <> 3"));
    // Closing and reopening runs the query again so it sees the new parameters and data.
    q.close();
    q.open();
    EXPECT_EQ(coluna(q, "CODIGO_CLIENTE"), (QStringList{"3"}));

    EXPECT_EQ(visiveis(cargaInicialClienteColumns()),
              (QStringList{"CODIGO_CLIENTE=Código", "RAZAO_SOCIAL=Razão Social", "ENDERECO=Endereço", "CEP=CEP",
                           "MUNICIPIO=Cidade", "ESTADO=UF"}));
    // One grid column per selected field.
    EXPECT_EQ(int(cargaInicialClienteColumns().size()), q.fieldCount());
}

TEST_F(OtherListsDb, ProdutosAndVeiculos)
{
    // Group 13 is inactive (last value 0) and is expected to be left out of produtosSql.
    db.exec(QStringLiteral(
        "insert into orvex_mat.familia values (2, 'LIMPEZA'), (1, 'MERCEARIA');"
        "insert into orvex_mat.grupo values (21, 2, 'DETERGENTES', 1), (12, 1, 'GRAOS', 1), (11, 1, 'ENLATADOS', 1),"
        " (13, 1, 'INATIVO', 0);"
        "insert into orvex_fro.modelo values (1, 'VOLVO VM 270');"
        "insert into orvex_fro.proprietario (codigo_proprietario, descricao) values (1, 'TRANSPORTES ESTRELA');"
        "insert into orvex_fro.denominacao values (1, 'TRUCK');"
        "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, codigo_denominacao, codigo_modelo,"
        " codigo_proprietario, ativo_inativo, id_integracao_ravex) values"
        " (2, 'ABC 1234', 'SP', null, null, null, 'A', null), (1, 'ABC-1234', 'MG', 1, 1, 1, 'A', 'RVX9'),"
        " (3, 'XYZ9999', 'PR', 1, 1, 1, 'I', null)"));

    db::Query produtos(db.database(), produtosSql());
    produtos.open();
    EXPECT_EQ(coluna(produtos, "CODIGO_GRUPO"), (QStringList{"11", "12", "21"}));
    EXPECT_EQ(coluna(produtos, "FAMILIA"), (QStringList{"MERCEARIA", "MERCEARIA", "LIMPEZA"}));
    EXPECT_EQ(coluna(produtos, "SELECIONADO"), (QStringList(3, QStringLiteral("0"))));
    EXPECT_EQ(visiveis(produtosColumns()), (QStringList{"FAMILIA=Família", "GRUPO=Grupo", "SELECIONADO=[tick]"}));
    EXPECT_EQ(int(produtosColumns().size()), produtos.fieldCount());

    db::Query veiculos(db.database(), veiculosSql());
    veiculos.open();
    EXPECT_EQ(coluna(veiculos, "CODIGO"), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(veiculos, "MODELO"), (QStringList{"VOLVO VM 270", ""}));
    EXPECT_EQ(coluna(veiculos, "PROPRIETARIO"), (QStringList{"TRANSPORTES ESTRELA", ""}));
    EXPECT_EQ(coluna(veiculos, "DENOMINACAO"), (QStringList{"TRUCK", ""}));
    EXPECT_EQ(coluna(veiculos, "ID_INTEGRACAO_RAVEX"), (QStringList{"RVX9", ""}));
    EXPECT_EQ(coluna(veiculos, "SELECIONADO"), (QStringList{"0", "0"}));
    EXPECT_EQ(visiveis(veiculosColumns()),
              (QStringList{"SELECIONADO=[tick]", "CODIGO=Código", "DENOMINACAO=Descrição", "NUMERO_PLACA=Placa",
                           "UF_PLACA=UF", "MODELO=Modelo", "PROPRIETARIO=Proprietário"}));
    // Index 2 is the hidden Ravex column, checked by name, field and caption since visiveis omits
    // it.
    const ui::GridColumn ravex = veiculosColumns().at(2);
    EXPECT_EQ(ravex.name, QStringLiteral("cxGridDBTableViewIDRAVEX"));
    EXPECT_EQ(ravex.field, QStringLiteral("ID_INTEGRACAO_RAVEX"));
    EXPECT_EQ(ravex.caption, QStringLiteral("ID Ravex"));
    EXPECT_FALSE(ravex.visible);
    EXPECT_EQ(int(veiculosColumns().size()), veiculos.fieldCount());
}
