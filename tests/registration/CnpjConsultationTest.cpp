/*
 * Tests CnpjConsultation against the sandbox's NF-e middleware. It checks the GET request built
 * from orvex_nfe.parametros and the reading of retConsCad answers into TXMLCadastro and a result
 * code. It also checks the cache in orvex.cache_cadastro, which lasts one day per CNPJ and state,
 * and how refused, failing, malformed or late answers become kNaoConsultado with a reason.
 * answer() and block() compose register answers whose text uses HTML entities, so decoding can be
 * checked. scriptAnswer queues one answer for the next middleware request, and labels collects
 * every progress text the consultation reports. The last test covers the CadastroAnswer helpers
 * and EdocAccess::baseAddress.
 */
#include "registration/RegistrationFixture.h"

#include "registration/CadastroAnswer.h"
#include "registration/CnpjConsultation.h"
#include "registration/EdocClient.h"

#include <QElapsedTimer>
#include <QUrlQuery>

using namespace rot;
using namespace rot::registration;

namespace {

// The consulted CNPJ; its digits match the CNPJ element inside block().
const QString kCnpj = QStringLiteral("12.345.678/0001-95");

// Wraps a status and any infCad blocks into a retConsCad answer whose xMotivo contains an entity.
QString answer(const QString &cStat, const QString &blocks)
{
    return QStringLiteral("<retConsCad><infCons><cStat>%1</cStat><xMotivo>Consulta &amp; retorno</xMotivo><UF>SP</UF>"
                          "<CNPJ>00000000000000</CNPJ>%2</infCons></retConsCad>")
        .arg(cStat, blocks);
}

// One registration block with the given IE and cSit; the default address mixes numeric and named
// entities, which must decode to RUA SÃO BENTO and RIBEIRÃO PRETO.
QString block(const QString &ie, const QString &cSit, const QString &ender = QStringLiteral(
                  "<ender><xLgr>RUA S&#195;O BENTO</xLgr><nro>12</nro><xBairro>CENTRO</xBairro>"
                  "<cMun>3543402</cMun><xMun>RIBEIR&Atilde;O PRETO</xMun><CEP>14010100</CEP></ender>"))
{
    return QStringLiteral("<infCad><IE>%1</IE><CNPJ>12345678000195</CNPJ><UF>SP</UF><cSit>%2</cSit>"
                          "<xNome>MERCADO &amp; CIA</xNome><xFant>BOM PRE&Ccedil;O</xFant>%3</infCad>")
        .arg(ie, cSit, ender);
}

class CnpjConsultationTest : public test::RegistrationFixture {
protected:
    void scriptAnswer(const QString &body, int delayMs = 0)
    {
        // Queues the body as the next middleware answer; a non-zero delay_ms holds the answer
        // back, as the time-out test needs.
        sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"status", 200}, {"body", body.toStdString()}, {"delay_ms", delayMs}});
    }
    int consulta(const QString &cnpj = kCnpj, const QString &uf = QStringLiteral("SP"))
    {
        // Consults in SP unless told otherwise.
        return consultation.ConsultaCNPJ(cnpj, uf, 1);
    }

    QStringList labels;
    // Every label the consultation reports is appended, so the tests can read the first and last
    // ones.
    CnpjConsultation consultation{db.database(), http, [this](const QString &text) { labels << text; }};
};

