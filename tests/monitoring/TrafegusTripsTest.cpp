/*
 * Drives the same trip commands with the company switched to the Trafegus layout in SetUp. The
 * tests check the look-up then include-or-update sequence for vehicle, driver and first assistant,
 * followed by the trip inclusion and its activation. They also check the trip document that
 * TrafegusTrips::viagem builds from the load, and how refusals and errors stop envia and leave
 * status_monitoramento. A request's outcome is set either by configuring the sandbox's trafegus
 * module or by scripting its next answer for a path.
 */
#include "monitoring/trafegus/TrafegusTrips.h"
#include "monitoring/TripFixture.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

class TrafegusTripsTest : public TripFixture {
protected:
    void SetUp() override
    {
        TripFixture::SetUp();
        // Must follow TripFixture::SetUp, whose data and resources it relies on; "T" selects the
        // Trafegus layout for company 1.
        provider("T");
    }

    // ordered_json keeps insertion order, so comparing the returned lists checks member order as
    // well as names.
    QStringList memberNames(const nlohmann::ordered_json &object)
    {
        QStringList out;
        for (const auto &[key, value] : object.items())
            out << QString::fromStdString(key);
        return out;
    }
};

// A fresh load: vehicle and driver looked up and included, the trip included
// (status 1) and made effective (status 2); every request with X-App-Trafegus.
TEST_F(TrafegusTripsTest, EnviaIncludesVehicleDriverAndTripThenMakesItEffective)
{
    commands()->envia(kLoad);

    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    QStringList sent = calls();
    // Six calls: look-up and inclusion for the vehicle and for the driver, then the trip and its
    // activation.
    ASSERT_EQ(sent.size(), 6) << sent.join(u'\n').toStdString();
    // The module is configured without vehicles or drivers, so each look-up leads to an inclusion.
    // The plate is sent without the space it has in the database.
    EXPECT_EQ(sent.mid(0, 4), (QStringList{
        "GET /trafegus/veiculo/ABC1234",
        R"(POST /trafegus/veiculo {"veiculo":[{"placa":"ABC1234","tipo_veiculo":"3"}]})",
        "GET /trafegus/motorista/111.222.333-44",
        R"(POST /trafegus/motorista {"motorista":[{"cpf_motorista":"111.222.333-44","nome":"JOAO MOTORISTA"}]})"}));
    // Only the start of the trip body is checked here; the next test checks the whole document.
    EXPECT_TRUE(sent[4].startsWith(R"(POST /trafegus/viagem {"viagem":[{"viag_codigo_externo":"900",)")) << sent[4].toStdString();
    // The activation targets trip 5003, the id returned by the inclusion.
    EXPECT_EQ(sent[5], R"(PUT /trafegus/viagem/5003/status {"status_viagem":{"id_novo_status":1}})");
    // Every request carries the app code from config_orvex and Basic credentials built from API
    // 9's user and password.
    for (const RecordedRequest &r : sandbox.requests()) {
        EXPECT_EQ(r.header("X-App-Trafegus"), "042");
        EXPECT_EQ(r.header("Authorization"), "Basic " + QByteArray("tf-user:tf-pass").toBase64());
    }
    EXPECT_EQ(status(), 2);
    // The query is a cross join over one vehicle, one load and driver 5. The vehicle, driver and
    // trip ids handed out by the module are stored as 5001, 5002 and 5003.
    EXPECT_EQ(db.scalar(QStringLiteral("select e.id_integracao_trafegus || ' ' || f.id_motorista_trafegus || ' ' ||"
                                       " r.id_viagem_trafegus from orvex_fro.equipamento e, orvex_rh.funcionario f,"
                                       " orvex_ven.romaneio r where f.codigo_funcionario = 5")),
              "5001 5002 5003");
    EXPECT_EQ(log.texts(LogColor::Green), (QStringList{"Veículo enviado com sucesso!", "Motorista enviado com sucesso!",
                                                        "Viagem enviado com sucesso!", "Viagem Efetivada com sucasso!"}));
    // The driver rows use 900 as their description and 20 as their last field; 20 is the driver's
    // entity in the fixture.
    EXPECT_EQ(logRows(), (QStringList{
        "BUSCARVEICULO|ABC1234 CONSULTA|Integração Concluida|0|900",
        "ENVIARVEICULO|ABC1234 INCLUSÃO|Integração Concluida|0|900",
        "BUSCARMOTORISTA|900 CONSULTA|Integração Concluida|0|20",
        "ENVIARMOTORISTA|900 INCLUSÃO|Integração Concluida|0|20",
        "INSERIRVIAGEM|Envio de viagem INCLUSÃO|Integração Concluida|0|900",
        "ATUALIZARVIAGEM|Efetivando viagem INCLUSÃO|Integração Concluida|0|900"}));
}

