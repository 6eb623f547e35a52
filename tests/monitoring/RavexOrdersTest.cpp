/*
 * Drives the Ravex order and vehicle commands against the sandbox's queued answers. Each test
 * checks the exact requests sent, the integration ids written back to the rows, the order's
 * integration status, the coloured log lines and the integration log rows. RavexOrdersTest seeds
 * products, order 101 and its two items before every test, and each test queues answers per path
 * before calling enviaPedido or enviaCarga. An id already stored on a row makes the command skip
 * that object, so tests preset ids to start a send at a later call. RavexVehicleTest adds owners,
 * fleet types and six vehicles on top of the order rows.
 */
#include "fixtures/FaultBodies.h"
#include "monitoring/MonitoringFixture.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

class RavexOrdersTest : public MonitoringFixture {
protected:
    void SetUp() override
    {
        MonitoringFixture::SetUp();
        // Product 2 gets both weights and a unit. Product 1 keeps the fixture's defaults, which
        // the expected body shows as an empty unit, a net weight of "2" and an empty gross weight.
        rows.produto(2, {{"peso_bruto", "2.5"}, {"peso_liquido", "2.25"}, {"unidade_medida_indea", "'KG'"}});
        // Order 101 carries the value and note its body must show; 1234.5 is expected to go out as
        // "1234,5".
        rows.pedido(101, {{"valor", "1234.5"}, {"observacao", "'ENTREGAR CEDO'"}});
        // The first item names no product and so takes the fixture's default; the second names
        // product 2. Their bodies are expected to reference the ids answered for products 1 and 2,
        // in that order.
        rows.item(101, {{"quantidade", "3"}, {"valor_unitario", "12.5"}});
        rows.item(101, {{"sequencial_produto", "2"}, {"quantidade", "2"}, {"valor_unitario", "7.25"}});
    }

    // One line per recorded request: method, target and body joined by spaces. A GET's empty body
    // leaves a trailing space, as the vehicle tests expect.
    QStringList bodies()
    {
        QStringList out;
        for (const RecordedRequest &r : sandbox.requests())
            out << r.method + QLatin1Char(' ') + r.target + QLatin1Char(' ') + QString::fromUtf8(r.body);
        return out;
    }
};

