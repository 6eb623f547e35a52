/*
 * Tests the SQL of the three order lists (pending, inconsistent, sent) on rows built with
 * OrderRows. The tests cover which list each order lands in, the period filter for each company
 * letter, the address, volume, weight, value, service time and observation columns, one row per
 * order sorted by number, and the grid columns matching each statement. Every check opens a
 * statement for company 1 through abre, then reads rows by order number through pedidos or linha.
 * Each test has its own TestDatabase and OrderRows from the fixture.
 */
#include "orders/OrderLists.h"
#include "screen/OrderRows.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace rot;
using test::Cols;

namespace {

// Default period: 2024-02-14 to 2024-03-15. The period cases rely on these bounds, for example
// 2024-02-13 23:59:59 falls out and 2024-03-15 17:45 falls in.
const QDate inicio(2024, 2, 14);
const QDate fim(2024, 3, 15);

// Binds company 1 and the period, then opens the statement; the caller owns the open query.
std::unique_ptr<db::Query> abre(test::TestDatabase &db, OrderList lista, QDate de = inicio, QDate ate = fim)
{
    auto q = std::make_unique<db::Query>(db.database(), orderListSql(lista));
    q->setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    q->setParam(QStringLiteral("DATA_INICIAL"), de);
    q->setParam(QStringLiteral("DATA_FINAL"), ate);
    q->open();
    return q;
}

// Keeps the statement's order, so tests can check sorting as well as membership.
std::vector<int> pedidos(test::TestDatabase &db, OrderList lista)
{
    auto q = abre(db, lista);
    std::vector<int> numeros;
    for (int row = 0; row < q->recordCount(); ++row)
        numeros.push_back(q->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt());
    return numeros;
}

// The row of one order in a list; fails the test when it is not there.
struct Linha {
    // The query is owned here so the row can still be read after linha returns.
    std::unique_ptr<db::Query> q;
    int row = -1;
    // With no row found, every accessor returns a null Value instead of reading row -1. The test
    // goes on after ADD_FAILURE and compares against empty or null values.
    db::Value value(const char *campo) const { return row < 0 ? db::Value() : q->value(row, QLatin1String(campo)); }
    QString text(const char *campo) const { return value(campo).toText(); }
    double number(const char *campo) const { return value(campo).toDouble(); }
    bool isNull(const char *campo) const { return value(campo).isNull(); }
};

Linha linha(test::TestDatabase &db, OrderList lista, int pedido)
{
    Linha l{abre(db, lista)};
    // When an order appears more than once, the last row wins; OneRowPerOrderInOrderNumberOrder
    // checks that it does not.
    for (int row = 0; row < l.q->recordCount(); ++row)
        if (l.q->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == pedido)
            l.row = row;
    // ADD_FAILURE is not fatal, so the caller still receives a Linha whose row is -1.
    if (l.row < 0) {
        ADD_FAILURE() << "order " << pedido << " missing";
    }
    return l;
}

class OrderListsDb : public testing::Test {
protected:
    test::TestDatabase db;
    test::OrderRows rows{db};
};

} // namespace

// Which date the period filters follows the company's letter; the whole last day counts.
TEST_F(OrderListsDb, PeriodFilterFollowsTheCompanyLetter)
{
    struct Caso {
        const char *filtro;
        Cols datas;
        bool listado;
    } casos[] = {
        {"E", {{"data_emissao", "'2024-03-15 17:45:00'"}}, true},
        {"E", {{"data_emissao", "'2024-02-14'"}}, true},
        {"E", {{"data_emissao", "'2024-02-13 23:59:59'"}}, false},
        {"E", {{"data_emissao", "'2024-03-16'"}}, false},
        {"F", {{"data_faturamento", "null"}}, false},
        {"F", {{"data_emissao", "'2024-01-02'"}, {"data_faturamento", "'2024-03-15'"}}, true},
        {"F", {{"data_faturamento", "'2024-03-16'"}}, false},
        {"T", {{"data_emissao", "'2024-01-02'"}, {"data_entrega", "'2024-02-14'"}}, true},
        {"T", {{"data_entrega", "'2024-03-20'"}}, false},
        {"X", {}, false},
    };
    // Each case sets the company's letter, adds one order with one item and expects either that
    // order alone or nothing. Orders and items are deleted before the next case, so no order leaks
    // into it.
    int pedido = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.filtro << " " << pedido);
        rows.parametros(QStringLiteral("L"), QLatin1String(c.filtro));
        rows.pedido(pedido, c.datas);
        rows.item(pedido);
        const std::vector<int> esperado = c.listado ? std::vector<int>{pedido} : std::vector<int>{};
        EXPECT_EQ(pedidos(db, OrderList::Pendentes), esperado);
        db.exec(QStringLiteral("delete from orvex_ven.item_pedido; delete from orvex_ven.pedido"));
        ++pedido;
    }
}

