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

    commands()->enviaCarga(1);
    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty()) << log.texts(LogColor::Red).join(u'\n').toStdString();
    EXPECT_FALSE(db.scalar(QStringLiteral("select id_integracao_ravex from orvex_fro.equipamento where codigo_equipamento = 1")).isEmpty());

    log.lines.clear();
    commands()->processaRetorno();
    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty()) << log.texts(LogColor::Red).join(u'\n').toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("select r.id_integracao_ravex || ':' || p.sequencial_pedido from orvex_ven.romaneio r"
                                       " join orvex_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio")),
              "R7:101");
    // Handed out once: the next run finds nothing.
    log.lines.clear();
    commands()->processaRetorno();
    QStringList shown;
    for (const LogLine &line : log.lines)
        shown << line.text;
    EXPECT_TRUE(log.lines.contains(LogLine{"Nenhuma Roteirização Disponível...", LogColor::Highlight}))
        << shown.join(u'\n').toStdString();
}

// An owner's formatted CNPJ goes in one path segment, its '/' encoded; the
// sandbox platform reads that segment as the client wrote it and answers in its
// JSON, found or not.
TEST_F(RavexSandboxTest, AFormattedCnpjIsOneSegmentTheSandboxPlatformMatches)
{
    db.exec(QStringLiteral("update orvex_mat.integracao_api set token = null"));
    insertTrucks(db);
    db.exec(QStringLiteral("update orvex_fro.proprietario set cnpj_cpf = '00.046.000/0001-22' where codigo_proprietario = 1;"
                           "insert into orvex_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf)"
                           " values (2, 'OUTRO', '11.222.333/0001-81');"
                           "update orvex_fro.equipamento set codigo_proprietario = 2 where codigo_equipamento = 2"));
    sandbox.configure("ravex", {{"user", "integ@boamesa"}, {"password", kPassword.toStdString()},
                                {"carriers", {{"00.046.000/0001-22", "T-46"}}}});

    EXPECT_TRUE(commands()->enviaCarga(1));
    EXPECT_TRUE(commands()->enviaCarga(2));

    EXPECT_TRUE(log.texts(LogColor::Red).isEmpty()) << log.texts(LogColor::Red).join(u'\n').toStdString();
    QStringList lookUps;
    for (const RecordedRequest &r : sandbox.requests())
        if (r.path.startsWith(QLatin1String("/ravex/api/transportadora/")))
            lookUps << r.target;
    EXPECT_EQ(lookUps, (QStringList{"/ravex/api/transportadora/00.046.000%2F0001-22",
                                    "/ravex/api/transportadora/11.222.333%2F0001-81"}));
    // Found: the owner's id stored, the vehicle not sent. Not found: the vehicle sent.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(coalesce(id_integracao_ravex, '-'), ',' order by codigo_proprietario)"
                                       " from orvex_fro.proprietario")),
              "T-46,-");
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(case when id_integracao_ravex is null then '-' else 'sent' end, ','"
                                       " order by codigo_equipamento) from orvex_fro.equipamento")),
              "-,sent");
    EXPECT_TRUE(log.lines.contains(LogLine{"Transportadora não localizada", LogColor::Highlight}));
}

} // namespace