TEST_F(RavexOrdersTest, SendsClientTypeClientProductsOrderAndItemsWithTheirBodies)
{
    // Answers queued for one path are consumed in turn: the two product posts get 31 and 32, and
    // the two item posts get 51 and 52, as the ids checked at the end show.
    answer("/ravex/api/grupo-referencia", 200, R"({"success":true,"data":11})");
    answer("/ravex/api/ponto-referencia", 200, R"({"success":true,"data":"PR-1"})");
    answer("/ravex/api/produto", 200, R"({"success":true,"data":31})");
    answer("/ravex/api/produto", 200, R"({"success":true,"data":32})");
    answer("/ravex/api/pedido", 200, R"({"success":true,"data":41})");
    answer("/ravex/api/pedido/41/item", 200, R"({"success":true,"data":51})");
    answer("/ravex/api/pedido/41/item", 200, R"({"success":true,"data":52})");
    // The phone is read through the database's own formatting so the expected client body need not
    // hardcode it. The assert keeps the %1 substitution from comparing against an empty phone.
    const QString telefone = db.scalar(QStringLiteral(
        "select substr(orvex.so_numero(orvex_ven.pkg_entidade_telefone_entidade(1, null)), 1, 20)"));
    ASSERT_FALSE(telefone.isEmpty());

    commands()->enviaPedido(101, QStringLiteral("VAREJO"));

    // Each answered id feeds a later body: group 11 in the reference point, PR-1 in the order, 41
    // in the item path, 31 and 32 in the items. Decimal separators differ by field: product
    // weights and the order value use a comma, while item unit values and the order weights keep a
    // dot.
    EXPECT_EQ(bodies(), (QStringList{
        R"(POST /ravex/api/grupo-referencia {"nome":"VAREJO"})",
        QStringLiteral(R"(POST /ravex/api/ponto-referencia {"codigo":"1","tipoPessoa":"F","cnPjCpf":"12.345.678/0001-95",)"
                       R"("numeroIdentificacao":"","nome":"MERCADO BOM PRECO LTDA","telefone":"%1","email":"","contato":"",)"
                       R"("endereco":"RUA XV DE NOVEMBRO, 120","complemento":"","bairro":"CENTRO","cep":"14010100",)"
                       R"("latitude":"0","longitude":"0","grupoReferenciaId":"11"})").arg(telefone),
        R"(POST /ravex/api/produto {"codigo":"P1","descricao":"PRODUTO 1","unidade":"","pesoLiquido":"2","pesoBruto":""})",
        R"(POST /ravex/api/produto {"codigo":"P2","descricao":"PRODUTO 2","unidade":"KG","pesoLiquido":"2,25","pesoBruto":"2,5"})",
        R"(POST /ravex/api/pedido {"numero":"101","estimativaEntrega":"2024-03-12T00:00:00.000Z",)"
        R"("dataPedido":"2024-03-10T00:00:00.000Z","pesoBruto":"3.00","pesoLiquido":"3.00","valorPedido":"1234,5",)"
        R"("observacoes":"ENTREGAR CEDO","unidadeId":"55","pontoReferenciaId":"PR-1"})",
        R"(POST /ravex/api/pedido/41/item {"quantidade":"3","valorUnitario":"12.5","produtoId":"31"})",
        R"(POST /ravex/api/pedido/41/item {"quantidade":"2","valorUnitario":"7.25","produtoId":"32"})",
    }));
    // Every request carries the stored bearer token and a JSON content type.
    for (const RecordedRequest &r : sandbox.requests()) {
        EXPECT_EQ(r.header("Authorization"), "Bearer stored-token");
        EXPECT_EQ(r.header("Content-Type"), "application/json");
    }
    // One string joins the written-back ids of the client type, the client, both products, the
    // order and both items, so a missed write-back shows as a gap.
    EXPECT_EQ(db.scalar(QStringLiteral(
                  "select (select id_integracao_ravex from orvex_fin.tipo_cliente) || ' ' ||"
                  " (select id_integracao_ravex from orvex_fin.cliente) || ' ' ||"
                  " (select string_agg(id_integracao_ravex, ',' order by sequencial_produto) from orvex_ven.produto) || ' ' ||"
                  " (select id_integracao_ravex from orvex_ven.pedido) || ' ' ||"
                  " (select string_agg(id_integracao_ravex, ',' order by sequencial_item_pedido) from orvex_ven.item_pedido)")),
              "11 PR-1 31,32 41 51,52");
    // The three status columns concatenated; the middle "E" is the same integration status the
    // resume test reads after a complete send.
    EXPECT_EQ(db.scalar(QStringLiteral("select situacao_pedido || situacao_integracao || nome_arquivo"
                                       " from orvex_ven.pedido_integracao where sequencial_pedido = 101")),
              "FEAPI");
    // Green lines come in send order, with the order's own success line last, after its items.
    EXPECT_EQ(log.texts(LogColor::Green),
              (QStringList{"Tipo de Cliente enviado com sucesso...", "Ponto de Referência enviado com sucesso...",
                           "Produto: 1 enviado com sucesso!", "Produto: 2 enviado com sucesso!",
                           "Itens do Pedido: 1 enviado com sucesso...", "Itens do Pedido: 2 enviado com sucesso...",
                           "Pedido integrado com sucesso..."}));
    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty());
    // A 0 in the fourth field marks success. The key field holds the answered id for the reference
    // point and the order, but the local number for products and items.
    EXPECT_EQ(logRows(), (QStringList{
        "ENVIARGRUPOREFERENCIA|Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO|Integração Concluida|0|",
        "ENVIARPONTOREFERENCIA|Envio de Ponto de Referência Concluído INCLUSÃO|Integração Concluida|0|PR-1",
        "ENVIARPRODUTOS|Envio de Produto Concluído INCLUSÃO|Integração Concluida|0|1",
        "ENVIARPRODUTOS|Envio de Produto Concluído INCLUSÃO|Integração Concluida|0|2",
        "ENVIARPEDIDO|Confirmação de Envio do Pedido Concluído INCLUSÃO|Integração Concluida|0|41",
        "ENVIARITENSPEDIDO|Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO|Integração Concluida|0|1",
        "ENVIARITENSPEDIDO|Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO|Integração Concluida|0|2",
    }));
}