// Each order's list by its state: closed, situation, items, integration row, SEFAZ status, joins.
TEST_F(OrderListsDb, EachOrderLandsInItsList)
{
    enum { Nenhuma = 0, P = 1, I = 2, E = 4 };
    // Client 2 has no type and client 3 no state; company 2 gets its own parameters, so orders of
    // company 2 exist but fall outside company 1's lists.
    rows.cliente(2, {{"sequencial_tipo_cliente", "null"}});
    rows.cliente(3, {{"uf", "null"}});
    rows.empresa(2);
    rows.parametros(QStringLiteral("L"), QStringLiteral("E"), 2);
    struct Caso {
        const char *oque;
        Cols pedido;
        int listas;
        // Null means no integration row is created for the order.
        const char *integracao = nullptr; // situacao_integracao of a row, if any
        const char *situacaoPedido = "L";
        bool rotulados = false;
    } casos[] = {
        {"pending", {}, P},
        {"SEFAZ not consulted", {{"situacao_sintegra", "'N'"}}, P},
        {"SEFAZ enabled", {{"situacao_sintegra", "'H'"}}, P},
        {"blocked at SEFAZ", {{"situacao_sintegra", "'B'"}}, I},
        {"not closed", {{"fechado", "0"}}, Nenhuma},
        {"other situation", {{"situacao", "'F'"}}, Nenhuma},
        {"every item labelled", {}, Nenhuma, nullptr, "L", true},
        {"sent", {{"situacao_sintegra", "'H'"}}, E, "E"},
        {"sent then cancelled", {{"situacao", "'C'"}}, E, "E"},
        {"cancelled after sent, row pending", {{"situacao", "'C'"}}, Nenhuma, "P"},
        {"integration row not sent", {}, Nenhuma, "P"},
        {"sent, blocked", {{"situacao_sintegra", "'B'"}}, E, "E"},
        {"no category", {{"sequencial_categoria_pedido", "null"}}, Nenhuma},
        {"no category, blocked", {{"sequencial_categoria_pedido", "null"}, {"situacao_sintegra", "'B'"}}, I},
        {"client without type", {{"codigo_cliente", "2"}}, Nenhuma},
        {"client without type, blocked", {{"codigo_cliente", "2"}, {"situacao_sintegra", "'B'"}}, I},
        {"client without state", {{"codigo_cliente", "3"}}, Nenhuma},
        {"no representative", {{"codigo_representante", "null"}}, Nenhuma},
        {"other company", {{"codigo_empresa", "2"}}, Nenhuma},
        {"delivered to a client without state", {{"codigo_cliente_remessa", "3"}}, Nenhuma},
        {"delivered to a client without type", {{"codigo_cliente", "3"}, {"codigo_cliente_remessa", "2"}}, Nenhuma},
    };
    // Order i+1 gets two items. The second is always labelled, and the first only when rotulados
    // is set, so "every item labelled" has no unlabelled item.
    const int n = int(std::size(casos));
    for (int i = 0; i < n; ++i) {
        rows.pedido(i + 1, casos[i].pedido);
        rows.item(i + 1, {{"rotulo", casos[i].rotulados ? "'ETQ1'" : "null"}});
        rows.item(i + 1, {{"rotulo", "'ETQ2'"}});
        if (casos[i].integracao)
            rows.integracao(i + 1, QLatin1String(casos[i].integracao), QLatin1String(casos[i].situacaoPedido));
    }
    // Sets allow a membership lookup by order number; order is checked in another test.
    const auto membros = [&](OrderList lista) {
        const std::vector<int> v = pedidos(db, lista);
        return std::set<int>(v.begin(), v.end());
    };
    const std::set<int> pend = membros(OrderList::Pendentes), inco = membros(OrderList::Inconsistentes),
                        envi = membros(OrderList::Enviados);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(casos[i].oque);
        // Membership in each list must equal that list's bit, so an order listed twice across
        // lists or missing from its list fails here.
        EXPECT_EQ(pend.count(i + 1) == 1, (casos[i].listas & P) != 0);
        EXPECT_EQ(inco.count(i + 1) == 1, (casos[i].listas & I) != 0);
        EXPECT_EQ(envi.count(i + 1) == 1, (casos[i].listas & E) != 0);
    }
}