// The trip document: members in the stated order, the company as origin, the
// orders as places in loading order with their invoices, the last stop as destination.
TEST_F(TrafegusTripsTest, TheTripDocumentFollowsTheLoad)
{
    // Moving order 101 to delivery place 11 with its own coordinates makes its stop differ from
    // the client's address.
    rows.local(11, 1, {{"latitude", "'-18.91'"}, {"longitude", "'-48.27'"}});
    db.exec(QStringLiteral("update orvex_ven.pedido set sequencial_local_entrega = 11 where sequencial_pedido = 101;"
                           "update orvex_fis.empresa set razao_social = 'ALIMENTOS BOA MESA LTDA', nome_fantasia = 'BOA MESA',"
                           " cgc = '11.111.111/0001-11', endereco = 'RUA A', numero = '10', bairro = 'CENTRO',"
                           " cidade = 'CAMPINAS', uf = 'SP', cep = '13010-000' where codigo_empresa = 1"));
    auto c = commands();
    // Builds the document from the commands' client without sending it.
    const nlohmann::ordered_json document = monitoring::TrafegusTrips(c->client(), kLoad).viagem();
    const auto &trip = document.at("viagem").at(0);
    EXPECT_EQ(memberNames(trip), (QStringList{"viag_codigo_externo", "viag_ttra_codigo", "viag_pgpg_codigo",
                                              "documento_transportador", "veiculos", "motoristas", "viag_previsao_inicio",
                                              "viag_previsao_fim", "rota_codigo", "coordenadas", "rota_descricao", "origem",
                                              "locais", "destino"}));
    EXPECT_EQ(trip["viag_pgpg_codigo"], "100");
    // The carrier's CNPJ reaches the document with its punctuation stripped.
    EXPECT_EQ(trip["documento_transportador"], "11222333000181");
    EXPECT_EQ(trip["veiculos"].dump(), R"([{"placa":"ABC1234"}])");
    EXPECT_EQ(trip["motoristas"].dump(), R"([{"cpf_moto":"111.222.333-44"}])");
    // The start estimate comes from the load's departure date and time, formatted day-first; the
    // end is one day later.
    EXPECT_EQ(trip["viag_previsao_inicio"], "16/03/2024 07:30:00");
    EXPECT_EQ(trip["viag_previsao_fim"], "17/03/2024 07:30:00");
    EXPECT_EQ(trip["rota_codigo"], 77);
    // The route code comes from the load's route 77 and must be an integer, not a double.
    EXPECT_TRUE(trip["rota_codigo"].is_number_integer()); // 77, not 77.0
    const QStringList address{"vloc_descricao", "logradouro", "complemento", "cep", "numero", "bairro",
                              "cida_descricao_ibge", "sigla_estado", "pais", "refe_latitude", "refe_longitude"};
    // The origin has the shared address members and four more of its own.
    const QStringList place = address + QStringList{"refe_raio", "associar_transportador", "documento", "descricao"};
    EXPECT_EQ(memberNames(trip["origem"]), place);
    EXPECT_EQ(trip["origem"]["vloc_descricao"], "ALIMENTOS BOA MESA LTDA");
    // CEP and document lose their punctuation, in the same way as the carrier's document.
    EXPECT_EQ(trip["origem"]["cep"], "13010000");
    EXPECT_EQ(trip["origem"]["associar_transportador"], "S");
    EXPECT_EQ(trip["origem"]["documento"], "11111111000111");

    const auto &locais = trip["locais"];
    ASSERT_EQ(locais.size(), 2u);
    const QStringList local = QStringList{"vloc_sequencia"} + address + QStringList{"conhecimentos"};
    EXPECT_EQ(memberNames(locais[0]), local);
    // Order 102 is loaded first; order 101 goes to its delivery place.
    EXPECT_EQ(locais[0]["vloc_sequencia"], 1);
    EXPECT_EQ(locais[0]["logradouro"], "RUA XV DE NOVEMBRO");
    EXPECT_EQ(locais[0]["refe_latitude"], "-21.17");
    // Without a CT-e, the order's entry is numbered by the order 102 and valued by its invoice
    // total. The invoice carries a sender, which is the company with empty coordinates, and a
    // recipient, which is the client.
    EXPECT_EQ(locais[0]["conhecimentos"].dump(),
              R"([{"vlco_numero":"102","vlco_valor":"99.9","notas_fiscais":[{"vnfi_numero":"1002","vnfi_pedido":"102",)"
              R"("vnfi_valor":"99.9","remetente":{"refe_descricao":"ALIMENTOS BOA MESA LTDA","refe_latitude":"",)"
              R"("refe_longitude":"","cida_descricao_ibge":"CAMPINAS","cep":"13010000"},"destinatario":{"refe_descricao":)"
              R"("MERCADO BOM PRECO LTDA","refe_latitude":"-21.17","refe_longitude":"-47.81","cida_descricao_ibge":)"
              R"("RIBEIRAO PRETO","cep":"14010100"}}]}])");
    EXPECT_EQ(locais[1]["logradouro"], "AVENIDA DAS INDUSTRIAS");
    EXPECT_EQ(locais[1]["cida_descricao_ibge"], "UBERLANDIA");
    EXPECT_EQ(locais[1]["refe_longitude"], "-48.27");
    // Order 101 is covered by CT-e 5001, so its entry is that CT-e with its value.
    EXPECT_EQ(locais[1]["conhecimentos"][0]["vlco_numero"], "5001");
    EXPECT_EQ(locais[1]["conhecimentos"][0]["vlco_valor"], "350.5");

    const auto &destino = trip["destino"];
    EXPECT_EQ(memberNames(destino), place + QStringList{"conhecimentos"});
    EXPECT_EQ(destino["logradouro"], "AVENIDA DAS INDUSTRIAS");
    // The destination repeats the last place, but its invoice lacks the sender and recipient
    // members.
    EXPECT_EQ(destino["conhecimentos"].dump(),
              R"([{"vlco_numero":"5001","vlco_valor":"350.5","notas_fiscais":[{"vnfi_numero":"1001","vnfi_pedido":"101",)"
              R"("vnfi_valor":"150.75"}]}])");
}