// No answer is scripted here, so the sandbox answers with its own registration for the CNPJ.
TEST_F(CnpjConsultationTest, AsksTheMiddlewareAsWrittenAndReadsTheSingleRegistration)
{
    EXPECT_EQ(consulta(), kHabilitado);

    const auto requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1u);
    const test::RecordedRequest &sent = requests.front();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/ManagerAPIWeb/nfe/conscad");
    // The query items are compared in order and fully decoded, so the slashes and dots of both
    // CNPJs must arrive intact.
    const QUrlQuery query(QUrl(sent.target).query());
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
              (QList<QPair<QString, QString>>{{"grupo", "GRUPO1"}, {"cnpj", "11.222.333/0001-81"},
                                              {"CNPJConsCad", kCnpj}, {"UF", "SP"}}));
    EXPECT_EQ(sent.header("encode"), "true");
    EXPECT_EQ(sent.header("cnpj"), "11.222.333/0001-81");
    EXPECT_EQ(sent.header("grupo"), "GRUPO1");
    // Basic authentication is user:password; the colon inside the password is sent unchanged.
    EXPECT_EQ(sent.header("Authorization"), "Basic " + QByteArray("edoc:s3nh@:1").toBase64());

    const TXMLCadastro &c = consultation.XMLCadastro();
    EXPECT_EQ(c.SituacaoRetorno, "111");
    EXPECT_EQ(c.SituacaoCadastro, "1");
    EXPECT_EQ(c.Nome, "CLIENTE DEMO 12345678");
    EXPECT_EQ(c.Cidade, QStringLiteral("SÃO PAULO"));
    // Unlike Cidade, the tax regime keeps its numeric entities as received.
    EXPECT_EQ(c.RegimeApuracao, QStringLiteral("NORMAL - REGIME PERI&#211;DICO DE APURA&#199;&#195;O")); // not decoded
    EXPECT_EQ(c.CEP, "01310-100");
    EXPECT_EQ(c.IE, "123456780001");
    EXPECT_TRUE(c.XML.startsWith("<?xml"));
    EXPECT_EQ(labels.first(), QStringLiteral("Incializando variáveis de ambiente"));
    EXPECT_EQ(labels.last(), "Retorno: 111 - Consulta cadastro com uma ocorrencia");
    // The answer is cached once, under the CNPJ as given (with punctuation) and the state.
    EXPECT_EQ(db.scalar("select count(*) from orvex.cache_cadastro where cnpj = '12.345.678/0001-95' and uf = 'SP'"), "1");
}

TEST_F(CnpjConsultationTest, TheCacheAnswersWithinOneDayOnly)
{
    // The database clock is fixed at the 15th, 10:00. Cleanup goes by calendar day: the row at
    // 12th 23:59:59 is removed, while the one at 13th 00:00:01 stays, although both are more than
    // 48 hours old.
    db.exec("call orvex.fixa_sysdate('2024-03-15 10:00:00');"
            "insert into orvex.cache_cadastro (cnpj, uf, xml, data) values"
            " ('99', 'SP', '<cStat>111</cStat>', '2024-03-12 23:59:59'),"  // two days ago and before: cleaned up
            " ('98', 'SP', '<cStat>111</cStat>', '2024-03-13 00:00:01')");
    // Nothing is cached yet for kCnpj in SP, so this consults and makes the first request.
    EXPECT_EQ(consulta(), kHabilitado);
    EXPECT_EQ(consultations(), 1u);
    EXPECT_EQ(db.scalar("select string_agg(cnpj, ',') from orvex.cache_cadastro where cnpj in ('98', '99')"), "98");

    db.exec("call orvex.fixa_sysdate('2024-03-16 10:00:00')"); // exactly one day later: still cached
    // This answer would turn the result into kNaoHabilitado, so an unchanged result proves no
    // request was made.
    scriptAnswer(answer("111", block("1", "0")));            // would say blocked if asked
    EXPECT_EQ(consulta(), kHabilitado);
    EXPECT_EQ(consultations(), 1u);
    // MG is a separate cache key, so this request takes the scripted blocked answer.
    EXPECT_EQ(consulta(kCnpj, QStringLiteral("MG")), kNaoHabilitado) << "another state is another entry";
    EXPECT_EQ(consultations(), 2u);

    // One second past 24 hours, the SP entry has expired.
    db.exec("call orvex.fixa_sysdate('2024-03-16 10:00:01')");
    scriptAnswer(answer("111", block("1", "0")));
    EXPECT_EQ(consulta(), kNaoHabilitado);
    EXPECT_EQ(consultations(), 3u);
    // The SP entry was replaced, not added: its time is now 10:00:01, beside the MG entry written
    // at 10:00:00.
    EXPECT_EQ(db.scalar("select string_agg(cnpj || uf || to_char(data, 'DD HH24:MI:SS'), ',' order by cnpj, uf)"
                        " from orvex.cache_cadastro"),
              "12.345.678/0001-95MG16 10:00:00,12.345.678/0001-95SP16 10:00:01");
}