TEST_F(OrderListsDb, BlockedAtSefazMovesFromPendingToInconsistent)
{
    rows.pedido(5);
    rows.item(5);
    // While not blocked, the pending row's SEFAZ text is empty; once blocked, the inconsistent row
    // carries a readable reason.
    EXPECT_EQ(linha(db, OrderList::Pendentes, 5).text("SITUACAO_SINTEGRA"), QString());
    EXPECT_EQ(pedidos(db, OrderList::Inconsistentes), std::vector<int>{});

    db.exec(QStringLiteral("update orvex_ven.pedido set situacao_sintegra = 'B'"));
    EXPECT_EQ(pedidos(db, OrderList::Pendentes), std::vector<int>{});
    EXPECT_EQ(linha(db, OrderList::Inconsistentes, 5).text("SITUACAO_SINTEGRA"), QStringLiteral("Bloqueado na SEFAZ"));
}

TEST_F(OrderListsDb, SentThenCancelledStaysInSentMarkedInactive)
{
    rows.pedido(8, {{"situacao", "'C'"}});
    rows.item(8);
    // The sent integration row has a file name, which the sent list shows as NOME_ARQUIVO.
    rows.integracao(8, QStringLiteral("E"), QStringLiteral("L"), QStringLiteral("/tmp/x/Pedido-15-03-2024.txt"));
    rows.pedido(9);
    rows.item(9);
    rows.integracao(9, QStringLiteral("E"));

    const Linha cancelado = linha(db, OrderList::Enviados, 8);
    EXPECT_EQ(cancelado.text("PEDIDO_INATIVO"), QStringLiteral("S"));
    EXPECT_EQ(cancelado.text("SITUACAO"), QStringLiteral("C"));
    EXPECT_EQ(cancelado.text("NOME_ARQUIVO"), QStringLiteral("/tmp/x/Pedido-15-03-2024.txt"));
    // An order that is not cancelled has a null flag rather than another letter.
    EXPECT_TRUE(linha(db, OrderList::Enviados, 9).isNull("PEDIDO_INATIVO"));
}

