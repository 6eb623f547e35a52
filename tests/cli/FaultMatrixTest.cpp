// Every outside call the program makes, against every way a service can fail:
// each fault ends as that call's failure (its message, nothing written, exit 1),
// never as a success, a crash or a secret on the console.
#include "cli/ProgramRun.h"
#include "fixtures/FaultBodies.h"
#include "fixtures/SandboxServer.h"
#include "fixtures/TestDatabase.h"
#include "screen/OrderRows.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <functional>

namespace rot::test {
namespace {

// Eight ways a service can fail, and every ServiceCall goes through each of them. provoke turns a
// fault into one of three things: an answer scripted on the sandbox, the call's own refuse setup,
// or a move of the call to a port where nothing listens.
enum class Fault { Unauthorized, ServerErrorPage, ServiceRefusal, NotItsFormat, DeepNesting, HugeBody, TimeOut, ConnectionRefused };

// Gives the label that SCOPED_TRACE attaches to each cell, so a failed expectation names the fault
// it came from. The final return is only reached for a value outside the enum.
const char *faultName(Fault fault)
{
    switch (fault) {
    case Fault::Unauthorized: return "401";
    case Fault::ServerErrorPage: return "500 with an HTML page";
    case Fault::ServiceRefusal: return "the service's own refusal";
    case Fault::NotItsFormat: return "a body in no format";
    case Fault::DeepNesting: return "60,000 levels deep";
    case Fault::HugeBody: return "20 MB";
    case Fault::TimeOut: return "time-out";
    case Fault::ConnectionRefused: return "connection refused";
    }
    return "?";
}

// How a call's answers are written, so that a deep or a huge answer is one of its own kind.
enum class Format { Xml, Soap, SoapCarryingJson, Json };

// provoke sets the program's time-out to this value and delays the sandbox's answer by four times
// as much (1600), so the answer always arrives after the program has stopped waiting.
constexpr int kTimeoutMs = 400; // the installation's time-out in the time-out cells

// Wraps a result text in a SOAP envelope whose elements are the operation's name plus "Response"
// and "Result". For example, "getRotasPer" gives getRotasPerResponse around getRotasPerResult.
std::string soapResult(const std::string &operation, const std::string &result)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body><" + operation + "Response xmlns=\"http://tempuri.org/\"><" + operation + "Result>" + result + "</"
           + operation + "Result></" + operation + "Response></soap:Body></soap:Envelope>";
}

// Builds the deep body in the call's own format, so the program's depth limit for that format is
// hit instead of a format error. SoapCarryingJson puts the deep JSON after "T:" inside a
// getRotasPer result. Xml and Soap both get the deep XML.
std::string nestedBody(Format format)
{
    switch (format) {
    case Format::Json: return deepJson();
    case Format::SoapCarryingJson: return soapResult("getRotasPer", "T:" + deepJson());
    default: return deepXml();
    }
}

// Puts the filler inside a JSON string or an XML element. The body is then well formed, and its
// size is the only thing wrong with it.
std::string hugeBody(Format format)
{
    const std::string filler = hugeFiller();
    return format == Format::Json ? "{\"data\":\"" + filler + "\"}" : "<a>" + filler + "</a>";
}

// Declared here because the function members of ServiceCall take a FaultMatrixTest, and that class
// is defined after them.
class FaultMatrixTest;

// One outcome of the table: what the console shows (standard output and error together).
struct Cell {
    Fault fault;
    // Each text must appear somewhere in standard output and error taken together. The output may
    // hold more than these texts.
    QStringList shown;
};

// One outside call as the program makes it.
struct ServiceCall {
    const char *name;
    Format format;
    std::string path; // the service path its requests go to
    // The program's arguments for this call. Every cell runs them unchanged, with the environment
    // the fixture holds at that moment.
    QStringList command;
    std::function<void(FaultMatrixTest &)> prepare;           // the data the call works on
    std::function<void(FaultMatrixTest &)> serve;             // the service as it works
    std::function<void(FaultMatrixTest &)> refuse;            // the service refusing the call
    std::function<void(FaultMatrixTest &, int port)> moveTo;  // the call aimed at another port of 127.0.0.1
    QString state;                                            // SQL whose answer no failure may change
    // Run in order inside one test, on the same database and sandbox. Each cell first restores the
    // working service and port, so no cell depends on the one before it.
    std::vector<Cell> cells;
};

// Lets googletest print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const ServiceCall &call, std::ostream *out)
{
    *out << call.name;
}

class FaultMatrixTest : public testing::TestWithParam<ServiceCall>, protected WithApplication {
public:
    // Links the session user to company 1 and gives that company a CNPJ. cepHash is built from the
    // digits of this CNPJ.
    FaultMatrixTest()
    {
        db.exec(QStringLiteral("insert into orvex.usuario_empresa values (session_user, 1);"
                               "update orvex_fis.empresa set cgc = '11.222.333/0001-81' where codigo_empresa = 1"));
    }

