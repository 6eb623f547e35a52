/*
 * Checks the builders that turn one row of an order-list query into export records. Generic and
 * Roadnet records use fixed-width text fields; the Visilog (Rastreador) records use typed fields,
 * trimmed text and a re-send rule for the address number. formatoPesoVolume is checked separately.
 * The fixture pins the regional separators for the test and restores the system ones afterwards,
 * and row() builds a one-row query from literal values.
 */
#include "routing/ExportFixture.h"

#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"
#include "routing/ExportRecords.h"

namespace rot::test {
namespace {

// A row with the columns of the order lists, as the export run reads them. The
// 16-character client code is text here: a number that long is turned into
// text with an exponent by the ordinary conversion.
class ExportRecordsTest : public ExportTest {
protected:
    // Decimal ',' and group '.' make the weight text fixed as "000000012,500000".
    ExportRecordsTest() { RegionalSettings::replace({QLatin1Char(','), QLatin1Char('.')}); }
    ~ExportRecordsTest() override { RegionalSettings::replace(RegionalSettings::fromSystemLocale()); }

    // The default number is 21 characters, longer than the 15 a re-send keeps.
    db::Query &row(const QString &numero = QStringLiteral("'120-A BLOCO 2 APTO 31'"))
    {
        // Each call replaces the previous query, so a reference returned by an earlier row() stops
        // being valid; the tests use each one at once.
        m_rows = std::make_unique<db::Query>(db.database(), QStringLiteral(
            "select '1234567890123456'::varchar as codigo_cliente, 4567::numeric as sequencial_pedido,"
            " 'S' as pedido_inativo, 12.5::numeric as total_peso, 3::numeric as total_qtde, 99.9::numeric as valor_total,"
            " 20::numeric as tempo_servico, timestamp '2024-03-12' as data_entrega, 'L' as situacao,"
            " repeat('R', 70) as razao_social, repeat('F', 70) as nome_fantazia, 'RUA XV, 120' as endereco,"
            " %1::varchar as numero, repeat('B', 40) as bairro, repeat('C', 40) as cidade, 'SP' as uf,"
            " 'SAO PAULO' as estado, '14010100' as cep, '1633224455' as telefone, null::varchar as fax,"
            " 3::numeric as sequencial_regiao_venda, repeat('N', 40) as nome").arg(numero));
        m_rows->open();
        return *m_rows;
    }