// The address comes from the delivery place when the order has one, else from the client.
TEST_F(OrderListsDb, AddressOfClientOrDeliveryPlace)
{
    // Client 2 lacks number and district and has a CEP without digits; client 3 lacks street and
    // city. Delivery place 32 lacks number and state and has a punctuated CEP.
    rows.cliente(2, {{"numero", "null"}, {"bairro", "null"}, {"cep", "'sem cep'"}});
    rows.cliente(3, {{"endereco", "null"}, {"uf", "'RJ'"}, {"cidade", "null"}});
    rows.local(31, 1);
    rows.local(32, 1, {{"numero", "null"}, {"uf", "null"}, {"cep", "'38.400-123'"}});
    struct Caso {
        Cols pedido;
        int cliente;
        const char *endereco, *numero, *bairro, *cidade, *uf, *estado, *cep;
    } casos[] = {
        {{}, 1, "RUA XV DE NOVEMBRO, 120", "120", "CENTRO", "RIBEIRAO PRETO", "SP", "SAO PAULO", "14010100"},
        {{{"codigo_cliente", "2"}}, 2, "RUA XV DE NOVEMBRO", "0", " ", "RIBEIRAO PRETO", "SP", "SAO PAULO", ""},
        {{{"codigo_cliente", "3"}}, 3, ", 120", "120", "CENTRO", " ", "RJ", "RIO DE JANEIRO", "14010100"},
        {{{"codigo_cliente", "2"}, {"codigo_cliente_remessa", "3"}}, 3, ", 120", "120", "CENTRO", " ", "RJ",
         "RIO DE JANEIRO", "14010100"},
        {{{"sequencial_local_entrega", "31"}}, 1, "AVENIDA DAS INDUSTRIAS, 7", "7", "DISTRITO INDUSTRIAL",
         "UBERLANDIA", "MG", "MINAS GERAIS", "38402000"},
        {{{"sequencial_local_entrega", "32"}}, 1, "AVENIDA DAS INDUSTRIAS", "0", "DISTRITO INDUSTRIAL", "UBERLANDIA",
         " ", " ", "38400123"},
    };
    for (int i = 0; i < int(std::size(casos)); ++i) {
        rows.pedido(i + 1, casos[i].pedido);
        rows.item(i + 1);
    }
    // The pending list is checked first, then integration rows marked sent are added, so the same
    // orders and expectations are checked in the sent list.
    for (const OrderList lista : {OrderList::Pendentes, OrderList::Enviados}) {
        if (lista == OrderList::Enviados) {
            for (int i = 0; i < int(std::size(casos)); ++i)
                rows.integracao(i + 1, QStringLiteral("E"));
        }
        for (int i = 0; i < int(std::size(casos)); ++i) {
            SCOPED_TRACE(testing::Message() << "order " << i + 1 << (lista == OrderList::Enviados ? " sent" : ""));
            const Caso &c = casos[i];
            const Linha l = linha(db, lista, i + 1);
            // A missing row was already reported by linha, so its columns are not compared.
            if (l.row < 0)
                continue;
            EXPECT_EQ(l.number("CODIGO_CLIENTE"), c.cliente);
            EXPECT_EQ(l.text("ENDERECO"), QString::fromUtf8(c.endereco));
            EXPECT_EQ(l.text("NUMERO"), QString::fromUtf8(c.numero));
            EXPECT_EQ(l.text("BAIRRO"), QString::fromUtf8(c.bairro));
            EXPECT_EQ(l.text("CIDADE"), QString::fromUtf8(c.cidade));
            EXPECT_EQ(l.text("UF"), QString::fromUtf8(c.uf));
            EXPECT_EQ(l.text("ESTADO"), QString::fromUtf8(c.estado));
            EXPECT_EQ(l.text("CEP"), QString::fromUtf8(c.cep));
        }
    }
}

