/*
 * Drives the Ravex path of the trip commands against the sandbox platform and checks four things
 * after each run: the requests received, the ids written back to the database, the coloured log
 * lines and the integration log rows. The commands are envia, cancela and cancelaRotas, all on
 * load kLoad. ids() reads all stored ids in one string, so a single comparison covers a whole run.
 * Tests that run envia twice clear log.lines in between, or record the request count first, so
 * that checks see only the second run.
 */
#include "monitoring/TripFixture.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

// Adds ids() on top of the shared trip data. Expected ids such as 1002 or 1003 are whatever the
// sandbox's Ravex module hands out, in the order it is called.
class RavexTripsTest : public TripFixture {
protected:
    // Returns four space-separated groups: the load's trip id, then the ids on the orders, the
    // invoices and the items. Each group is comma-joined in key order, with '-' for a null. The
    // groups cover the whole tables, not only load 900. After a full send it reads "1002 1003,1004
    // 1005,1008 1006,1007,1009": trip 1002, deliveries 1003 and 1004 for orders 101 and 102,
    // invoices 1005 and 1008 for 601 and 602, and items 1006, 1007 and 1009 for 701, 702 and 703.
    QString ids()
    {
        return db.scalar(QStringLiteral(
            "select coalesce((select id_viagem_monitoramento from orvex_ven.romaneio where sequencial_romaneio = 900), '-')"
            " || ' ' || (select string_agg(coalesce(id_entrega_monitoramento, '-'), ',' order by sequencial_pedido) from orvex_ven.pedido)"
            " || ' ' || (select string_agg(coalesce(id_integracao_monitoramento, '-'), ',' order by id_nota_fiscal) from orvex_nfe.nota_fiscal)"
            " || ' ' || (select string_agg(coalesce(id_integracao_monitoramento, '-'), ',' order by id_item_nota) from orvex_nfe.item_nota)"));
    }
};

