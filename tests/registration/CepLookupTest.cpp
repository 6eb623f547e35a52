/*
 * Tests CepLookup against the sandbox's postal-code service: a found CEP fills TDadosCEP and
 * records its city and code in orvex_fin, a missing CEP returns -1, an unreachable or refusing
 * service returns 9 and writes nothing, the address search honours its limit, and the session
 * information names the account. The fixture first registers, as the only hash the sandbox
 * accepts, the MD5 of the database name joined to the company's CNPJ digits. It also seeds city 7,
 * so a lookup that reuses a known city can be told apart from one that adds a new city.
 */
#include "registration/RegistrationFixture.h"

#include "platform/net/Soap.h"
#include "registration/CepLookup.h"

#include <QCryptographicHash>
#include <QProcess>

using namespace rot;
using namespace rot::registration;

namespace {

class CepLookupTest : public test::RegistrationFixture {
protected:
    CepLookupTest()
    {
        // The hash is the hex MD5 of the database name followed by 11222333000181, which is the
        // fixture company's CNPJ 11.222.333/0001-81 without punctuation; a lookup from any other
        // company therefore fails, as the second test shows.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash((db.name() + QStringLiteral("11222333000181")).toUtf8(), QCryptographicHash::Md5).toHex());
        sandbox.configure("cep", {{"hashes", {hash.toStdString()}}});
        // City 7 carries IBGE code 3543402, so the lookup of 14010-100 below resolves to this
        // existing row instead of inserting a new city.
        db.exec("insert into orvex_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                " values (7, 7, 'RIBEIRÃO PRETO', 'SP', 3543402)");
    }

    // Members are built in declaration order after the base, so db, sandbox and http exist here,
    // and service must stay above lookup, which is built from it.
    CepService service{http, sandbox.url(CepService::kDefaultPath)};
    CepLookup lookup{db.database(), service};
};

// One test covers the first lookup of a code, the request it sends, and repeated lookups that must
// not duplicate rows.
TEST_F(CepLookupTest, AFoundCodeAddsItsUnknownCityAndCode)
{
    EXPECT_EQ(lookup.Consulta(QStringLiteral("01310-100")), 0);
    const TDadosCEP &d = lookup.Dados();
    EXPECT_EQ(d.CEP, "01310-100");
    EXPECT_EQ(d.Endereco, "AVENIDA PAULISTA");
    EXPECT_EQ(d.Municipio, QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(d.CodigoMunicipio, "3550308");
    // A city the table lacks is inserted with id 100000, and the query below shows its codigo is
    // the same number.
    EXPECT_EQ(d.IDCidade, 100000.0);
    // Excluding id 7 isolates the city the lookup added from the seeded one.
    EXPECT_EQ(db.scalar("select id_cidade || '|' || codigo || '|' || descricao || '|' || uf || '|' || codigo_municipio_ibge"
                        " from orvex_fin.cidade where id_cidade <> 7"),
              QStringLiteral("100000|100000|SÃO PAULO|SP|3550308"));
    EXPECT_EQ(db.scalar("select cep || '|' || logradouro || '|' || codigo_cidade || '|' || bairro from orvex_fin.cep"),
              "01310-100|AVENIDA PAULISTA|100000|BELA VISTA");

    // The RPC request as the service expects it.
    const auto requests = sandbox.requests();
    // A single lookup makes exactly one SOAP call.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("SOAPAction"), "\"urn:U_VXD-IVXDCep#ConsultaCep\"");
    const net::XmlElement envelope = net::readXml(requests[0].body);
    // The call element is the first child of the envelope's last child; its three parameters are
    // read by position, the second holding the CEP without its hyphen and the third the session
    // information.
    const net::XmlElement &call = envelope.children.back().children.front();
    EXPECT_EQ(call.name, "ConsultaCep");
    EXPECT_EQ(call.namespaceUri, "urn:U_VXD-IVXDCep");
    ASSERT_EQ(call.children.size(), 3u);
    EXPECT_EQ(call.children[1].text, "01310100");
    EXPECT_TRUE(call.children[2].text.startsWith("SR:")) << call.children[2].text.toStdString();
    // The session information must carry the database name between " DB:" and " U:".
    EXPECT_TRUE(call.children[2].text.contains(" DB:" + db.name() + " U:")) << call.children[2].text.toStdString();

    // A known city and code are not added again.
    EXPECT_EQ(lookup.Consulta(QStringLiteral("14010-100")), 0);
    // 14010-100 falls in the seeded city, so the id comes from the table and no city is added.
    EXPECT_EQ(lookup.Dados().IDCidade, 7.0);
    EXPECT_EQ(lookup.Consulta(QStringLiteral("01310-100")), 0);
    // After three lookups there are two cities, 7 and 100000, and each CEP is stored once with its
    // city's code.
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.cidade"), "2");
    EXPECT_EQ(db.scalar("select string_agg(cep || codigo_cidade, ',' order by cep) from orvex_fin.cep"),
              "01310-100100000,14010-1007");
}

TEST_F(CepLookupTest, NotFoundServiceDownAndAWrongAuthentication)
{
    EXPECT_EQ(lookup.Consulta(QStringLiteral("99999-999")), -1);

    sandbox.scriptNext({{"path", "/WS/"}, {"status", 503}, {"body", "down"}});
    // scriptNext overrides only the next request to /WS/: a 503 status and a dropped connection
    // both give 9.
    EXPECT_EQ(lookup.Consulta(QStringLiteral("01310-100")), 9);
    sandbox.scriptNext({{"path", "/WS/"}, {"drop", true}});
    EXPECT_EQ(lookup.Consulta(QStringLiteral("01310-100")), 9);

    // Changing the company's CNPJ changes the hash the lookup sends, which the sandbox no longer
    // accepts.
    db.exec("update orvex_fis.empresa set cgc = '00.000.000/0001-91'");
    EXPECT_EQ(lookup.Consulta(QStringLiteral("01310-100")), 9);
    // None of the three failures stored a code.
    EXPECT_EQ(db.scalar("select count(*) from orvex_fin.cep"), "0");
}

TEST_F(CepLookupTest, AddressSearchHonoursTheLimit)
{
    // Street and district are empty, and the city is given in lower case; the limit of 30 lets
    // both of the sandbox's São Paulo matches through.
    const auto all = lookup.pesquisaEndereco({}, {}, QStringLiteral("são paulo"), QStringLiteral("SP"), 30);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].endereco, QStringLiteral("PRAÇA DA SÉ"));
    // A limit of 1 caps the result, and the request sends it as an xsd:int element.
    EXPECT_EQ(lookup.pesquisaEndereco({}, {}, {}, QStringLiteral("SP"), 1).size(), 1u);
    const auto requests = sandbox.requests();
    EXPECT_EQ(requests.back().header("SOAPAction"), "\"urn:U_VXD-IVXDCep#ConsultaEndereco\"");
    EXPECT_TRUE(requests.back().body.contains("xsi:type=\"xsd:int\">1</limit>"));
}

// The user part of pInfo names the account also where the environment has no
// USER, as under cron; the system's own answer is "id -un" (on Windows, USERNAME as logged on).
TEST_F(CepLookupTest, TheSessionInformationNamesTheAccountWithoutAnEnvironment)
{
#ifdef Q_OS_WIN
    // Windows names the logged-on account in USERNAME.
    const QString account = qEnvironmentVariable("USERNAME");
#else
    QProcess id;
    // id -un prints the effective account's name from the system, independent of the environment.
    id.start(QStringLiteral("id"), {QStringLiteral("-un")});
    ASSERT_TRUE(id.waitForFinished(5000));
    const QString account = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
#endif
    ASSERT_FALSE(account.isEmpty());

    // The current values are saved so they can be restored at the end; isNull tells an unset
    // variable from an empty one.
    const QByteArray user = qgetenv("USER");
    const QByteArray userName = qgetenv("USERNAME");
    const struct {
        const char *user; // nullptr: not set
        QString shown;
    } cases[] = {{nullptr, account}, {"", account}, {"fulano", QStringLiteral("fulano")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user ? c.user : "(unset)");
        // USERNAME is cleared every time so it cannot stand in for USER in the unset and empty
        // cases.
        qunsetenv("USERNAME");
        if (c.user)
            qputenv("USER", c.user);
        else
            qunsetenv("USER");
        // Whether USER is unset or empty, the account from id appears between " U:" and " UC:"; a
        // non-empty USER is shown as given.
        EXPECT_TRUE(CepLookup::informacaoSessao(db.database()).contains(QStringLiteral(" U:") + c.shown + QStringLiteral(" UC:")))
            << CepLookup::informacaoSessao(db.database()).toStdString();
    }
    // Restoring both variables keeps later tests from seeing this test's environment.
    user.isNull() ? qunsetenv("USER") : qputenv("USER", user);
    userName.isNull() ? qunsetenv("USERNAME") : qputenv("USERNAME", userName);
}

} // namespace
