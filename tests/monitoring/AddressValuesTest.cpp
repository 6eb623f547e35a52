// A platform call whose address would be filled with nothing is never made: it
// fails before the call, with its red line naming what is missing, the call's
// failure row and the command stopped.
#include "monitoring/TripFixture.h"

#include <QCoreApplication>
#include <QTranslator>

namespace rot::test {
namespace {

struct MissingValue {
    const char *name;
    const char *provider;
    const char *setUp;     // SQL that leaves the value out
    const char *neverCalled; // no request's target starts so
    const char *redLine;
    const char *logRow;    // the last log row begins so
};

const MissingValue kMissing[] = {
    {"RavexDeliveryWithoutTheClientsPlatformId", "X", "update orvex_fin.cliente set id_integracao_ravex = null",
     "GET /ravex/api/viagem-faturada/1002/entrega",
     "Atenção! Falha em LOCALIZARENTREGA - id_integracao_ravex_pedido não informado, a chamada não foi feita, verifique no "
     "console de integração",
     "LOCALIZARENTREGA|Localiza Entrega Pendente INCLUSÃO|"},
    {"TrafegusLoadWithoutAPlate", "T", "update orvex_ven.romaneio set placa_veiculo = null",
     "GET /trafegus/veiculo",
     "Atenção! Falha em BUSCARVEICULO - placa não informado, a chamada não foi feita, verifique no console de integração",
     "BUSCARVEICULO|"},
};

class AddressValues : public TripFixture, public testing::WithParamInterface<MissingValue> {};

TEST_P(AddressValues, AnEmptyValueStopsTheCommandBeforeTheCall)
{
    const MissingValue &c = GetParam();
    provider(c.provider);
    db.exec(QString::fromUtf8(c.setUp));

    EXPECT_FALSE(commands()->envia(kLoad));

    for (const QString &call : calls(false))
        EXPECT_FALSE(call.startsWith(QLatin1String(c.neverCalled))) << call.toStdString();
    EXPECT_TRUE(redLines().endsWith(QString::fromUtf8(c.redLine))) << redLines().toStdString();
    const QStringList rows = logRows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.last().startsWith(QString::fromUtf8(c.logRow))) << rows.last().toStdString();
    EXPECT_TRUE(rows.last().endsWith(QStringLiteral("|1|900"))) << rows.last().toStdString();
}

class MonitoringLanguage : public TripFixture {};

// The platform's log lines follow the user's language as the screens do.
TEST_F(MonitoringLanguage, TheLogSpeaksTheUsersLanguage)
{
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral(ROT_BINARY_DIR "/src/roteirizacao_es.qm")));
    QCoreApplication::installTranslator(&spanish);
    provider("X");
    db.exec(QStringLiteral("update orvex_fin.cliente set id_integracao_ravex = null"));
    commands()->envia(kLoad);
    QCoreApplication::removeTranslator(&spanish);

    EXPECT_TRUE(redLines().endsWith(QStringLiteral(
        "¡Atención! Falla en LOCALIZARENTREGA - id_integracao_ravex_pedido no informado, la llamada no fue hecha, "
        "verifique en la consola de integración")))
        << redLines().toStdString();
    EXPECT_FALSE(allLines().contains(QStringLiteral("Localizando Viagem Faturada"))) << allLines().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Calls, AddressValues, testing::ValuesIn(kMissing),
                         [](const testing::TestParamInfo<MissingValue> &info) { return std::string(info.param.name); });

} // namespace
} // namespace rot::test
