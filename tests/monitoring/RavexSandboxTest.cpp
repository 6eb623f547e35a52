#include "monitoring/MonitoringFixture.h"

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

class RavexSandboxTest : public MonitoringFixture {};

// The sandbox's own Ravex platform, as ./run demo serves it: a token for the
// account, ids for what is sent, routes handed out once.
TEST_F(RavexSandboxTest, AVehicleAndARouteGoThroughTheSandboxPlatform)
{
    db.exec(QStringLiteral(
        "update orvex_mat.integracao_api set token = null;"
        "insert into orvex_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) values (1, 'TRUCK', 30, 12000);"
        "insert into orvex_fro.proprietario (codigo_proprietario, descricao) values (1, 'FROTA PROPRIA');"
        "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, codigo_proprietario, codigo_tipo) values"
        " (1, 'ABC 1234', 1, 1)"));
    rows.pedido(101);
    setPointer(QStringLiteral("obterRotas"), kNow.addDays(-1));
    sandbox.configure("ravex", {{"user", "integ@boamesa"},
                                {"password", kPassword.toStdString()},
                                {"routes", nlohmann::json::array({{{"id", "R7"},
                                                                   {"veiculo", {{"Placa", "ABC-1234"}}},
                                                                   {"distanciaAjustadaemMetros", 1500},
                                                                   {"itens", nlohmann::json::array({{{"pedido", {{"numero", 101}, {"ordemCarregamento", 1}}}}})}}})}});

    commands()->btnEnviaCargaClick(1);
    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty()) << log.texts(LogColor::Red).join(u'\n').toStdString();
    EXPECT_FALSE(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_fro.equipamento")).isEmpty());

    log.lines.clear();
    commands()->btnProcessaRetornoClick();
    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty()) << log.texts(LogColor::Red).join(u'\n').toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("select r.id_integracao_ravex || ':' || p.sequencial_pedido from orvex_ven.romaneio r"
                                       " join orvex_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio")),
              "R7:101");
    // Handed out once: the next run finds nothing.
    log.lines.clear();
    commands()->btnProcessaRetornoClick();
    QStringList shown;
    for (const LogLine &line : log.lines)
        shown << line.text;
    EXPECT_TRUE(log.lines.contains(LogLine{"Nenhuma Roteirização Disponível...", LogColor::Highlight}))
        << shown.join(u'\n').toStdString();
}

} // namespace