// Volumes, weight and value per item, summed per order.
TEST_F(OrderListsDb, ItemVolumesWeightAndValue)
{
    rows.produto(2, {{"codigo_unidade_peso", "'KG'"}, {"peso_liquido", "2.5"}});
    rows.produto(3, {{"codigo_unidade_medida", "'KG'"}, {"peso_liquido", "0"}});
    rows.produto(4, {{"peso_liquido", "1.5"}});
    struct Caso {
        const char *oque;
        std::vector<Cols> itens;
        double volumes, peso, valor;
    } casos[] = {
        {"not shipped, unit U, average weight",
         {{{"quantidade", "5"}, {"peso_medio_estoque", "2"}, {"valor_unitario", "3"}}}, 5, 10, 15},
        {"not shipped, unit U, product weight",
         {{{"sequencial_produto", "4"}, {"quantidade", "3"}, {"valor_unitario", "2"}}}, 3, 4.5, 6},
        {"not shipped, unit U, no quantity", {{{"quantidade", "null"}}}, 1, 0, 0},
        {"shipped, nothing shipped: falls back to the quantity",
         {{{"expedido", "1"}, {"modo_embarque", "'N'"}, {"quantidade", "5"}, {"quantidade_expedido", "0"},
           {"quantidade_peso", "0"}, {"valor_unitario", "2"}}},
         5, 5, 10},
        {"shipped, other unit",
         {{{"expedido", "1"}, {"modo_embarque", "'N'"}, {"tipo_unidade_medida", "'CX'"}, {"quantidade", "5"},
           {"quantidade_expedido", "4"}, {"quantidade_peso", "7.5"}, {"valor_unitario", "2"}}},
         4, 7.5, 15},
        {"shipped in bulk mode: weight by unit",
         {{{"expedido", "1"}, {"modo_embarque", "'B'"}, {"sequencial_produto", "4"}, {"quantidade", "3"},
           {"quantidade_peso", "9"}}},
         3, 4.5, 3},
        {"shipped without mode: weight by unit",
         {{{"expedido", "1"}, {"modo_embarque", "null"}, {"sequencial_produto", "4"}, {"quantidade", "3"},
           {"quantidade_peso", "9"}}},
         3, 4.5, 3},
        {"KG product, not shipped", {{{"sequencial_produto", "2"}, {"quantidade", "4"}, {"valor_unitario", "10"}}}, 4, 10, 100},
        {"KG product, shipped without weight",
         {{{"sequencial_produto", "2"}, {"expedido", "1"}, {"modo_embarque", "'N'"}, {"quantidade", "4"},
           {"quantidade_peso", "0"}, {"valor_unitario", "10"}}},
         4, 4, 100},
        {"KG product, shipped by weight",
         {{{"sequencial_produto", "2"}, {"expedido", "1"}, {"modo_embarque", "'N'"}, {"quantidade", "4"},
           {"quantidade_peso", "9"}, {"valor_unitario", "10"}}},
         4, 9, 90},
        {"weighed unit, ratio under one",
         {{{"tipo_unidade_medida", "'KG'"}, {"quantidade", "3"}, {"peso_medio_estoque", "6"}, {"valor_unitario", "2"}}},
         1, 3, 6},
        {"weighed unit, ratio over one",
         {{{"tipo_unidade_medida", "'KG'"}, {"quantidade", "10"}, {"peso_medio_estoque", "4"}}}, 2.5, 10, 10},
        {"weighed unit, no weight anywhere",
         {{{"sequencial_produto", "3"}, {"tipo_unidade_medida", "'KG'"}, {"quantidade", "10"}}}, 1, 10, 10},
        {"no unit, no quantity", {{{"tipo_unidade_medida", "null"}, {"quantidade", "null"}}}, 1, 0, 0},
        {"value rounded per item", {{{"valor_unitario", "0.005"}}, {{"valor_unitario", "0.005"}}}, 2, 4, 0.02},
        {"several items, one row",
         {{{"quantidade", "5"}, {"peso_medio_estoque", "2"}, {"valor_unitario", "3"}},
          {{"sequencial_produto", "4"}, {"quantidade", "3"}, {"valor_unitario", "2"}},
          {{"quantidade", "2"}, {"rotulo", "'ETQ'"}}},
         10, 18.5, 23},
    };
    for (int i = 0; i < int(std::size(casos)); ++i) {
        rows.pedido(i + 1);
        for (const Cols &item : casos[i].itens)
            rows.item(i + 1, item);
    }
    auto q = abre(db, OrderList::Pendentes);
    // One row per order, sorted by number, so row i holds order i+1.
    ASSERT_EQ(q->recordCount(), int(std::size(casos)));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].oque);
        EXPECT_EQ(q->value(i, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt(), i + 1);
        EXPECT_DOUBLE_EQ(q->value(i, QStringLiteral("TOTAL_QTDE")).toDouble(), casos[i].volumes);
        EXPECT_DOUBLE_EQ(q->value(i, QStringLiteral("TOTAL_PESO")).toDouble(), casos[i].peso);
        EXPECT_DOUBLE_EQ(q->value(i, QStringLiteral("VALOR_TOTAL")).toDouble(), casos[i].valor);
    }
}

TEST_F(OrderListsDb, ServiceTimeAndObservation)
{
    struct Caso {
        Cols pedido;
        double tempo;
        const char *observacao;
    } casos[] = {
        {{{"hora_inicial", "480"}, {"hora_final", "530"}}, 50, "MERCADO BOM PRECO DO"},
        {{{"hora_inicial", "480"}}, 20, "MERCADO BOM PRECO DO"},
        {{{"observacao_pedido", "'ENTREGAR PELA MANHÃ NA PORTARIA'"}}, 20, "ENTREGAR PELA MANHÃ "},
        {{{"observacao_pedido", "'FRÁGIL'"}}, 20, "FRÁGIL"},
    };
    for (int i = 0; i < int(std::size(casos)); ++i) {
        rows.pedido(i + 1, casos[i].pedido);
        rows.item(i + 1);
    }
    auto q = abre(db, OrderList::Pendentes);
    ASSERT_EQ(q->recordCount(), int(std::size(casos)));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(q->value(i, QStringLiteral("TEMPO_SERVICO")).toDouble(), casos[i].tempo);
        EXPECT_EQ(q->value(i, QStringLiteral("OBSERVACAO_PEDIDO")).toText(), QString::fromUtf8(casos[i].observacao));
    }
}