TEST_F(CnpjConsultationTest, OnlyShortAnswersWithAStatusAreCached)
{
    // 4000 spaces of padding make an otherwise valid answer too long to be cached.
    const QString longAnswer = answer("111", block("1", "1")) + QString(4000, QLatin1Char(' '));
    const QString cases[] = {longAnswer, QStringLiteral("<retConsCad>sem status</retConsCad>")};
    for (const QString &body : cases) {
        scriptAnswer(body);
        // The result is not checked; only whether anything was cached.
        consulta();
        EXPECT_EQ(db.scalar("select count(*) from orvex.cache_cadastro"), "0") << body.left(40).toStdString();
    }
}

TEST_F(CnpjConsultationTest, ResultCodesOfTheAnswers)
{
    // Client 1's registration, 222.333.444, is what the blocks of a 112 answer are matched against
    // by digits.
    db.exec("update orvex_fin.cliente set inscricao_estadual = '222.333.444' where codigo_cliente = 1");
    const struct {
        const char *name;
        QString body;
        int result;
        // Names the block whose xNome the result must carry; an empty string means no block was
        // read.
        const char *nome; // the block the result came from
    } cases[] = {
        {"111 enabled", answer("111", block("1", "1")), kHabilitado, "MERCADO & CIA"},
        {"111 not enabled", answer("111", block("1", "0")), kNaoHabilitado, "MERCADO & CIA"},
        {"112 decided by the client's registration",
         answer("112", block("111", "0").replace("CIA", "A") + block("222333444", "0").replace("CIA", "B")
                           + block("333", "1").replace("CIA", "C")),
         kNaoHabilitado, "MERCADO & B"},
        {"112 stops at the first enabled block",
         answer("112", block("111", "0").replace("CIA", "A") + block("555", "1").replace("CIA", "B")
                           + block("222333444", "0").replace("CIA", "C")),
         kHabilitado, "MERCADO & B"},
        {"112 without a matching block: the last one stands",
         answer("112", block("111", "0").replace("CIA", "A") + block("666", "0").replace("CIA", "B")),
         kNaoHabilitado, "MERCADO & B"},
        {"112 without blocks", answer("112", {}), kHabilitado, ""},
        {"not registered", answer("259", {}), kNaoEncontrado, ""},
        {"no status: no register answer", QStringLiteral("<html>manutencao</html>"), kNaoConsultado, ""},
    };
    for (const auto &c : cases) {
        // Clearing the cache makes every case reach the sandbox.
        db.exec("delete from orvex.cache_cadastro");
        scriptAnswer(c.body);
        EXPECT_EQ(consulta(), c.result) << c.name;
        // The expected names are decoded, so "&amp;" must arrive as "&".
        EXPECT_EQ(consultation.XMLCadastro().Nome, QString::fromUtf8(c.nome)) << c.name;
    }
    // The block of a 112 answer brings its own address; the CEP is formatted.
    db.exec("delete from orvex.cache_cadastro");
    // The matching block brings its own address; CEP 14010100 comes out as 14010-100.
    scriptAnswer(answer("112", block("222333444", "1")));
    consulta();
    EXPECT_EQ(consultation.XMLCadastro().CEP, "14010-100");
    EXPECT_EQ(consultation.XMLCadastro().Endereco, QStringLiteral("RUA SÃO BENTO"));
    EXPECT_EQ(consultation.XMLCadastro().Cidade, QStringLiteral("RIBEIRÃO PRETO"));
    EXPECT_EQ(consultation.XMLCadastro().Fantasia, QStringLiteral("BOM PREÇO"));
}