// A fresh load: the trip, a delivery per order, each invoice under its own
// order's delivery with its items under it; the invoice with a CT-e carries it.
TEST_F(RavexTripsTest, EnviaSendsTheBilledTripWithDeliveriesInvoicesAndItems)
{
    commands()->envia(kLoad);

    // No red line means no step reported an error; on failure every log line is printed to show
    // which step stopped.
    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    // The token comes first, then the trip is looked up by its identifier 900 before it is posted.
    // Both orders belong to client 1, so both delivery look-ups use its reference PR-1, and each
    // is followed by a delivery post with sequence 1, then 2. Each invoice is posted under its
    // order's delivery and is followed at once by its items, whose sequence restarts at 1. Only
    // invoice 601 carries the CT-e members.
    EXPECT_EQ(calls(), (QStringList{
        "POST /ravex/token password=s3cr%26t%20pass&username=integ%40boamesa&grant_type=password",
        "GET /ravex/api/viagem-faturada/identificador/900",
        R"(POST /ravex/api/viagem-faturada {"identificador":"900","estimativaInicio":"2024-03-15T14:20:00.000Z",)"
        R"("estimativaFim":"2024-03-16T14:20:00.000Z","temperaturaMinima":"0","temperaturaMaxima":"0","produto":"",)"
        R"("observacoes":"","tipo":"DIS","pesoBrutoTotal":"31","pesoLiquidoTotal":"30","valor":"250.65",)"
        R"("numeroOrdemCarregamento":"","kmEstimado":"120","quantidadeCaixas":"5","possuiOrdemEspecial":false,)"
        R"("divisaoEmpresarial":"0","computarIndicador":true,"origemId":"0","destinoId":"0","tabelaFreteId":"0",)"
        R"("motoristaId":"0","embarcadorId":"27","unidadeId":"55","cooperativaId":"TR-9","transportadoraId":"TR-9",)"
        R"("veiculoId":"VE-3","viagemPlanejadaId":"0","projetoId":"0"})",
        "GET /ravex/api/viagem-faturada/1002/entrega/PR-1",
        R"(POST /ravex/api/viagem-faturada/1002/entrega {"sequencia":"1","quantidadeEstimadaNotasFiscais":"1",)"
        R"("latitude":"-21.17","longitude":"-47.81","dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,)"
        R"("pesoBruto":"10.5","pesoLiquido":"10","cubagem":0,"tipoCliente":"VAREJO","cidade":"RIBEIRAO PRETO/SP",)"
        R"("bairro":"CENTRO","pontoReferenciaId":"PR-1","agendamentoDataHora":null})",
        "GET /ravex/api/viagem-faturada/1002/entrega/PR-1",
        R"(POST /ravex/api/viagem-faturada/1002/entrega {"sequencia":"2","quantidadeEstimadaNotasFiscais":"1",)"
        R"("latitude":"-21.17","longitude":"-47.81","dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,)"
        R"("pesoBruto":"20.5","pesoLiquido":"20","cubagem":0,"tipoCliente":"VAREJO","cidade":"RIBEIRAO PRETO/SP",)"
        R"("bairro":"CENTRO","pontoReferenciaId":"PR-1","agendamentoDataHora":null})",
        R"(POST /ravex/api/viagem-faturada/1002/entrega/1003/nota {"sequencia":"1","numero":"1001","serie":"1",)"
        R"("tipoOperacao":"E","estimativaInicio":null,"estimativaFim":null,"pesoBruto":"10.5","pesoLiquido":"10",)"
        R"("cubagem":0,"valor":"150.75","quantidadeCaixas":"3","observacoes":null,"numeroOrdem":null,"ordemEspecial":false,)"
        R"("numeroCte":"5001","dataEmissaoCte":"2024-03-15T08:00:00.000Z","valorCte":"350.5","remetenteId":"27",)"
        R"("quantidadeEstimadaItens":"3","gerenteId":0,"supervisorId":0,"vendedorId":0,"numeroPedido":"1003"})",
        R"(POST /ravex/api/viagem-faturada/1002/entrega/1003/nota/1005/item {"sequencia":"1","referenciaItem":"P1",)"
        R"("descricaoItem":"PRODUTO 1","unidade":"UN","valorUnitario":"50.25","quantidade":"2","pesoBruto":"5",)"
        R"("pesoLiquido":"5","prioridade":"1","validoAte":null,"dataFabricacao":null,"produtoId":"PROD-1"})",
        R"(POST /ravex/api/viagem-faturada/1002/entrega/1003/nota/1005/item {"sequencia":"2","referenciaItem":"P1",)"
        R"("descricaoItem":"PRODUTO 1","unidade":"UN","valorUnitario":"50.25","quantidade":"1","pesoBruto":"2.5",)"
        R"("pesoLiquido":"2.5","prioridade":"2","validoAte":null,"dataFabricacao":null,"produtoId":"PROD-1"})",
        R"(POST /ravex/api/viagem-faturada/1002/entrega/1004/nota {"sequencia":"1","numero":"1002","serie":"1",)"
        R"("tipoOperacao":"E","estimativaInicio":null,"estimativaFim":null,"pesoBruto":"20.5","pesoLiquido":"20",)"
        R"("cubagem":0,"valor":"99.9","quantidadeCaixas":"2","observacoes":null,"numeroOrdem":null,"ordemEspecial":false,)"
        R"("remetenteId":"27","quantidadeEstimadaItens":"2","gerenteId":0,"supervisorId":0,"vendedorId":0,"numeroPedido":"1004"})",
        R"(POST /ravex/api/viagem-faturada/1002/entrega/1004/nota/1008/item {"sequencia":"1","referenciaItem":"P1",)"
        R"("descricaoItem":"PRODUTO 1","unidade":"KG","valorUnitario":"49.95","quantidade":"2","pesoBruto":"2",)"
        R"("pesoLiquido":"2","prioridade":"1","validoAte":null,"dataFabricacao":null,"produtoId":"PROD-1"})",
    }));
    // All four groups are filled, so every entity sent got its returned id stored.
    EXPECT_EQ(ids(), "1002 1003,1004 1005,1008 1006,1007,1009");
    // The green lines follow the calls one for one, and "Notas Fiscal Concluída" closes the run
    // once all invoices are sent.
    EXPECT_EQ(log.texts(LogColor::Green),
              (QStringList{"Viagem Faturada enviada com sucesso", "Entrega enviada com sucesso", "Entrega encontrada",
                           "Entrega enviada com sucesso", "Nota Fiscal enviada com sucesso",
                           "Itens da Nota Fiscal enviado com sucesso...", "Itens da Nota Fiscal enviado com sucesso...",
                           "Nota Fiscal enviada com sucesso", "Itens da Nota Fiscal enviado com sucesso...",
                           "Notas Fiscal Concluída"}));
    // Rows are joined with '|'. The last field is 900 for the token, empty for the trip, the order
    // number for a delivery, and the invoice or item id for those steps. A 0 in the fourth field
    // marks success; the failure test below shows a 1 there.
    EXPECT_EQ(logRows(), (QStringList{
        "AUTHENTICATE|Atualização Token INCLUSÃO|Integração Concluida|0|900",
        "ENVIARVIAGEMFATURADA|Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO|Integração Concluida|0|",
        "ENVIARENTREGAS|Confirmação de Envio de Entrega Concluído INCLUSÃO|Integração Concluida|0|101",
        "LOCALIZARENTREGA|Localiza Entrega INCLUSÃO|Integração Concluida|0|900",
        "ENVIARENTREGAS|Confirmação de Envio de Entrega Concluído INCLUSÃO|Integração Concluida|0|102",
        "ENVIARNOTASFISCAIS|Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO|Integração Concluida|0|601",
        "ENVIARITENSNOTASFISCAIS|Envio Itens da Nota Fiscal Concluído INCLUSÃO|Integração Concluida|0|701",
        "ENVIARITENSNOTASFISCAIS|Envio Itens da Nota Fiscal Concluído INCLUSÃO|Integração Concluida|0|702",
        "ENVIARNOTASFISCAIS|Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO|Integração Concluida|0|602",
        "ENVIARITENSNOTASFISCAIS|Envio Itens da Nota Fiscal Concluído INCLUSÃO|Integração Concluida|0|703",
    }));
}

