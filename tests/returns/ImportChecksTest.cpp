/*
 * Exercises the return-import checks of ImportChecks against a test database. Parameterised cases
 * cover the per-order checks and the vehicle plate lookup under both rule sets; fixed tests cover
 * table recording and load-order renumbering. Each test builds an ImportChecks on the fixture
 * database with a CheckRules set and calls inicia before recording any inconsistency. In the order
 * cases, a failure stays in memory and its order is listed in orvex.clausula_in under key 1. In
 * the visilog case, the row is written to retorno_roteirizador_inconsis straight away.
 */
#include "fixtures/TestDatabase.h"
#include "returns/ImportChecks.h"
#include "returns/ReturnRows.h"

#include <gtest/gtest.h>

using namespace rot;
using returns::CheckRules;
using returns::ImportChecks;

namespace {

class ImportChecksTest : public testing::Test {
protected:
    // Every test starts with load 77, which the onLoad cases link an order to.
    ImportChecksTest() { rows.romaneio(77); }
    test::TestDatabase db;
    test::ReturnRows rows{db};
};

struct OrderCase {
    const char *name;
    const char *setup; // SQL run before the check
    double pedido;
    const char *message; // empty: the order passes
};

// Makes gtest print a case by its name rather than its raw bytes.
void PrintTo(const OrderCase &c, std::ostream *out)
{
    *out << c.name;
}

class OrderChecks : public ImportChecksTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(OrderChecks, FirstFailingCheckRecordsItsMessageOnce)
{
    const OrderCase &c = GetParam();
    if (*c.setup)
        db.exec(QString::fromUtf8(c.setup));
    ImportChecks checks(db.database(), CheckRules::roadnetPathFind());
    checks.inicia();
    // Checks the order for load 500 with plate ABC-1234; the result says whether any check failed.
    const bool hit = checks.pedidoInconsistente(500, c.pedido, 1, QStringLiteral("ABC-1234"));
    const QString expected = QString::fromUtf8(c.message);
    EXPECT_EQ(hit, !expected.isEmpty());
    ASSERT_EQ(checks.inconsistencias().size(), expected.isEmpty() ? 0u : 1u);
    if (expected.isEmpty())
        return;
    const returns::Inconsistencia &row = checks.inconsistencias().front();
    EXPECT_EQ(row.descricao, expected);
    EXPECT_EQ(row.pedido, c.pedido);
    EXPECT_EQ(row.romaneio, 500);
    EXPECT_EQ(row.placa, QStringLiteral("ABC-1234"));
    EXPECT_TRUE(row.dataImportacao.time().isValid());
    // Kept in memory only, listed under key 1.
    EXPECT_EQ(rows.count("orvex_ven.retorno_roteirizador_inconsis"), 0);
    EXPECT_EQ(db.scalar("select numero from orvex.clausula_in where chave = 1").toDouble(), row.id);
}

// Cases are named from their name field, for example Cases/OrderChecks.onLoad. onLoadAndCancelled
// shows the load check is reported before the cancellation check, and onMissingLoad shows a link
// to load 78, which does not exist here, passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderChecks,
    testing::Values(
        OrderCase{"free", "", 101, ""},
        OrderCase{"unknown", "", 999, "O pedido não é da empresa selecionada."},
        OrderCase{"otherCompany", "", 201, "O pedido não é da empresa selecionada."},
        OrderCase{"cancelledOfOtherCompany", "update orvex_ven.pedido set situacao = 'C' where sequencial_pedido = 201",
                  201, "O pedido não é da empresa selecionada."},
        OrderCase{"onLoad", "update orvex_ven.pedido set sequencial_romaneio = 77 where sequencial_pedido = 101", 101,
                  "O pedido já está vinculado ao romaneio 77."},
        OrderCase{"onMissingLoad", "update orvex_ven.pedido set sequencial_romaneio = 78 where sequencial_pedido = 101",
                  101, ""},
        OrderCase{"cancelled", "update orvex_ven.pedido set situacao = 'C' where sequencial_pedido = 101", 101,
                  "O pedido está cancelado ou reprovado."},
        OrderCase{"rejected", "update orvex_ven.pedido set situacao = 'R' where sequencial_pedido = 101", 101,
                  "O pedido está cancelado ou reprovado."},
        OrderCase{"onLoadAndCancelled",
                  "update orvex_ven.pedido set situacao = 'C', sequencial_romaneio = 77 where sequencial_pedido = 101",
                  101, "O pedido já está vinculado ao romaneio 77."}),
    [](const auto &info) { return std::string(info.param.name); });

struct PlateCase {
    const char *stored;
    const char *given;
    // Whether codigoVeiculo should return 50 under the roadnetPathFind and visilog rules
    // respectively.
    bool roadnet, visilog; // found under each rule
};

class PlateMatching : public ImportChecksTest, public testing::WithParamInterface<PlateCase> {};

