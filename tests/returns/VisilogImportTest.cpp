/*
 * Tests the JSON route importer, built fresh for company 1 on each call of importa. Unlike the
 * text import, it keeps the orders that pass: the register row, loads for routes with orders left,
 * tied orders and the inconsistency rows all end up committed. Results are read through
 * committed(), a second connection that sees only committed rows. The fixture adds a carrier
 * reached through vehicle 1's owner, cancels order 103 and ties order 104 to load 77 ahead of
 * time.
 */
#include "returns/ImportFixture.h"
#include "routing/visilog/VisilogImporter.h"

using namespace rot;

namespace {

class VisilogImportTest : public test::ImportFixture {
protected:
    // frete_padrao 3 becomes the loads' codigo_modalidade_frete. The owner of vehicle 1 gets the
    // cpf_cnpj of entidade 501, which carrier 7 points to, so that vehicle's loads get
    // sequencial_transportadora 7.
    VisilogImportTest()
    {
        // Company 1 routes for Visilog; its vehicle 1 belongs to a carrier's owner.
        db.exec(QStringLiteral(
            "update orvex_ven.parametros set frete_padrao = 3 where codigo_empresa = 1;"
            "insert into orvex_ven.entidade (id_entidade, nome, cpf_cnpj) values (501, 'TRANSPORTES SUL', '11.222.333/0001-81');"
            "insert into orvex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) values (7, 501, 'TRANSPORTES SUL');"
            "update orvex_fro.proprietario set cnpj_cpf = '11.222.333/0001-81' where codigo_proprietario = 1;"
            "update orvex_ven.pedido set situacao = 'C' where sequencial_pedido = 103;"));
        // Load 77 exists beforehand with order 104 on it. The checks below skip it with
        // sequencial_romaneio <> 77.
        rows.romaneio(77);
        db.exec(QStringLiteral("update orvex_ven.pedido set sequencial_romaneio = 77 where sequencial_pedido = 104"));
    }

    returns::ImportResult importa(const QString &json)
    {
        // A new importer for every call, with company 1, the scripted dialogs and the fixture's
        // progress.
        returns::VisilogImporter importer(db.database(), 1, dialogs, progress);
        return importer.processaRetorno(json);
    }

    // What another session sees: only committed rows.
    QString committed(const QString &sql)
    {
        // Reads on a separate connection and closes it with PQfinish, so each call opens one
        // connection and sees only committed data.
        PGconn *other = db.connect();
        const QString value = test::scalarOn(other, sql);
        PQfinish(other);
        return value;
    }

    // Counts the rows under key 1 of orvex.clausula_in in the test's own session.
    int keyOneCount() { return db.scalar("select count(*) from orvex.clausula_in where chave = 1").toInt(); }
};

// Route 1: plate written without separator (stored "ABC-1234"), five orders of
// which two pass; route 2 without plate.
const QString kTwoRoutes = QStringLiteral(R"([
 {"ROT_CODROTA": "R-1", "ROT_PLACA": "ABC1234", "ROT_LISTPED": [
   {"PED_DOC": 101, "PED_ROTA_SEQ": 1, "PED_ROTA": 9001},
   {"PED_DOC": "102", "PED_ROTA_SEQ": "2", "PED_ROTA": "9001"},
   {"PED_DOC": 999, "PED_ROTA_SEQ": 3, "PED_ROTA": 9001},
   {"PED_DOC": 104, "PED_ROTA_SEQ": 4, "PED_ROTA": 9001},
   {"PED_DOC": 103, "PED_ROTA_SEQ": 5, "PED_ROTA": 9001}]},
 {"ROT_CODROTA": "R-2", "ROT_PLACA": null, "ROT_LISTPED": [{"PED_DOC": 105, "PED_ROTA_SEQ": 1, "PED_ROTA": 9002}]}
])");