// With delivery assistants, the first one is looked up: updated when the platform
// knows it; otherwise only logged (no assistant is sent) and the trip still goes.
TEST_F(TrafegusTripsTest, TheFirstAssistantIsLookedUpAndUpdatedOnlyWhenKnown)
{
    // Each case gives the expected calls after the driver look-up, the log line and the stored
    // employee ids.
    const struct {
        const char *name;
        bool known;
        QStringList lookUpCalls;
        const char *logLine;
        const char *employeeIds;
    } cases[] = {
        {"known", true,
         {"GET /trafegus/ajudante/555.666.777-88",
          R"(PUT /trafegus/ajudante/555.666.777-88 {"cpf_ajudante":"555.666.777-88","nome":"PEDRO AJUDANTE"})"},
         "Ajudante encontrado, iniciando atualização do ajudante", "5:M-1,6:AJ-6"},
        {"unknown", false, {"GET /trafegus/ajudante/555.666.777-88"},
         "Ajudante não encontrado, iniciando inclusão do ajudante", "5:M-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        // Resets the load and driver ids before each case, so both cases start from an unsent trip
        // with assistant 6 on the load.
        db.exec(QStringLiteral("update orvex_ven.romaneio set codigo_entregador = 6, status_monitoramento = null,"
                               " id_viagem_trafegus = null;"
                               "update orvex_rh.funcionario set id_motorista_trafegus = null"));
        const size_t before = sandbox.requests().size();
        // An empty object makes the assistant unknown; one entry makes the module know the
        // assistant's CPF as AJ-6.
        nlohmann::json helpers = nlohmann::json::object();
        if (c.known)
            helpers["555.666.777-88"] = "AJ-6";
        // Vehicle and driver are known here, so their look-ups are followed by no inclusion posts.
        sandbox.configure("trafegus", {{"user", "tf-user"}, {"password", "tf-pass"}, {"app", "042"},
                                       {"vehicles", {{"ABC1234", "V-1"}}}, {"drivers", {{"111.222.333-44", "M-1"}}},
                                       {"helpers", helpers}});
        commands()->envia(kLoad);
        EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
        const QStringList sent = calls(true, before);
        // At least the two look-ups, the case's assistant calls, the trip post and its activation.
        ASSERT_GE(sent.size(), 2 + c.lookUpCalls.size() + 2) << sent.join(u'\n').toStdString();
        EXPECT_EQ(sent.mid(0, 2), (QStringList{"GET /trafegus/veiculo/ABC1234", "GET /trafegus/motorista/111.222.333-44"}));
        EXPECT_EQ(sent.mid(2, c.lookUpCalls.size()), c.lookUpCalls);
        EXPECT_TRUE(sent[2 + c.lookUpCalls.size()].startsWith(QLatin1String("POST /trafegus/viagem ")));
        EXPECT_TRUE(log.lines.contains(LogLine{"Veículo encontrado, iniciando atualização do veículo", LogColor::Black}));
        EXPECT_TRUE(log.lines.contains(LogLine{QString::fromUtf8(c.logLine), LogColor::Black}));
        // For "unknown", assistant 6's concatenation with a null id is null and string_agg skips
        // it, leaving "5:M-1".
        EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(codigo_funcionario || ':' || id_motorista_trafegus, ','"
                                           " order by codigo_funcionario) from orvex_rh.funcionario")),
                  QString::fromUtf8(c.employeeIds));
        // A known vehicle's id is taken from the look-up and stored.
        EXPECT_EQ(db.scalar(QStringLiteral("select id_integracao_trafegus from orvex_fro.equipamento")), "V-1");
        EXPECT_EQ(status(), 2);
    }
}