TEST_F(RavexOrdersTest, AnOrderWhoseItemFailsKeepsItsIdsAndResumesOnTheNextSend)
{
    // Client type, client and both products already carry ids, so only the order and its items are
    // posted. Product 2's id becomes 'P2', which the resent item body must reference.
    db.exec(QStringLiteral("update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"
                           "update orvex_fin.cliente set id_integracao_ravex = 'C';"
                           "update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto"));
    // Order 101 starts with integration status 'L'; the failed run must leave it unchanged.
    rows.integracao(101, QStringLiteral("L"));
    answer("/ravex/api/pedido", 200, R"({"success":true,"data":41})");
    answer("/ravex/api/pedido/41/item", 200, R"({"success":true,"data":51})");
    // The second item is refused with success false under a 200 status.
    answer("/ravex/api/pedido/41/item", 200, R"({"success":false,"data":"produto inexistente"})");
    commands()->enviaPedido(101, QStringLiteral("VAREJO"));

    // An unsuccessful item answer ends the command without a message.
    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty());
    // The run stops right after announcing item 2, without the order's success line.
    EXPECT_EQ(log.lines.last(), (LogLine{"Enviando Item: 2", LogColor::Black}));
    EXPECT_EQ(db.scalar(QStringLiteral("select situacao_integracao from orvex_ven.pedido_integracao")), "L");
    // Item 1 keeps its id 51 and item 2 stays empty: what succeeded before the refusal is not
    // undone.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(coalesce(id_integracao_ravex, '-'), ',' order by sequencial_item_pedido)"
                                       " from orvex_ven.item_pedido")),
              "51,-");

    // Only an item answer is queued for the rerun, because the order already holds id 41 and is
    // not posted again.
    answer("/ravex/api/pedido/41/item", 200, R"({"success":true,"data":52})");
    // Cleared so the last line checked below comes from the rerun.
    log.lines.clear();
    commands()->enviaPedido(101, QStringLiteral("VAREJO"));
    const auto requests = sandbox.requests();
    // Recorded requests accumulate across runs: three from the first run (order and two items)
    // plus one, the retry of item 2 alone.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests.back().target, "/ravex/api/pedido/41/item");
    EXPECT_EQ(QString::fromUtf8(requests.back().body), R"({"quantidade":"2","valorUnitario":"7.25","produtoId":"P2"})");
    // Only the complete send moves the status from 'L' to 'E'.
    EXPECT_EQ(db.scalar(QStringLiteral("select situacao_integracao from orvex_ven.pedido_integracao")), "E");
    EXPECT_EQ(log.lines.last(), (LogLine{"Pedido integrado com sucesso...", LogColor::Green}));
}