TEST_F(CnpjConsultationTest, ACityGivenOnlyByItsCodeComesFromTheCityTable)
{
    // Both cities share IBGE code 3543402; only the SP one matches the answer's state, so a lookup
    // by code alone would be ambiguous.
    db.exec("insert into orvex_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) values"
            " (1, 1, 'RIBEIRAO PRETO', 'SP', 3543402), (2, 2, 'OUTRA UF', 'MG', 3543402)");
    const QString ender = QStringLiteral("<ender><xLgr>RUA A</xLgr><xCpl>SALA 2</xCpl><nro>1</nro><xBairro>B</xBairro>"
                                         "<cMun>3543402</cMun>%1<CEP>14010-100</CEP></ender>");
    // A missing xMun and an xMun of "-" must both fall back to the table.
    const QString cases[] = {ender.arg(QString()), ender.arg(QStringLiteral("<xMun>-</xMun>"))};
    for (const QString &e : cases) {
        db.exec("delete from orvex.cache_cadastro");
        scriptAnswer(answer("111", block("1", "1", e)));
        EXPECT_EQ(consulta(), kHabilitado);
        EXPECT_EQ(consultation.XMLCadastro().Cidade, "RIBEIRAO PRETO") << e.toStdString();
        // The complement is joined to the street with ", ".
        EXPECT_EQ(consultation.XMLCadastro().Endereco, "RUA A, SALA 2");
        // A CEP that already has its hyphen is kept as it is.
        EXPECT_EQ(consultation.XMLCadastro().CEP, "14010-100");
    }
}

TEST_F(CnpjConsultationTest, AConsultationThatCouldNotBeMadeIsNotConsulted)
{
    // A middleware exception line is pipe-separated; the reason keeps only the message, without
    // the semicolon.
    scriptAnswer(QStringLiteral("EXCEPTION|EspdManNFeException|Certificado; vencido|espdmannfeexception"));
    EXPECT_EQ(consulta(), kNaoConsultado);
    EXPECT_EQ(consultation.XMLCadastro().MotivoRetorno, "Certificado vencido");
    EXPECT_EQ(consultation.XMLCadastro().SituacaoRetorno, "");
    EXPECT_EQ(db.scalar("select count(*) from orvex.cache_cadastro"), "0");

    // A dropped connection still leaves some reason text.
    sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"drop", true}});
    EXPECT_EQ(consulta(), kNaoConsultado);
    EXPECT_FALSE(consultation.XMLCadastro().MotivoRetorno.isEmpty());

    // A refused connection: nothing listens on the port any more.
    db.exec(QStringLiteral("update orvex_nfe.parametros set edoc_host = 'http://127.0.0.1', edoc_porta = '1'"));
    EXPECT_EQ(consulta(), kNaoConsultado);
    EXPECT_EQ(labels.last().left(10), "Retorno:  ");

    // Without parameters for the company no request is made, and the reason says so.
    db.exec("delete from orvex_nfe.parametros");
    EXPECT_EQ(consulta(), kNaoConsultado);
    EXPECT_EQ(consultation.XMLCadastro().MotivoRetorno, QStringLiteral("Parametros NFE não configurado para a empresa"));
}

