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
    db.exec(QStringLiteral("update orvex_mat.integracao_api set token = null"));
    insertTrucks(db);
    rows.pedido(101);
    setPointer(QStringLiteral("obterRotas"), kNow.addDays(-1));
    serveRavex(sandbox, kPassword, routeR7WithOrder101());

    commands()->btnEnviaCargaClick(1);
    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty()) << log.texts(LogColor::Red).join(u'\n').toStdString();
    EXPECT_FALSE(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_fro.equipamento where codigo_equipamento = 1")).isEmpty());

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