TEST_F(OrderListsDb, PendingRowCarriesClientAndOrderData)
{
    rows.pedido(3, {{"sequencial_romaneio", "77"}, {"data_emissao", "'2024-03-10 09:30:00'"}});
    rows.item(3);
    const Linha l = linha(db, OrderList::Pendentes, 3);
    EXPECT_EQ(l.number("SELECIONADO"), 0.0);
    // Emission is shown as dd/MM/yyyy HH:mm:ss and delivery as dd/MM/yyyy.
    EXPECT_EQ(l.text("DATA_EMISSAO"), QStringLiteral("10/03/2024 09:30:00"));
    EXPECT_EQ(l.text("DATA_ENTREGA"), QStringLiteral("12/03/2024"));
    EXPECT_EQ(l.text("TELEFONE"), QStringLiteral("1633224455"));
    EXPECT_EQ(l.text("FAX"), QStringLiteral("1633224455"));
    EXPECT_EQ(l.text("ID_ENTRADA"), QStringLiteral("A"));
    EXPECT_EQ(l.text("NOME"), QStringLiteral("NORTE PAULISTA"));
    EXPECT_EQ(l.number("SEQUENCIAL_REGIAO_VENDA"), 1.0);
    EXPECT_EQ(l.text("REPRESENTANTE"), QStringLiteral("ZE"));
    EXPECT_EQ(l.number("SEQUENCIAL_ROMANEIO"), 77.0);
    EXPECT_EQ(l.text("CGC"), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(l.number("CODIGO_EMPRESA"), 1.0);
    EXPECT_EQ(l.number("CONSULTA_SEFAZ"), 1.0);
    EXPECT_EQ(l.text("DESCRICAO_TIPO_CLIENTE"), QStringLiteral("VAREJO"));
    EXPECT_EQ(l.number("CODIGO_REPRESENTANTE"), 1.0);

    // Without the category's consult flag CONSULTA_SEFAZ becomes 0, and a client without a sales
    // region leaves the region name null.
    db.exec(QStringLiteral("update orvex_ven.categoria_pedido set consulta_sit_cliente_sefaz = null;"
                           "update orvex_fin.cliente set sequencial_regiao_venda = null"));
    const Linha semRegiao = linha(db, OrderList::Pendentes, 3);
    EXPECT_EQ(semRegiao.number("CONSULTA_SEFAZ"), 0.0);
    EXPECT_TRUE(semRegiao.isNull("NOME"));
}

TEST_F(OrderListsDb, OneRowPerOrderInOrderNumberOrder)
{
    // Orders are inserted out of number order with two items each, so the list must both merge
    // items into one row and sort by number.
    for (int pedido : {30, 10, 20}) {
        rows.pedido(pedido);
        rows.item(pedido);
        rows.item(pedido, {{"rotulo", "null"}});
    }
    rows.pedido(25, {{"situacao_sintegra", "'B'"}});
    rows.pedido(15, {{"situacao_sintegra", "'B'"}});
    for (int pedido : {25, 15}) {
        rows.item(pedido);
        rows.item(pedido);
    }
    EXPECT_EQ(pedidos(db, OrderList::Pendentes), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(pedidos(db, OrderList::Inconsistentes), (std::vector<int>{15, 25}));
    for (int pedido : {30, 20, 10, 25, 15})
        rows.integracao(pedido, QStringLiteral("E"));
    // The sent list takes both pending and blocked orders once each has a sent integration row,
    // again sorted by number.
    EXPECT_EQ(pedidos(db, OrderList::Enviados), (std::vector<int>{10, 15, 20, 25, 30}));
}

// Visible columns as the screen shows them, then every other statement column hidden.
TEST_F(OrderListsDb, GridColumnsCoverTheStatement)
{
    struct Caso {
        OrderList lista;
        QString prefixo;
        QStringList visiveis; // "FIELD=Caption"
    } casos[] = {
        {OrderList::Pendentes, QStringLiteral("cxGridPendentesDBTV"),
         {"SELECIONADO=", "SEQUENCIAL_PEDIDO=Pedido", "SEQUENCIAL_ROMANEIO=Romaneio", "RAZAO_SOCIAL=Razão Social",
          "NOME_FANTAZIA=Nome Fantasia", "BAIRRO=Bairro", "CIDADE=Cidade", "REPRESENTANTE=Vendedor",
          "DATA_EMISSAO=Emissão", "DATA_ENTREGA=Entrega", "TOTAL_PESO=Peso", "TOTAL_QTDE=Volumes", "NOME=Região Venda"}},
        {OrderList::Inconsistentes, QStringLiteral("cxGridInconsistentesDBTV"),
         {"SEQUENCIAL_PEDIDO=Pedido", "SEQUENCIAL_ROMANEIO=Romaneio", "SITUACAO_SINTEGRA=Motivo",
          "RAZAO_SOCIAL=Razão Social", "NOME_FANTAZIA=Nome Fantasia", "BAIRRO=Bairro", "CIDADE=Cidade",
          "REPRESENTANTE=Vendedor", "DATA_EMISSAO=Emissão", "DATA_ENTREGA=Entrega", "TOTAL_PESO=Peso",
          "TOTAL_QTDE=Volumes", "NOME=Região Venda"}},
        {OrderList::Enviados, QStringLiteral("cxGridEnviadosDBTV"),
         {"SELECIONADO=", "SEQUENCIAL_PEDIDO=Pedido", "RAZAO_SOCIAL=Cliente", "NOME_FANTAZIA=Nome Fantasia",
          "BAIRRO=Bairro", "CIDADE=Cidade", "REPRESENTANTE=Vendedor", "DATA_EMISSAO=Emissão", "DATA_ENTREGA=Entrega",
          "TOTAL_PESO=Peso", "TOTAL_QTDE=Volumes", "NOME_ARQUIVO=Arquivo"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.prefixo.toStdString());
        const std::vector<ui::GridColumn> colunas = orderListColumns(c.lista);
        QStringList visiveis, todos;
        for (const ui::GridColumn &col : colunas) {
            // Each column name is the list's grid prefix followed by its field.
            EXPECT_EQ(col.name, c.prefixo + col.field);
            // Only a visible SELECIONADO column is a tick column.
            EXPECT_EQ(col.tick, col.field == QLatin1String("SELECIONADO") && col.visible);
            if (col.visible)
                visiveis << col.field + u'=' + col.caption;
            todos << col.field;
            const QString formato = col.field == QLatin1String("TOTAL_PESO")   ? QStringLiteral("##,##0.00")
                                    : col.field == QLatin1String("TOTAL_QTDE") ? QStringLiteral("##,##0")
                                                                               : QString();
            EXPECT_EQ(col.displayFormat, formato) << col.field.toStdString();
        }
        EXPECT_EQ(visiveis, c.visiveis);
        QStringList campos = abre(db, c.lista)->fieldNames();
        // Sizes are compared before sorting, so a statement column covered twice by the grid
        // cannot pass as equal lists.
        EXPECT_EQ(todos.size(), campos.size()) << "one grid column per statement column";
        todos.sort();
        campos.sort();
        EXPECT_EQ(todos, campos);
    }
}

// The statements' columns per list: a few that exist in one list only.
TEST_F(OrderListsDb, ListOnlyColumns)
{
    // Each call opens the statement, so the field names come from the SQL itself rather than from
    // the grid definition.
    const auto campos = [&](OrderList lista) { return abre(db, lista)->fieldNames(); };
    const QStringList pend = campos(OrderList::Pendentes), inco = campos(OrderList::Inconsistentes),
                      envi = campos(OrderList::Enviados);
    for (const char *f : {"CGC", "CODIGO_EMPRESA", "TIPO_PESSOA", "INSCRICAO_ESTADUAL", "E_MAIL", "CONTATO",
                          "ID_INTEGRACAO_RAVEX", "CONSULTA_SEFAZ", "DESCRICAO_TIPO_CLIENTE", "CODIGO_REPRESENTANTE"}) {
        EXPECT_TRUE(pend.contains(QLatin1String(f))) << f;
        EXPECT_FALSE(inco.contains(QLatin1String(f))) << f;
        EXPECT_FALSE(envi.contains(QLatin1String(f))) << f;
    }
    for (const char *f : {"SEQUENCIAL_ROMANEIO", "SITUACAO_SINTEGRA"}) {
        EXPECT_TRUE(pend.contains(QLatin1String(f)) && inco.contains(QLatin1String(f))) << f;
        EXPECT_FALSE(envi.contains(QLatin1String(f))) << f;
    }
    EXPECT_TRUE(envi.contains(QStringLiteral("NOME_ARQUIVO")));
    // A Visilog re-send writes the number from the sent list.
    EXPECT_TRUE(pend.contains(QStringLiteral("NUMERO")) && envi.contains(QStringLiteral("NUMERO")));
    EXPECT_FALSE(pend.contains(QStringLiteral("NOME_ARQUIVO")));
}