TEST_F(CnpjConsultationTest, AnAnswerThatIsNot2xxWithTheRegisterXmlIsNotConsulted)
{
    const struct {
        int status;
        const char *contentType;
        std::string body;
        QString reason;
    } cases[] = {
        {401, "text/plain", "Unauthorized", QStringLiteral("HTTP 401 Unauthorized")},
        {500, "text/html", "<html><body><h1>Internal Server Error</h1></body></html>",
         QStringLiteral("HTTP 500 Internal Server Error")},
        // Even with a register answer in it, an error status is no answer.
        {503, "application/xml", answer("111", block("1", "1")).toStdString(), QStringLiteral("HTTP 503 Service Unavailable")},
        {200, "text/plain", "Servico em manutencao", QStringLiteral("Resposta inválida do serviço: Servico em manutencao")},
        {200, "text/plain", std::string(3000, 'x'),
         QStringLiteral("Resposta inválida do serviço: ") + QString(2000, u'x') + QStringLiteral("... (3000 bytes)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // Each case scripts the status, content type and body of the next middleware answer.
        sandbox.scriptNext({{"path", "/ManagerAPIWeb/"}, {"status", c.status}, {"content_type", c.contentType}, {"body", c.body}});
        EXPECT_EQ(consulta(), kNaoConsultado);
        EXPECT_EQ(consultation.XMLCadastro().MotivoRetorno, c.reason);
        EXPECT_EQ(consultation.XMLCadastro().SituacaoRetorno, "");
        // The label format is "Retorno: <status> - <reason>", with the status empty here.
        EXPECT_EQ(labels.last(), QStringLiteral("Retorno:  - ") + c.reason);
        EXPECT_EQ(db.scalar("select count(*) from orvex.cache_cadastro"), "0");
    }
}

// The answer comes long after the time-out, so that no stall of a busy machine lets it in
// first; the words name the 12 s waited. (The sandbox, killed after the test, costs no wait.)
TEST_F(CnpjConsultationTest, AnAnswerLaterThanTwelveSecondsIsATimeOut)
{
    // The answer would come after 120000 ms, ten times the time-out.
    scriptAnswer(answer("111", block("1", "1")), 120000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(consulta(), kNaoConsultado);
    // A precise timer never fires early; late is the machine's business, not the time-out's.
    EXPECT_GE(clock.elapsed(), 11900);
    const QString reason = consultation.XMLCadastro().MotivoRetorno;
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Tempo esgotado aguardando a resposta de "))) << reason.toStdString();
    // The reason ends with the wait in milliseconds.
    EXPECT_TRUE(reason.endsWith(QStringLiteral(" (12000 ms)."))) << reason.toStdString();
    EXPECT_EQ(labels.last(), QStringLiteral("Retorno:  - ") + reason);
    EXPECT_EQ(db.scalar("select count(*) from orvex.cache_cadastro"), "0");
}

TEST(CadastroAnswer, TagsEntitiesAndBaseAddress)
{
    // GetValueTag takes the first occurrence, and returns empty when the closing tag is missing,
    // the opening tag is missing, or the close comes before the open.
    EXPECT_EQ(GetValueTag("a", "<x><a>1</a><a>2</a></x>"), "1");
    EXPECT_EQ(GetValueTag("a", "<x><a>1</x>"), "");
    EXPECT_EQ(GetValueTag("a", "<x>1</a></x>"), "");
    EXPECT_EQ(GetValueTag("a", "</a><a>1"), "");
    // Decimal, hexadecimal and named entities are decoded in one pass, so "&amp;amp;" becomes
    // "&amp;"; unknown names, "&#0;" and a lone "&" stay as written.
    EXPECT_EQ(decodeHtmlEntities("S&#195;O &amp;amp; &Ccedil;&#xE7; &bogus; &#0; &"), QStringLiteral("SÃO &amp; Çç &bogus; &#0; &"));
    EXPECT_EQ(middlewareExceptionText("Exception: A|B;C"), ": ABC");
    EXPECT_EQ(formatCep("14010100"), "14010-100");

    const struct {
        const char *host, *port, *base;
    } bases[] = {{" edoc.local ", "8080", "http://edoc.local:8080"},
                 {"https://edoc.local", "443", "https://edoc.local:443"},
                 {"http://10.0.0.1", "80", "http://10.0.0.1:80"}};
    for (const auto &b : bases) {
        EdocAccess access;
        access.host = b.host;
        access.porta = b.port;
        EXPECT_EQ(access.baseAddress(), b.base);
    }
}

} // namespace