// Without delivery assistants BuscarAjudante is skipped.
TEST_F(TrafegusTripsTest, ATripWithoutAssistantsSkipsTheLookUp)
{
    // The fixture's load sets no assistant, so no call path may mention one.
    commands()->envia(kLoad);
    for (const QString &call : calls(false))
        EXPECT_FALSE(call.contains(QLatin1String("ajudante"))) << call.toStdString();
}

// A look-up whose answer lacks the member "veiculo" is an error, not "not found".
TEST_F(TrafegusTripsTest, ALookUpWithoutTheMemberVeiculoIsAnError)
{
    // Answers the next vehicle look-up with status 200 but without the member "veiculo".
    sandbox.scriptNext({{"path", "/trafegus/veiculo/"}, {"status", 200}, {"body", R"({"error":false})"},
                        {"content_type", "application/json"}});
    commands()->envia(kLoad);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{R"(Atenção! Falha na Busca de Veículo - {"error":false})"});
    // Sending stops after that single look-up, and the load's status stays 0.
    EXPECT_EQ(calls(false), QStringList{"GET /trafegus/veiculo/ABC1234"});
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(logRows().last(), QStringLiteral("BUSCARVEICULO|900 INCLUSÃO|Integração Pendente (Cliente)|1|900"));
}

// The platform refusing a new vehicle or driver ends "Envia" there: nothing
// later is sent, no id is written and the load stays unsent.
TEST_F(TrafegusTripsTest, ARefusedInclusionStopsTheSend)
{
    // calls counts requests until the refusal: 2 for the vehicle (look-up, inclusion); 4 for the
    // driver, after the vehicle's own pair.
    const struct {
        const char *path;
        const char *notFound; // the look-up's answer, which leads to the inclusion
        const char *message;
        int calls;
    } cases[] = {
        {"/trafegus/veiculo", R"({"veiculo":null})", "Atenção! Falha no Envio do Veículo - ", 2},
        {"/trafegus/motorista", R"({"motorista":null})", "Atenção! Falha no Envio do Motorista - ", 4},
    };
    const std::string refusal = R"({"error":true,"mensagem":"cadastro recusado"})";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        log.lines.clear();
        const size_t before = sandbox.requests().size();
        // Two scripted answers on one path are used in turn: the first makes the look-up find
        // nothing, and the second refuses the inclusion with status 422.
        sandbox.scriptNext({{"path", c.path}, {"status", 200}, {"body", c.notFound}, {"content_type", "application/json"}});
        sandbox.scriptNext({{"path", c.path}, {"status", 422}, {"body", refusal}, {"content_type", "application/json"}});
        commands()->envia(kLoad);
        EXPECT_EQ(log.texts(LogColor::Red), QStringList{QString::fromUtf8(c.message) + QString::fromStdString(refusal)})
            << allLines().toStdString();
        EXPECT_EQ(int(sandbox.requests().size() - before), c.calls);
        EXPECT_EQ(status(), 0);
        // No trip id is stored because the trip is never posted.
        EXPECT_EQ(db.scalar(QStringLiteral("select coalesce(id_viagem_trafegus::text, '-') from orvex_ven.romaneio")),
                  QStringLiteral("-"));
    }
}