// A trip already on the platform is not sent again; its deliveries, invoices
// and items without ids still are.
TEST_F(RavexTripsTest, ATripAlreadyOnThePlatformIsNotSentAgainButItsDeliveriesAre)
{
    // Nothing is scripted here, so this run stores every id, as in the first test.
    commands()->envia(kLoad); // the platform knows trip 1002 now
    // Clearing the ids of order 102's delivery, invoice 602 and item 703 leaves exactly those
    // three to be sent again.
    db.exec(QStringLiteral("update orvex_ven.pedido set id_entrega_monitoramento = null where sequencial_pedido = 102;"
                           "update orvex_nfe.nota_fiscal set id_integracao_monitoramento = null where id_nota_fiscal = 602;"
                           "update orvex_nfe.item_nota set id_integracao_monitoramento = null where id_item_nota = 703"));
    // Requests recorded so far belong to the first run; calls(false, before) below looks only past
    // this index.
    const size_t before = sandbox.requests().size();
    sandbox.configure("ravex", {{"user", "integ@boamesa"}, {"password", kPassword.toStdString()}});
    // With the stored token cleared, the second run authenticates again, which is the first call
    // expected below.
    db.exec(QStringLiteral("update orvex_mat.integracao_api set token = null"));
    // Clearing the log makes the contains checks apply to the second run only.
    log.lines.clear();
    // The sandbox forgot its trips: say the trip is found and keep ids coming.
    answer("/ravex/api/viagem-faturada/identificador/900", 200, R"({"success":true,"data":{"id":1002}})");
    // Two answers on the same path are used in turn. The first look-up, for order 101, finds
    // delivery 1003 and keeps it. The second answers success false, so order 102's delivery is
    // posted anew.
    answer("/ravex/api/viagem-faturada/1002/entrega/PR-1", 200, R"({"success":true,"data":{"id":1003}})");
    answer("/ravex/api/viagem-faturada/1002/entrega/PR-1", 200, R"({"success":false})");
    // A new delivery's id comes as a bare number in data, whereas a look-up answers with an object
    // holding id.
    answer("/ravex/api/viagem-faturada/1002/entrega", 200, R"({"success":true,"data":2004})");
    answer("/ravex/api/viagem-faturada/1002/entrega/2004/nota", 200, R"({"success":true,"data":2008})");
    answer("/ravex/api/viagem-faturada/1002/entrega/2004/nota/2008/item", 200, R"({"success":true,"data":2009})");

    commands()->envia(kLoad);

    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    EXPECT_TRUE(log.lines.contains(LogLine{"Viagem já está integrado com Ravex", LogColor::Highlight}));
    EXPECT_TRUE(log.lines.contains(LogLine{"Entrega do pedido: 101 já está integrado com Ravex", LogColor::Highlight}));
    EXPECT_TRUE(log.lines.contains(LogLine{"Nota Fiscal Documento: 1001 Série: 1 já está integrado com Ravex",
                                           LogColor::Highlight}));
    EXPECT_TRUE(log.lines.contains(LogLine{"Item Nota Fiscal: 701 já está integrado com Ravex", LogColor::Highlight}));
    // No trip post is made and nothing is posted for invoice 601 or its items. The new invoice and
    // item hang under the new delivery 2004 and invoice 2008.
    EXPECT_EQ(calls(false, before), (QStringList{
        "POST /ravex/token", "GET /ravex/api/viagem-faturada/identificador/900",
        "GET /ravex/api/viagem-faturada/1002/entrega/PR-1", "GET /ravex/api/viagem-faturada/1002/entrega/PR-1",
        "POST /ravex/api/viagem-faturada/1002/entrega", "POST /ravex/api/viagem-faturada/1002/entrega/2004/nota",
        "POST /ravex/api/viagem-faturada/1002/entrega/2004/nota/2008/item"}));
    // Only the three cleared ids change, to 2004, 2008 and 2009; the ids kept from the first run
    // stay as they were.
    EXPECT_EQ(ids(), "1002 1003,2004 1005,2008 1006,1007,2009");
}