// Route R-1 finds vehicle 1 although written as ABC1234, while the load keeps the plate as
// written. Of its five orders, 101 and 102 pass, 102 given as strings. Order 999, which no row
// holds, gets the other-company message, and the fixture's 104 and 103 are refused. Route R-2 has
// no plate, so order 105 stays free.
TEST_F(VisilogImportTest, KeepsTheValidOrdersAndCommitsTheInconsistencies)
{
    dialogs.expectMessage(ui::MessageKind::Error, test::kInconsistente);
    // Loading orders count down from the route's five orders: sequence 1 gives 5 + 1 - 1 = 5 for
    // 101, and sequence 2 gives 4 for 102, the same in pedido and in the detail row.
    EXPECT_EQ(importa(kTwoRoutes).outcome, returns::ImportResult::Outcome::Inconsistent);

    // The register keeps a fixed nome_arquivo, situacao F and no file content; a null
    // length(arquivo) is shown as -1.
    EXPECT_EQ(committed("select string_agg(nome_arquivo || '|' || situacao || '|' || coalesce(length(arquivo), -1), ',')"
                        " from orvex_ven.retorno_roteirizador where codigo_empresa = 1"),
              "WSVisilog.txt|F|-1");
    // One load, for the route with plate, with the carrier of the vehicle's owner.
    EXPECT_EQ(committed("select string_agg(concat_ws('|', codigo_empresa, tipo_transporte, local_expedicao, liberado, expedido,"
                        " codigo_modalidade_frete, codigo_veiculo, placa_veiculo, sequencial_transportadora,"
                        " coalesce(frete, '-'), coalesce(valor_pedagio::text, '-'), usuario_visto = orvex.usuario(),"
                        " data is not null and data_saida is not null), ',') from orvex_ven.romaneio where sequencial_romaneio <> 77"),
              "1|TE|L|1|0|3|1|ABC1234|7|-|-|t|t");
    // The last delivery is loaded first: sequence 1 of 5 gets 5.
    EXPECT_EQ(committed("select string_agg(p.sequencial_pedido || ':' || p.ordem_carregamento || ':' || d.ordem_carregamento || ':'"
                        " || d.codigo_rota_visilog || ':' || d.placa || ':' || (p.usuario_inclusao_romaneio = orvex.usuario()),"
                        " ',' order by p.sequencial_pedido)"
                        " from orvex_ven.pedido p join orvex_ven.retorno_roteirizador_pedido d on d.sequencial_pedido = p.sequencial_pedido"
                        " where p.sequencial_romaneio <> 77"),
              "101:5:5:9001:ABC1234:true,102:4:4:9001:ABC1234:true");
    // The inconsistencies stay, with the date only and no plate for the route without one.
    EXPECT_EQ(committed("select string_agg(sequencial_pedido || '|' || coalesce(placa, '<null>') || '|' || descricao_inconsistencia"
                        " || '|' || (data_importacao = date_trunc('day', data_importacao)), E'\\n' order by id_inconsistencia)"
                        " from orvex_ven.retorno_roteirizador_inconsis"),
              "999|ABC1234|O pedido não é da empresa selecionada.|true\n"
              "104|ABC1234|O pedido já está vinculado ao romaneio 77.|true\n"
              "103|ABC1234|O pedido está cancelado ou reprovado.|true\n"
              "0|<null>|Placa não Cadastrada para a Rota: R-2|true");
    // Four rows under key 1, as many as the inconsistency rows listed.
    EXPECT_EQ(keyOneCount(), 4);
    // Order 105 of the plate-less route is not tied to any load.
    EXPECT_EQ(rows.count("orvex_ven.pedido", "sequencial_pedido = 105 and sequencial_romaneio is not null"), 0);
    EXPECT_TRUE(progress.hidden);
}

// A route whose only order belongs to company 2 gets a load that is removed again. A route with no
// ROT_LISTPED member imports with success and creates no load at all.
TEST_F(VisilogImportTest, RoutesThatLeaveNothingToLoadAreDeletedAgain)
{
    // Every order fails: the load goes, the register row and the inconsistency stay.
    dialogs.expectMessage(ui::MessageKind::Error, test::kInconsistente);
    EXPECT_EQ(importa(QStringLiteral(R"([{"ROT_CODROTA":"R-9","ROT_PLACA":"XYZ-9876","ROT_LISTPED":[{"PED_DOC":201,"PED_ROTA_SEQ":1,"PED_ROTA":1}]}])")).outcome, returns::ImportResult::Outcome::Inconsistent);
    EXPECT_EQ(committed("select count(*) from orvex_ven.romaneio where sequencial_romaneio <> 77"), "0");
    EXPECT_EQ(committed("select count(*) from orvex_ven.retorno_roteirizador"), "1");
    EXPECT_EQ(committed("select descricao_inconsistencia from orvex_ven.retorno_roteirizador_inconsis"),
              "O pedido não é da empresa selecionada.");

    // A route without ROT_LISTPED: nothing inconsistent, so a success without a load.
    dialogs.expectMessage(ui::MessageKind::Information, test::kSucesso);
    // The second run still registers under the same fixed file name, with a new id.
    const double id = importa(QStringLiteral(R"([{"ROT_CODROTA":"R-8","ROT_PLACA":"ABC 1234"}])")).idRetorno;
    EXPECT_GT(id, 0);
    EXPECT_EQ(committed("select count(*) from orvex_ven.romaneio where sequencial_romaneio <> 77"), "0");
    EXPECT_EQ(committed(QStringLiteral("select nome_arquivo from orvex_ven.retorno_roteirizador where id_retorno_roteirizador = %1").arg(id)),
              "WSVisilog.txt");
}