TEST_P(PlateMatching, FollowsTheVendorRule)
{
    const PlateCase &c = GetParam();
    rows.veiculo(50, QString::fromUtf8(c.stored));
    // Deactivates equipment 1 and 2 before the lookups, which then run once per rule set on the
    // same data.
    db.exec("update orvex_fro.equipamento set ativo_inativo = 'I' where codigo_equipamento in (1, 2)");
    for (const auto &[rules, found] : {std::pair{CheckRules::roadnetPathFind(), c.roadnet},
                                       std::pair{CheckRules::visilog(), c.visilog}}) {
        ImportChecks checks(db.database(), rules);
        EXPECT_EQ(checks.codigoVeiculo(9, 1, QString::fromUtf8(c.given)), found ? 50 : 0)
            << c.stored << " / " << c.given;
        ASSERT_EQ(checks.inconsistencias().size(), found ? 0u : 1u);
        // A miss records "Veículo não cadastrado." with order 0.
        if (!found) {
            EXPECT_EQ(checks.inconsistencias().front().descricao, QStringLiteral("Veículo não cadastrado."));
            EXPECT_EQ(checks.inconsistencias().front().pedido, 0);
        }
    }
}

// roadnetPathFind accepts a space for the dash and surrounding blanks, but not a dash present on
// one side only. visilog accepts every spelling here, and an empty plate matches under neither.
INSTANTIATE_TEST_SUITE_P(Spellings, PlateMatching,
                         testing::Values(PlateCase{"ABC-1234", "ABC-1234", true, true},
                                         PlateCase{"ABC-1234", "ABC 1234", true, true},
                                         PlateCase{"ABC-1234", " ABC-1234 ", true, true},
                                         PlateCase{"ABC-1234", "ABC1234", false, true},
                                         PlateCase{"ABC 1234", "ABC-1234", true, true},
                                         PlateCase{"ABC1234", "ABC-1234", false, true},
                                         PlateCase{"ABC-1234", "", false, false}));

// The plate OLD-0001 gives 0, while XYZ 9876 is found as equipment 2 with 2 as the second
// argument.
TEST_F(ImportChecksTest, InactiveVehicleIsNotFoundAndNoCompanyFilterApplies)
{
    ImportChecks checks(db.database(), CheckRules::roadnetPathFind());
    EXPECT_EQ(checks.codigoVeiculo(9, 1, QStringLiteral("OLD-0001")), 0);
    EXPECT_EQ(checks.codigoVeiculo(9, 2, QStringLiteral("XYZ 9876")), 2);
}

// Under visilog the row reaches the table at once: the import date is cut to midnight of the fixed
// sysdate and an empty plate is stored as null.
TEST_F(ImportChecksTest, TableRecordingWritesTheRowAtOnceWithDateOnlyAndNullEmptyPlate)
{
    db.exec("CALL orvex.fixa_sysdate('2024-03-15 14:30:00')");
    ImportChecks checks(db.database(), CheckRules::visilog());
    checks.inicia();
    EXPECT_TRUE(checks.pedidoNaoEhEmpresaCorrente(5, 999, 1, QString()));
    EXPECT_EQ(db.scalar("select concat_ws('|', sequencial_romaneio, sequencial_pedido, descricao_inconsistencia,"
                        " codigo_empresa, data_importacao, coalesce(placa, 'null'))"
                        " from orvex_ven.retorno_roteirizador_inconsis"),
              QStringLiteral("5|999|O pedido não é da empresa selecionada.|1|2024-03-15 00:00:00|null"));
    // A later inconsistency of the same order replaces the earlier one.
    EXPECT_TRUE(checks.pedidoNaoEhEmpresaCorrente(6, 999, 1, QStringLiteral("ABC-1234")));
    EXPECT_EQ(rows.count("orvex_ven.retorno_roteirizador_inconsis"), 1);
    // Still one table row, but clausula_in key 1 now holds two entries.
    EXPECT_EQ(rows.count("orvex.clausula_in", "chave = 1"), 2);
}

// Key 2 lists only load 77. Its orders 101 and 102, at 1010 and 1020, become 1 and 2 in that
// order, while 103 on load 78 keeps 50.
TEST_F(ImportChecksTest, AjustaOrdemPedidosRenumbersTheLoadsOfKeyTwoOnly)
{
    db.exec("insert into orvex_ven.romaneio (sequencial_romaneio, codigo_empresa) values (78, 1);"
            "update orvex_ven.pedido set sequencial_romaneio = 77, ordem_carregamento = 10 * sequencial_pedido"
            " where sequencial_pedido in (101, 102);"
            "update orvex_ven.pedido set sequencial_romaneio = 78, ordem_carregamento = 50 where sequencial_pedido = 103;"
            "insert into orvex.clausula_in (chave, numero) values (2, 77)");
    ImportChecks(db.database(), CheckRules::roadnetPathFind()).AjustaOrdemPedidos();
    EXPECT_EQ(db.scalar("select string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' order by sequencial_pedido)"
                        " from orvex_ven.pedido where sequencial_romaneio is not null"),
              QStringLiteral("101:1,102:2,103:50"));
}

} // namespace