TEST_F(RavexOrdersTest, FailedStopStyleCallsAreLoggedWithTheirStatus)
{
    // A 404 counts as the platform's refusal: the row reads pending on the client side and the red
    // line carries the answer's message. A 500 fails earlier, in the client, and lands as an
    // unknown error.
    const struct {
        int status;
        const char *row;
    } cases[] = {
        {404, "ENVIARGRUPOREFERENCIA|Envio de Grupo de Referência Pendente INCLUSÃO|Integração Pendente (Cliente)|1|0"},
        // Raised by the client before its status is read.
        {500, "ENVIARGRUPOREFERENCIA|Envio de Grupo de Referência Pendente INCLUSÃO|ERRO DESCONHECIDO|1|0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // Clearing the integration log per case makes logRows() hold only this case's row.
        db.exec(QStringLiteral("delete from orvex_mat.integracao_log"));
        log.lines.clear();
        // No ids are preset, so the command starts with the group call and fails there.
        answer("/ravex/api/grupo-referencia", c.status, R"({"success":false,"message":"recusado"})");
        commands()->enviaPedido(101, QStringLiteral("VAREJO"));
        EXPECT_EQ(logRows(), QStringList{QString::fromUtf8(c.row)});
        const QStringList red = log.texts(LogColor::Red);
        ASSERT_EQ(red.size(), 1);
        EXPECT_TRUE(red[0].startsWith(QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ")));
        EXPECT_TRUE(red[0].endsWith(QStringLiteral(", verifique no console de integração")));
        // Only the 404 line carries the answer's message; the 500 line is checked just for its
        // frame.
        if (c.status == 404) {
            EXPECT_TRUE(red[0].contains(QStringLiteral("recusado")));
        }
        // The group call is the last request: nothing is sent after it fails.
        EXPECT_EQ(sandbox.requests().back().path, "/ravex/api/grupo-referencia");
    }
}

// Each call of "Envia Pedidos" answered in a way no platform should answer:
// the call's failure, with its red line and its failure row (the console's
// "verifique" must find it), nothing written back and the order left without
// its integration status.
TEST_F(RavexOrdersTest, EveryCallsBrokenAnswerIsItsFailure)
{
    // Each entry faults one call in the send sequence. alreadySent presets the ids of earlier
    // objects so the command skips straight to that call, and written reads the column that call
    // would fill.
    const struct {
        const char *path;
        const char *alreadySent; // the objects sent before the faulted call
        const char *opening;
        const char *row; // the start of the call's failure row
        const char *written;
    } calls[] = {
        {"/ravex/api/grupo-referencia", "", "Atenção! Falha no Envio do Grupo de Referência - ",
         "ENVIARGRUPOREFERENCIA|Envio de Grupo de Referência Pendente INCLUSÃO|",
         "select coalesce(id_integracao_ravex, '-') from orvex_fin.tipo_cliente"},
        {"/ravex/api/ponto-referencia", "update orvex_fin.tipo_cliente set id_integracao_ravex = 'G'",
         "Atenção! Falha no Envio do Ponto de Referência - ", "ENVIARPONTOREFERENCIA|Envio de Ponto de Referência Pendente INCLUSÃO|",
         "select coalesce(id_integracao_ravex, '-') from orvex_fin.cliente"},
        {"/ravex/api/produto",
         "update orvex_fin.tipo_cliente set id_integracao_ravex = 'G'; update orvex_fin.cliente set id_integracao_ravex = 'C'",
         "Atenção! Falha no Envio do Produto - ", "ENVIARPRODUTOS|Envio de Produto Pendente INCLUSÃO|",
         "select string_agg(coalesce(id_integracao_ravex, '-'), ',') from orvex_ven.produto"},
        {"/ravex/api/pedido",
         "update orvex_fin.tipo_cliente set id_integracao_ravex = 'G'; update orvex_fin.cliente set id_integracao_ravex = 'C';"
         "update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto",
         "Atenção! Falha no Envio do Pedido - ", "ENVIARPEDIDO|Envio de Pedido Pendente INCLUSÃO|",
         "select coalesce(id_integracao_ravex, '-') from orvex_ven.pedido"},
        {"/ravex/api/pedido/41/item",
         "update orvex_fin.tipo_cliente set id_integracao_ravex = 'G'; update orvex_fin.cliente set id_integracao_ravex = 'C';"
         "update orvex_ven.produto set id_integracao_ravex = 'P' || sequencial_produto;"
         "update orvex_ven.pedido set id_integracao_ravex = '41'",
         "Atenção! Falha no Envio de Itens do Pedido - ", "ENVIARITENSPEDIDO|Envio de Itens do Pedido Pendente INCLUSÃO|",
         "select string_agg(coalesce(id_integracao_ravex, '-'), ',') from orvex_ven.item_pedido"},
    };
    // Four malformed answers: an error page, plain text, JSON with 60,000 levels of nesting, and a
    // 20 MB success body. Each one must end the call as a failure rather than be written back.
    const struct {
        const char *name;
        int status;
        std::string body;
        const char *contentType;
    } faults[] = {
        {"500 with an HTML page", 500, "<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html"},
        {"not JSON", 200, "F:Usuario invalido", "text/plain"},
        {"60,000 levels deep", 200, deepJson(), "application/json"},
        {"20 MB", 200, R"({"success":true,"data":")" + hugeFiller() + R"("})", kUncompressedType},
    };
    // Clears every id and the log rows so each of the 5 × 4 = 20 runs starts from the same rows.
    const QString reset = QStringLiteral(
        "update orvex_fin.tipo_cliente set id_integracao_ravex = null; update orvex_fin.cliente set id_integracao_ravex = null;"
        "update orvex_ven.produto set id_integracao_ravex = null; update orvex_ven.pedido set id_integracao_ravex = null;"
        "update orvex_ven.item_pedido set id_integracao_ravex = null; delete from orvex_mat.integracao_log");
    for (const auto &call : calls) {
        for (const auto &fault : faults) {
            SCOPED_TRACE(std::string(call.path) + " " + fault.name);
            db.exec(reset);
            // The first call has no earlier objects to mark.
            if (*call.alreadySent)
                db.exec(QString::fromUtf8(call.alreadySent));
            // Snapshot of the faulted call's column, compared after the run to show that nothing
            // was written back.
            const QString before = db.scalar(QString::fromUtf8(call.written));
            log.lines.clear();
            // Only the faulted call's path is scripted; the earlier calls are skipped because
            // their ids are preset.
            sandbox.scriptNext({{"path", call.path}, {"status", fault.status}, {"body", fault.body},
                                {"content_type", fault.contentType}});

            commands()->enviaPedido(101, QStringLiteral("VAREJO"));

            const QStringList red = log.texts(LogColor::Red);
            // On failure, prints the black progress lines to show how far the command got.
            ASSERT_EQ(red.size(), 1) << log.texts(LogColor::Black).join(u'\n').toStdString();
            EXPECT_TRUE(red[0].startsWith(QString::fromUtf8(call.opening))) << red[0].left(300).toStdString();
            // The red line must stay bounded even when the answer body is 20 MB.
            EXPECT_LT(red[0].size(), 2200);
            const QStringList rows = logRows();
            ASSERT_EQ(rows.size(), 1);
            EXPECT_TRUE(rows[0].startsWith(QString::fromUtf8(call.row))) << rows[0].toStdString();
            // "|1|" is the failure flag that success rows carry as "|0|".
            EXPECT_TRUE(rows[0].contains(QStringLiteral("|1|"))) << rows[0].toStdString();
            EXPECT_EQ(db.scalar(QString::fromUtf8(call.written)), before);
            // The order must not be marked 'E' after any faulted call.
            EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_ven.pedido_integracao"
                                               " where sequencial_pedido = 101 and situacao_integracao = 'E'")),
                      "0");
            // Nothing is requested after the faulted call.
            EXPECT_EQ(sandbox.requests().back().path, call.path);
        }
    }
}