// An unknown plate does not stop the route: its load gets codigo_veiculo 0 and no carrier, one row
// with order 0 is kept, and the outcome is still a success. Sequences 2 and 1 of two orders give
// loading orders 2 + 1 - 2 = 1 for 101 and 2 for 102.
TEST_F(VisilogImportTest, AnUnknownVehicleStillImportsTheRoute)
{
    dialogs.expectMessage(ui::MessageKind::Information, test::kSucesso);
    const double id = importa(QStringLiteral(R"([{"ROT_CODROTA":"R-3","ROT_PLACA":"ZZZ9Z99","ROT_LISTPED":[
        {"PED_DOC":101,"PED_ROTA_SEQ":2,"PED_ROTA":5},{"PED_DOC":102,"PED_ROTA_SEQ":1,"PED_ROTA":5}]}])")).idRetorno;
    // The returned id is the newest register row.
    EXPECT_EQ(committed("select max(id_retorno_roteirizador) from orvex_ven.retorno_roteirizador"), QString::number(id));
    EXPECT_EQ(committed("select codigo_veiculo || '|' || coalesce(sequencial_transportadora::text, '<null>')"
                        " from orvex_ven.romaneio where sequencial_romaneio <> 77"),
              "0|<null>");
    EXPECT_EQ(committed("select string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' order by sequencial_pedido)"
                        " from orvex_ven.pedido where sequencial_romaneio is not null and sequencial_romaneio <> 77"),
              "101:1,102:2");
    EXPECT_EQ(committed("select sequencial_pedido || '|' || placa || '|' || descricao_inconsistencia from orvex_ven.retorno_roteirizador_inconsis"),
              "0|ZZZ9Z99|Veículo não cadastrado.");
}

// Text that is not JSON ends as Inconsistent, with no message expected and nothing written or
// keyed. Each structural error below ends as Failed with kFalha plus its text. The errors are an
// object where the route list should be, ROT_LISTPED as an object, an order missing PED_DOC, and a
// PED_DOC that is not a number.
TEST_F(VisilogImportTest, AnswersThatCannotBeImported)
{
    // The row total before the runs already includes the fixture's own rows, so each run must
    // leave it unchanged.
    const int before = writtenRows();
    // Not JSON at all: no message, nothing written, an empty list.
    EXPECT_EQ(importa(QStringLiteral("Erro interno do servidor")).outcome, returns::ImportResult::Outcome::Inconsistent);
    EXPECT_EQ(writtenRows(), before);
    EXPECT_EQ(keyOneCount(), 0);

    // Errors end the run with nothing kept.
    const struct {
        const char *json;
        const char *error;
    } broken[] = {
        {R"({"ROT_PLACA":"ABC1234","ROT_LISTPED":[]})", "A resposta do serviço de rotas não é uma lista de rotas."},
        {R"([{"ROT_CODROTA":"R-5","ROT_PLACA":"ABC1234","ROT_LISTPED":{"PED_DOC":101}}])", "ROT_LISTPED da rota R-5 não é uma lista."},
        {R"([{"ROT_PLACA":"ABC1234","ROT_LISTPED":[{"PED_DOC":101,"PED_ROTA_SEQ":1,"PED_ROTA":1},{"PED_ROTA_SEQ":2,"PED_ROTA":1}]}])",
         "Membro \"PED_DOC\" não encontrado no objeto JSON."},
        {R"([{"ROT_PLACA":"ABC1234","ROT_LISTPED":[{"PED_DOC":"x","PED_ROTA_SEQ":1,"PED_ROTA":1}]}])",
         "O membro \"PED_DOC\" não é um número: \"x\""},
    };
    // Every broken answer must fail with its message and leave the row total unchanged, so no
    // partial route survives.
    for (const auto &c : broken) {
        dialogs.expectMessage(ui::MessageKind::Error, test::kFalha + QString::fromUtf8(c.error));
        EXPECT_EQ(importa(QString::fromUtf8(c.json)).outcome, returns::ImportResult::Outcome::Failed) << c.json;
        EXPECT_EQ(writtenRows(), before) << c.json;
    }
}

} // namespace