    std::unique_ptr<db::Query> m_rows;
};

TEST_F(ExportRecordsTest, GenericRecordsAreFilledToTheirWidths)
{
    // Fixed widths: the 16-digit code keeps its first 15, the order number is right-aligned in 15,
    // and 12.5 becomes 16 characters with six decimals. Integration status "E" is not read from
    // the row.
    const TPedidoRoteirizador p = pedidoRoteirizador(row(), 0);
    EXPECT_EQ(p.idCliente, QStringLiteral("123456789012345")); // 16 digits keep their first 15
    EXPECT_EQ(p.numeroPedido, QStringLiteral("           4567"));
    EXPECT_EQ(p.pedidoInativo, QStringLiteral("S"));
    EXPECT_EQ(p.peso, QStringLiteral("000000012,500000"));
    EXPECT_EQ(p.volume, QStringLiteral("000000003,000000"));
    EXPECT_EQ(p.situacaoPedido, QStringLiteral("L"));
    EXPECT_EQ(p.situacaoIntegracao, QStringLiteral("E"));

    // Text is cut or padded to its width: 70 R's become 60, the address is padded to 50, the city
    // is cut to 30 and the state padded to 20. The zip code is right-aligned in 10, and a null fax
    // gives 20 blanks.
    const TClienteRoteirizador c = clienteRoteirizador(row(), 0);
    EXPECT_EQ(c.nome, QString(60, u'R'));
    EXPECT_EQ(c.endereco, QStringLiteral("RUA XV, 120").leftJustified(50));
    EXPECT_EQ(c.cidade, QString(30, u'C'));
    EXPECT_EQ(c.estado, QStringLiteral("SAO PAULO").leftJustified(20));
    EXPECT_EQ(c.cep, QStringLiteral("  14010100"));
    EXPECT_EQ(c.telefone, QStringLiteral("1633224455").rightJustified(20));
    EXPECT_EQ(c.fax, QString(20, u' '));

    const TPedidoRoadnet r = pedidoRoadnet(row(), 0);
    EXPECT_EQ(r.numeroPedido, QStringLiteral("           4567"));
    EXPECT_EQ(r.situacaoIntegracao, QStringLiteral("E"));
}

TEST_F(ExportRecordsTest, VisilogRecordsAndTheReSendNumber)
{
    // A re-send keeps the first 15 characters of the number ("120-A BLOCO 2 A"), while pending
    // orders keep all 21. The client code stays whole at 16 digits here.
    for (const OrderSource source : {OrderSource::Pendentes, OrderSource::Reenvio}) {
        const QString numero = source == OrderSource::Reenvio ? QStringLiteral("120-A BLOCO 2 A")
                                                              : QStringLiteral("120-A BLOCO 2 APTO 31");
        const TPedidoRastreador p = pedidoRastreador(row(), 0, source);
        EXPECT_EQ(p.Documento, QStringLiteral("4567"));
        EXPECT_EQ(p.CNPJCliente, QStringLiteral("1234567890123456"));
        // The order's name comes from nome_fantazia and the client's from razao_social, both cut
        // to 50.
        EXPECT_EQ(p.Nome, QString(50, u'F'));
        EXPECT_EQ(p.DTPrevistaOperacao, QDate(2024, 3, 12));
        EXPECT_EQ(p.Peso, 12.5);
        EXPECT_EQ(p.Valor, 99.9);
        EXPECT_EQ(p.TempoServico, 20);
        EXPECT_EQ(p.Numero, numero);
        EXPECT_EQ(p.Bairro, QString(30, u'B'));
        EXPECT_EQ(p.EstadoUF, QStringLiteral("SP"));

        const TClienteRastreador c = clienteRastreador(row(), 0, source, QStringLiteral("I"));
        EXPECT_EQ(c.IDEntrada, QStringLiteral("I"));
        EXPECT_EQ(c.CNPJ, QStringLiteral("1234567890123456"));
        EXPECT_EQ(c.Nome, QString(50, u'R'));
        EXPECT_EQ(c.Numero, numero);
        // The region code is sequencial_regiao_venda as text and its description is cut to 30.
        EXPECT_EQ(c.CodRegiao, QStringLiteral("3"));
        EXPECT_EQ(c.DescRegiao, QString(30, u'N'));
        EXPECT_EQ(c.situacaoIntegracao, QStringLiteral("E"));
    }
    // A row without a NUMERO column reads it empty; no delivery date leaves the date unset.
    db::Query sent(db.database(), QStringLiteral("select 1 as sequencial_pedido, null::timestamp as data_entrega"));
    sent.open();
    const TPedidoRastreador p = pedidoRastreador(sent, 0, OrderSource::Reenvio);
    EXPECT_TRUE(p.Numero.isEmpty());
    EXPECT_FALSE(p.DTPrevistaOperacao.isValid());
}

TEST_F(ExportRecordsTest, WeightFormatUsesTheWorkstationSeparator)
{
    const struct {
        double value;
        QChar separator;
        const char *text;
    } cases[] = {
        {12.5, u',', "000000012,500000"}, {12.5, u'.', "000000012.500000"}, {0, u',', "000000000,000000"},
        {1234567890.25, u',', "1234567890,250000"}, {-3.5, u',', "-000000003,500000"},
        {0.0000004, u',', "000000000,000000"},
    };
    // Nine digits before the separator and six after, using the workstation's decimal mark. Longer
    // values such as 1234567890.25 are not cut, the minus goes before the zeros, and 0.0000004
    // rounds to zero.
    for (const auto &c : cases) {
        RegionalSettings::replace({c.separator, QLatin1Char(' ')});
        EXPECT_EQ(formatoPesoVolume(c.value), QLatin1String(c.text)) << c.value;
    }
}

} // namespace
} // namespace rot::test