// Adds two owners (the second without a CNPJ), two fleet types (only the first with an id) and six
// vehicles whose wheel types feed the axle count.
class RavexVehicleTest : public RavexOrdersTest {
protected:
    void SetUp() override
    {
        RavexOrdersTest::SetUp();
        // Vehicle 1 belongs to the owner with a CNPJ. Vehicles 2 to 6 belong to owner 2, whose
        // null CNPJ means, as the expected requests below show, that no lookup precedes their
        // post.
        db.exec(QStringLiteral(
            "insert into orvex_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) values"
            "  (1, 'TRANSPORTES SOL LTDA', '12345678000195'), (2, 'FROTA PROPRIA', null);"
            "insert into orvex_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg, id_integracao_ravex)"
            "  values (1, 'TRUCK', 30.5, 12000, 'TV-1'), (2, 'TOCO', 20, 8000, null);"
            "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, codigo_proprietario, codigo_tipo,"
            "  tara_kg, tipo_rodado) values"
            "  (1, 'ABC1D23', 1, 1, 8500.75, '02'), (2, 'DEF4G56', 2, 1, 8000, '02'), (3, 'GHI7J89', 2, 1, 8000, '05'),"
            "  (4, 'JKL0M12', 2, 1, 8000, '03'), (5, 'MNO3P45', 2, 1, 8000, null), (6, 'PQR6S78', 2, 2, 7000.5, '01')"));
    }
};

TEST_F(RavexVehicleTest, AVehicleWhoseOwnerIsOnThePlatformIsNotSent)
{
    // This lookup answers with the owner's id under "id", not "data".
    answer("/ravex/api/transportadora/", 200, R"({"success":true,"id":"T-9"})");
    commands()->enviaCarga(1);
    // The lookup puts the CNPJ digits in the path; the trailing space is the GET's empty body.
    EXPECT_EQ(bodies(), QStringList{"GET /ravex/api/transportadora/12345678000195 "});
    EXPECT_EQ(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_fro.proprietario where codigo_proprietario = 1")),
              "T-9");
    // The vehicle keeps no id, because with its owner found on the platform it is not posted.
    EXPECT_EQ(db.scalar(QStringLiteral("select coalesce(id_integracao_ravex, '-') from orvex_fro.equipamento where codigo_equipamento = 1")),
              "-");
    // The key is owner code 1, and the description carries the id found.
    EXPECT_EQ(logRows(), QStringList{"LOCALIZARTRANSPORTADORA|T-9 INCLUSÃO|Integração Concluida|0|1"});
}