// The CT-e members go only with an invoice a CT-e covers.
TEST_F(RavexTripsTest, AnInvoiceWithoutCteGoesWithoutTheCteMembers)
{
    commands()->envia(kLoad);
    QStringList invoices;
    // Matching "/nota {" keeps the invoice posts and drops the item posts, whose targets end in
    // "/item {".
    for (const QString &call : calls())
        if (call.contains(QLatin1String("/nota {")))
            invoices << call;
    // Invoice posts go in order 101, 102, so [0] is invoice 601. The fixture's cte_viagem_pedido
    // row links CT-e 5001 to it.
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_TRUE(invoices[0].contains(QLatin1String(R"("numeroCte":"5001","dataEmissaoCte":"2024-03-15T08:00:00.000Z","valorCte":"350.5")")));
    for (const char *member : {"numeroCte", "dataEmissaoCte", "valorCte"})
        EXPECT_FALSE(invoices[1].contains(QLatin1String(member))) << invoices[1].toStdString();
}

// A two-order trip: each invoice, and its items, under its own order's delivery.
TEST_F(RavexTripsTest, TwoOrderInvoicesReachThePlatformUnderTheirOwnDeliveries)
{
    // Giving order 102 its own client, with reference PR-2, makes each order look up and get a
    // distinct delivery.
    rows.cliente(2, {{"id_integracao_ravex", "'PR-2'"}});
    db.exec(QStringLiteral("update orvex_ven.pedido set codigo_cliente = 2 where sequencial_pedido = 102"));

    commands()->envia(kLoad);

    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    QStringList invoices;
    for (const QString &call : calls(false))
        if (call.contains(QLatin1String("/nota")))
            invoices << call;
    EXPECT_EQ(invoices, (QStringList{"POST /ravex/api/viagem-faturada/1002/entrega/1003/nota",
                                     "POST /ravex/api/viagem-faturada/1002/entrega/1003/nota/1005/item",
                                     "POST /ravex/api/viagem-faturada/1002/entrega/1003/nota/1005/item",
                                     "POST /ravex/api/viagem-faturada/1002/entrega/1004/nota",
                                     "POST /ravex/api/viagem-faturada/1002/entrega/1004/nota/1008/item"}));
    // Joins each order through its outgoing note to its invoice, pairing the order's delivery id
    // with the invoice's id.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(p.sequencial_pedido || ':' || p.id_entrega_monitoramento || ':'"
                                       " || nf.id_integracao_monitoramento, ',' order by p.sequencial_pedido)"
                                       " from orvex_ven.pedido p join orvex_mat.nota_saida ns using (sequencial_pedido)"
                                       " join orvex_nfe.nota_fiscal nf using (sequencial_nota_saida)")),
              "101:1003:1005,102:1004:1008");
}