    // Adds the ROTEIRIZACAO_ prefix, so "CEP_HOST" becomes ROTEIRIZACAO_CEP_HOST. This changes
    // only the environment given to the program runs, not the test process's own.
    void setSetting(const char *name, const QString &value)
    {
        environment.insert(QStringLiteral("ROTEIRIZACAO_") + QLatin1String(name), value);
    }

    // The secrets the calls carry; none may reach the console.
    QStringList secrets;
    TestDatabase db;
    OrderRows rows{db};
    SandboxServer sandbox;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

protected:
    // Builds the sandbox's next scripted answer for the call's path. ServiceRefusal and
    // ConnectionRefused return before scriptNext. In those cells the sandbox answers as refuse
    // configured it, or is not reached at all.
    void provoke(const ServiceCall &call, Fault fault)
    {
        nlohmann::json answer{{"path", call.path}};
        switch (fault) {
        case Fault::Unauthorized:
            answer.update({{"status", 401}, {"body", "Unauthorized"}});
            break;
        case Fault::ServerErrorPage:
            answer.update({{"status", 500}, {"content_type", "text/html"},
                           {"body", "<html><head><title>Error</title></head><body><h1>Internal Server Error</h1></body></html>"}});
            break;
        case Fault::ServiceRefusal:
            call.refuse(*this);
            return;
        case Fault::NotItsFormat:
            // A 200 answer that is neither XML nor JSON. The NfeConsultation cell expects this
            // exact text to be quoted back.
            answer.update({{"status", 200}, {"body", "F:Usuario invalido"}});
            break;
        case Fault::DeepNesting:
            answer.update({{"status", 200}, {"body", nestedBody(call.format)}});
            break;
        case Fault::HugeBody:
            answer.update({{"status", 200}, {"body", hugeBody(call.format)}, {"content_type", kUncompressedType}});
            break;
        case Fault::TimeOut:
            // Only the delay is scripted here. The time-out setting made here is removed at the
            // start of the next cell, so only this cell runs with it.
            answer.update({{"delay_ms", kTimeoutMs * 4}});
            setSetting("HTTP_TIMEOUT_MS", QString::number(kTimeoutMs));
            break;
        case Fault::ConnectionRefused:
            call.moveTo(*this, closedPort());
            return;
        }
        sandbox.scriptNext(answer);
    }

    // QTcpServer picks a free local port. The server closes it when it goes out of scope on
    // return, so a connection to that port is refused.
    static int closedPort()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        return server.serverPort(); // free again once the server goes
    }
};

// The order of steps in each cell matters. serve comes before provoke so that refuse can replace
// it. moveTo back to the sandbox port undoes an earlier ConnectionRefused cell.
TEST_P(FaultMatrixTest, EveryFaultIsThatCallsFailure)
{
    const ServiceCall &call = GetParam();
    call.prepare(*this);
    // Read once after prepare, then compared after every cell. No fault may change the call's
    // data.
    const QString before = db.scalar(call.state);
    for (const Cell &cell : call.cells) {
        SCOPED_TRACE(faultName(cell.fault));
        call.serve(*this);
        call.moveTo(*this, sandbox.port());
        environment.remove(QStringLiteral("ROTEIRIZACAO_HTTP_TIMEOUT_MS"));
        provoke(call, cell.fault);
        const ProgramOutcome o = runProgram(call.command, db.conninfo(), environment);
        const QString shown = o.out + o.err;
        // Every fault must end with exit code 1. A 0 would report the failure as a success.
        EXPECT_EQ(o.exitCode, 1) << shown.toStdString();
        for (const QString &text : cell.shown)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << "\nnot in:\n" << shown.left(5000).toStdString();
        EXPECT_EQ(db.scalar(call.state), before);
        // An answer is quoted, never echoed whole.
        for (const QString &line : shown.split(u'\n'))
            EXPECT_LT(line.size(), 2200) << line.left(200).toStdString();
        // Every secret that prepare collected is checked against the whole console output of every
        // cell.
        for (const QString &secret : std::as_const(secrets))
            EXPECT_FALSE(shown.contains(secret)) << secret.toStdString() << " shown in:\n" << shown.toStdString();
    }
}