TEST_F(RavexVehicleTest, AnOwnerNotFoundIsNotedAndTheVehicleSent)
{
    // A 404 lookup is not a failure: it is noted in highlight and the command goes on to post the
    // vehicle.
    answer("/ravex/api/transportadora/", 404, R"({"success":false})");
    answer("/ravex/api/veiculo", 200, R"({"success":true,"data":"V-1"})");
    commands()->enviaCarga(1);
    // peso carries the fleet type's capacidade_m3 (30.5) and cubagem its capacidade_kg (12000).
    // The tare 8500.75 keeps its dot, and wheel type '02' gives two axles.
    EXPECT_EQ(bodies(), (QStringList{
        "GET /ravex/api/transportadora/12345678000195 ",
        R"(POST /ravex/api/veiculo {"transportadoraId":"","tipoVeiculoId":"TV-1","frota":"","placa":"ABC1D23",)"
        R"("peso":"30.5","cubagem":"12000","tara":"8500.75","eixos":"2","spot":false,"estrangeiro":false})"}));
    EXPECT_TRUE(log.lines.contains(LogLine{"Transportadora não localizada", LogColor::Highlight}));
    EXPECT_EQ(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_fro.equipamento where codigo_equipamento = 1")),
              "V-1");
}

TEST_F(RavexVehicleTest, AxlesAreTwoForWheelTypes02And05AndThreeOtherwise)
{
    // Vehicles 2 and 3 have wheel types '02' and '05'. Vehicle 4 has '03' and vehicle 5 none, so a
    // null also gives three axles.
    const struct {
        int vehicle;
        const char *eixos;
    } cases[] = {{2, "2"}, {3, "2"}, {4, "3"}, {5, "3"}};
    for (const auto &c : cases) {
        answer("/ravex/api/veiculo", 200, R"({"success":true,"data":"V"})");
        commands()->enviaCarga(c.vehicle);
        // The vehicle post is the last request of each run.
        const auto body = nlohmann::json::parse(sandbox.requests().back().body.toStdString());
        EXPECT_EQ(body.value("eixos", ""), c.eixos) << "vehicle " << c.vehicle;
    }
}

TEST_F(RavexVehicleTest, AFleetTypeWithoutIdIsSentFirst)
{
    // Vehicle 6 has fleet type 2, which has no id. The fleet type is therefore posted first, and
    // the vehicle carries its answered id TV-2.
    answer("/ravex/api/tipo-veiculo", 200, R"({"success":true,"data":"TV-2"})");
    answer("/ravex/api/veiculo", 200, R"({"success":true,"data":"V-6"})");
    commands()->enviaCarga(6);
    // The fleet type's nome is the owner's description, and its tare goes out as "7000,5" while
    // the vehicle's goes out as "7000.5". Wheel type '01' gives three axles.
    EXPECT_EQ(bodies(), (QStringList{
        R"(POST /ravex/api/tipo-veiculo {"nome":"FROTA PROPRIA","peso":"20","cubagem":"8000","tara":"7000,5",)"
        R"("descricao":"","ehCavalo":false})",
        R"(POST /ravex/api/veiculo {"transportadoraId":"","tipoVeiculoId":"TV-2","frota":"","placa":"PQR6S78",)"
        R"("peso":"20","cubagem":"8000","tara":"7000.5","eixos":"3","spot":false,"estrangeiro":false})"}));
    // The keys are fleet type code 2 and vehicle code 6, and the vehicle row's description is its
    // answered id.
    EXPECT_EQ(logRows(), (QStringList{"ENVIARTIPOVEICULO|Envio de Tipo Veículo Concluído INCLUSÃO|Integração Concluida|0|2",
                                      "ENVIARVEICULO|V-6 INCLUSÃO|Integração Concluida|0|6"}));
}

} // namespace