// A failure halfway (the second invoice refused by a server error) keeps the ids
// written so far; the next "Envia" sends only what is still without one.
TEST_F(RavexTripsTest, EnviaResumesAfterAFailureHalfway)
{
    // Only the post of invoice 602, under delivery 1004, is refused with status 500.
    answer("/ravex/api/viagem-faturada/1002/entrega/1004/nota", 500, R"({"success":false,"message":"erro interno"})");
    commands()->envia(kLoad);
    // Everything sent before the refusal keeps its id; invoice 602 and its item 703 stay '-'.
    EXPECT_EQ(ids(), "1002 1003,1004 1005,- 1006,1007,-");
    EXPECT_FALSE(log.texts(LogColor::Green).contains("Notas Fiscal Concluída"));
    // Raised by the client before its status is read: status 0.
    EXPECT_EQ(logRows().last(),
              QStringLiteral("ENVIARNOTASFISCAIS|Envio de Nota Fiscal Pendente INCLUSÃO|ERRO DESCONHECIDO|1|900"));

    log.lines.clear();
    // The rerun finds the trip, skips what has ids and completes the invoice that failed.
    commands()->envia(kLoad);
    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    EXPECT_TRUE(log.lines.contains(LogLine{"Viagem já está integrado com Ravex", LogColor::Highlight}));
    EXPECT_TRUE(log.lines.contains(LogLine{"Notas Fiscal Concluída", LogColor::Green}));
    EXPECT_EQ(ids(), "1002 1003,1004 1005,1008 1006,1007,1009");
}

// "Cancela" clears every id of the trip, so that the next "Envia" sends it anew.
TEST_F(RavexTripsTest, CancelaClearsEveryId)
{
    // A full send first, so that cancela has a trip id to cancel.
    commands()->envia(kLoad);
    ASSERT_EQ(ids(), "1002 1003,1004 1005,1008 1006,1007,1009");
    log.lines.clear();

    commands()->cancela(kLoad);

    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    // Every group is '-' again, including the ids of orders, invoices and items, not only the
    // trip's.
    EXPECT_EQ(ids(), "- -,- -,- -,-,-");
    // The cancel call goes to the trip id 1002 that was stored before clearing.
    EXPECT_EQ(calls(false).last(), "PUT /ravex/api/viagem-faturada/1002/cancelar");
    // The body of the cancel request is checked as exact text.
    EXPECT_EQ(QString::fromUtf8(sandbox.requests().back().body), R"({"motivoId":20020})");
    EXPECT_EQ(log.texts(LogColor::Green), QStringList{"Viagem Faturada cancelada com sucesso"});
    EXPECT_EQ(logRows().last(),
              QStringLiteral("CANCELARVIAGEMFATURADA|Cancelamento Viagem Faturada Concluído INCLUSÃO|Integração Concluida|0|"));
}

// "Cancelar Rotas": the route the load came from, then its orders; the load number keys the log rows.
TEST_F(RavexTripsTest, CancelarRotasCancelsTheLoadsRouteAndItsOrders)
{
    // The route id 77 comes from the load's id_retorno_roteirizador and fills
    // :roteiro_integracao_ravex in both resource paths.
    commands()->cancelaRotas(kLoad);

    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    EXPECT_EQ(calls(), (QStringList{"POST /ravex/token password=s3cr%26t%20pass&username=integ%40boamesa&grant_type=password",
                                    "PUT /ravex/api/roteirizacao/77/cancelar {}",
                                    "PUT /ravex/api/roteirizacao/77/pedidos/cancelar {}"}));
    EXPECT_EQ(log.texts(LogColor::Black), (QStringList{"Cancelando Rota...", "Cancelando Pedidos..."}));
    // mid(1) skips the token row. The orders' row is written before the route's, the reverse of
    // the call order.
    EXPECT_EQ(logRows().mid(1), (QStringList{
        "CANCELARPEDIDO|Roteirizacao 77 cancelada INCLUSÃO|Integração Concluida|0|900",
        "CANCELARROTA|Roteirizacao 77 cancelada INCLUSÃO|Integração Concluida|0|900"}));
}

} // namespace