// The password stored in the database by prepare and accepted by the sandbox in serve. prepare
// also adds it to the secrets.
const QString kEdocPassword = QStringLiteral("s3nh@:1");
const QString kVisilogPassword = QStringLiteral("segredo-1");

// The MD5 of the database name followed by the CNPJ digits, in hex. serve accepts only this hash
// and refuse accepts only "0000", so the refusal comes from a hash mismatch.
QString cepHash(FaultMatrixTest &t)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((t.db.name() + QStringLiteral("11222333000181")).toUtf8(), QCryptographicHash::Md5).toHex());
}

// One test instance per outside call. Each is named after its name field through the name
// generator in INSTANTIATE_TEST_SUITE_P.
const ServiceCall kCalls[] = {
    {"NfeConsultation",
     Format::Xml,
     "/ManagerAPIWeb/",
     {"cnpj", "--company", "1", "12.345.678/0001-95", "SP"},
     [](FaultMatrixTest &t) {
         // The port starts as '0'. moveTo writes the real port at the start of every cell.
         t.db.exec(QStringLiteral("insert into orvex_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo,"
                                  " edoc_usuario, edoc_senha) values (1, '127.0.0.1', '0', 'GRUPO1', 'edoc', '%1')")
                       .arg(kEdocPassword));
         // The password and the base64 of "edoc:password", which is the HTTP Basic credential
         // form. Neither the plain form nor the encoded form may reach the console.
         t.secrets << kEdocPassword << QString::fromLatin1(("edoc:" + kEdocPassword).toUtf8().toBase64());
     },
     [](FaultMatrixTest &t) {
         t.sandbox.configure("nfe", {{"accounts", {{{"grupo", "GRUPO1"}, {"user", "edoc"}, {"password", kEdocPassword.toStdString()}}}}});
     },
     [](FaultMatrixTest &t) {
         // Configures only an account of another group. The service's refusal therefore names
         // GRUPO1, and the ServiceRefusal cell expects that text.
         t.sandbox.configure("nfe", {{"accounts", {{{"grupo", "OUTRO"}, {"user", "edoc"}, {"password", "x"}}}}});
     },
     [](FaultMatrixTest &t, int port) {
         // The host and group stay the same; only the stored port changes, so the call goes to the
         // port it is given.
         t.db.exec(QStringLiteral("update orvex_nfe.parametros set edoc_porta = '%1'").arg(port));
     },
     QStringLiteral("select count(*) from orvex.cache_cadastro"),
     {{Fault::Unauthorized, {QStringLiteral("Resultado: 9\n"), QStringLiteral("HTTP 401 Unauthorized\n")}},
      {Fault::ServerErrorPage, {QStringLiteral("HTTP 500 Internal Server Error\n")}},
      {Fault::ServiceRefusal, {QStringLiteral("Grupo GRUPO1 nao encontrado\n")}},
      {Fault::NotItsFormat, {QStringLiteral("Resposta inválida do serviço: F:Usuario invalido\n")}},
      {Fault::DeepNesting, {QStringLiteral("Resposta inválida do serviço: <a><a><a>")}},
      {Fault::HugeBody, {QStringLiteral("passa de 16777216 bytes.")}},
      {Fault::TimeOut, {QStringLiteral("Tempo esgotado aguardando a resposta")}},
      {Fault::ConnectionRefused, {QStringLiteral("Resultado: 9\n"), QStringLiteral("Falha na comunicação com")}}}},

    {"PostalCodeLookup",
     Format::Soap,
     "/WS/",
     {"cep", "--company", "1", "01310-100"},
     [](FaultMatrixTest &t) { t.secrets << cepHash(t); },
     [](FaultMatrixTest &t) { t.sandbox.configure("cep", {{"hashes", {cepHash(t).toStdString()}}}); },
     [](FaultMatrixTest &t) { t.sandbox.configure("cep", {{"hashes", {"0000"}}}); },
     [](FaultMatrixTest &t, int port) { t.setSetting("CEP_HOST", QStringLiteral("http://127.0.0.1:%1").arg(port)); },
     QStringLiteral("select (select count(*) from orvex_fin.cidade) || '/' || (select count(*) from orvex_fin.cep)"),
     {{Fault::Unauthorized, {QStringLiteral("Resultado: 9\n"), QStringLiteral("respondeu 401 Unauthorized.\n")}},
      {Fault::ServerErrorPage, {QStringLiteral("respondeu 500 Internal Server Error.\n")}},
      {Fault::ServiceRefusal, {QStringLiteral("Acesso negado: autenticação inválida\n")}},
      {Fault::NotItsFormat, {QStringLiteral("Resposta inválida do serviço: ")}},
      {Fault::DeepNesting, {QStringLiteral("Resposta inválida do serviço: XML com mais de 256 níveis.\n")}},
      {Fault::HugeBody, {QStringLiteral("passa de 16777216 bytes.")}},
      {Fault::TimeOut, {QStringLiteral("Tempo esgotado aguardando a resposta")}},
      {Fault::ConnectionRefused, {QStringLiteral("Falha na comunicação com")}}}},

    {"VisilogGetRotasPer",
     Format::SoapCarryingJson,
     "/Visilog_Rotas_PR_G/",
     {"import", "--company", "1", "--from", "01/03/2024", "--to", "31/03/2024"},
     [](FaultMatrixTest &t) {
         // Order 101 is the order that the served route lists, together with the ABC-1234 vehicle
         // inserted below.
         t.rows.pedido(101);
         t.db.exec(QStringLiteral(
             "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) values (1, 'ABC-1234', 'A');"
             "update orvex_ven.parametros set layout_exportacao_dados = 2, usuario_ws_visilog = 'visilog.boamesa',"
             " senha_ws_visilog = '%1' where codigo_empresa = 1")
                       .arg(kVisilogPassword));
         t.secrets << kVisilogPassword;
     },
     [](FaultMatrixTest &t) {
         // The working service: one route, R-1, on plate ABC-1234, carrying order 101, with the
         // same user and password that prepare stored.
         t.sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", kVisilogPassword.toStdString()},
                                         {"routes", nlohmann::json::parse(R"([{"ROT_CODROTA":"R-1","ROT_PLACA":"ABC-1234",
                                             "ROT_LISTPED":[{"PED_DOC":101,"PED_ROTA_SEQ":1,"PED_ROTA":11}]}])")}});
     },
     [](FaultMatrixTest &t) {
         // Same user as the database holds, with a different password. The service refuses, and
         // the console must show "Usuário ou senha inválidos.".
         t.sandbox.configure("visilog", {{"user", "visilog.boamesa"}, {"password", "outra"}});
     },
     [](FaultMatrixTest &t, int port) { t.setSetting("VISILOG_HOST", QStringLiteral("http://127.0.0.1:%1").arg(port)); },
     QStringLiteral("select (select count(*) from orvex_ven.retorno_roteirizador) || '/' || (select count(*) from"
                    " orvex_ven.romaneio) || '/' || (select count(*) from orvex_ven.pedido where sequencial_romaneio is not null)"),
     {{Fault::Unauthorized, {QStringLiteral("respondeu 401 Unauthorized.\n")}},
      {Fault::ServerErrorPage, {QStringLiteral("respondeu 500 Internal Server Error.\n")}},
      {Fault::ServiceRefusal, {QStringLiteral("Usuário ou senha inválidos.\n")}},
      {Fault::NotItsFormat, {QStringLiteral("Resposta inválida do serviço: ")}},
      {Fault::DeepNesting, {QStringLiteral("Resposta inválida do serviço: JSON com mais de 256 níveis.\n")}},
      {Fault::HugeBody, {QStringLiteral("passa de 16777216 bytes.")}},
      {Fault::TimeOut, {QStringLiteral("Tempo esgotado aguardando a resposta")}},
      {Fault::ConnectionRefused, {QStringLiteral("Falha na comunicação com")}}}},
};

// Names each instance after ServiceCall::name, which is also what PrintTo shows.
INSTANTIATE_TEST_SUITE_P(OutsideCalls, FaultMatrixTest, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<ServiceCall> &info) { return std::string(info.param.name); });

} // namespace
} // namespace rot::test