// The activation refused: the trip stays included (status 1), and "Envia" is then refused.
TEST_F(TrafegusTripsTest, AFailedActivationLeavesTheTripIncluded)
{
    // Only the activation is refused; the vehicle, driver and trip inclusions all succeed.
    sandbox.scriptNext({{"path", "/trafegus/viagem/5003/status"}, {"status", 422},
                        {"body", R"({"error":true,"mensagem":"Viagem sem rota"})"}, {"content_type", "application/json"}});
    commands()->envia(kLoad);
    // The trip stays at status 1, the value stored once the inclusion succeeded.
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(log.texts(LogColor::Red),
              QStringList{R"(Atenção! Falha na efetivação da viagem - {"error":true,"mensagem":"Viagem sem rota"}, )"
                          "verique no console de integração"});
    EXPECT_EQ(logRows().last(), QStringLiteral("ATUALIZARVIAGEM|Efetivando viagem Pendente INCLUSÃO|"
                                               "ERRO DESCONHECIDO|1|900"));

    log.lines.clear();
    // With status 1 the load is refused at once with its own message.
    commands()->envia(kLoad);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{"Atenção Viagem Agendada, utilize a opção resolve!"});
    // At status 2 envia refuses with a different message.
    setStatus(2);
    log.lines.clear();
    commands()->envia(kLoad);
    EXPECT_EQ(log.texts(LogColor::Red), QStringList{"Atenção Viagem Enviada!"});
}

// "Cancelar Rotas" on Trafegus: the load's route and its orders, with the header.
TEST_F(TrafegusTripsTest, CancelarRotasCancelsTheLoadsRoute)
{
    // Only the bodies are left out here; the token row and the Authorization header are not
    // checked in this test.
    commands()->cancelaRotas(kLoad);
    EXPECT_TRUE(redLines().isEmpty()) << allLines().toStdString();
    EXPECT_EQ(calls(false), (QStringList{"PUT /trafegus/rota/77/cancelar", "PUT /trafegus/rota/77/pedidos/cancelar"}));
    EXPECT_EQ(log.texts(LogColor::Green), QStringList{"Roteirização Cancelada com sucesso..."});
}

} // namespace
