// Every call the monitoring platforms receive, against every way an outside
// service can fail: the call's failure is a stop of the command with its red
// line and its failure row in INTEGRACAO_LOG, what the call would have written
// stays as it was, and no password, token or Basic credential shows anywhere.
#include "fixtures/FaultBodies.h"
#include "monitoring/TripFixture.h"

#include <QRegularExpression>

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

// The eight outside failures; inject turns each into one scripted sandbox answer or, for
// ConnectionRefused, into an unreachable URL on the resource row.
enum class Fault { Unauthorized, ServerErrorHtml, Refusal, NotJson, DeepNesting, HugeBody, TimeOut, ConnectionRefused };

// Gives each fault a name for the generated test names; the final return is reached only by a
// value outside the enum.
const char *faultName(Fault fault)
{
    switch (fault) {
    case Fault::Unauthorized: return "Unauthorized";
    case Fault::ServerErrorHtml: return "ServerErrorHtml";
    case Fault::Refusal: return "Refusal";
    case Fault::NotJson: return "NotJson";
    case Fault::DeepNesting: return "DeepNesting";
    case Fault::HugeBody: return "HugeBody";
    case Fault::TimeOut: return "TimeOut";
    case Fault::ConnectionRefused: return "ConnectionRefused";
    }
    return "";
}

// The command to run; press maps each value to one MonitoringCommands call.
enum class Button { Envia, Resolve, Cancela, CancelaRota, EnviaCarga, ProcessaRetorno };

// Declared ahead because Call::setup takes the fixture by reference before the class is defined.
class MonitoringFaultMatrixTest;

// One row of the matrix: which provider and button reach which request, the red text and log row
// expected when it fails, and an SQL check that what the call would write is still as before.
struct Call {
    const char *name;     // test name: platform and resource
    char provider;        // layout_integracao
    Button button;
    int api;              // the API whose resource row is faulted
    const char *resource; // INTEGRACAO_RECURSO.NOME_RECURSO
    const char *method;
    const char *path;     // the request's path in the sandbox
    // Sent to the sandbox as the script's "exact" flag; false for the two paths listed with a
    // trailing slash.
    bool exactPath;
    int refusalStatus;    // the platform's own refusal
    // Body of the Refusal fault; several calls pair it with status 200, so a refusal can arrive
    // inside a successful answer.
    const char *refusalBody;
    const char *opening;  // the red line's first words
    const char *label;    // the failure row's label
    const char *written;  // what the call would write, as one text
    // The text the written query must still return after the failure; '-' and '0' are the coalesce
    // defaults of those queries.
    const char *unchanged;
    // Extra data or sandbox changes made before the fault is injected.
    void (*setup)(MonitoringFaultMatrixTest &);
};

// Each test gets one (Call, Fault) pair on top of a fresh TripFixture.
class MonitoringFaultMatrixTest : public TripFixture, public testing::WithParamInterface<std::tuple<Call, Fault>> {
public:
    // Public so the free setup functions below can change rows and configure the sandbox.
    void exec(const char *sql) { db.exec(QString::fromUtf8(sql)); }
    SandboxServer &server() { return sandbox; }

protected:
    // The timeout override is set only by the TimeOut fault; clearing it here keeps it from
    // reaching the next test even when an assertion ended this one early.
    void TearDown() override
    {
        qunsetenv("ROTEIRIZACAO_HTTP_TIMEOUT_MS");
        TripFixture::TearDown();
    }

    // Scripts the next sandbox answer for the call's method and path; every fault starts from a
    // JSON answer and changes its status, body, content type or delay.
    void inject(const Call &call, Fault fault)
    {
        nlohmann::json answer = {{"path", call.path}, {"exact", call.exactPath}, {"method", call.method},
                                 {"content_type", "application/json"}};
        switch (fault) {
        case Fault::Unauthorized:
            answer["status"] = 401;
            answer["body"] = R"({"success":false,"message":"Unauthorized"})";
            break;
        case Fault::ServerErrorHtml:
            answer["status"] = 500;
            answer["body"] = "<html><body><h1>500 Internal Server Error</h1></body></html>";
            answer["content_type"] = "text/html";
            break;
        // The provider's own refusal, status and body as listed in the Call.
        case Fault::Refusal:
            answer["status"] = call.refusalStatus;
            answer["body"] = call.refusalBody;
            break;
        // A success status whose plain-text body cannot be parsed as JSON.
        case Fault::NotJson:
            answer["status"] = 200;
            answer["body"] = "F:Usuario invalido";
            answer["content_type"] = "text/plain";
            break;
        case Fault::DeepNesting:
            answer["status"] = 200;
            answer["body"] = deepJson();
            break;
        // A success answer whose data member is hugeFiller()'s text; the 2200-character checks in
        // the test bound how much of it may be echoed.
        case Fault::HugeBody:
            answer["status"] = 200;
            answer["body"] = "{\"success\":true,\"data\":\"" + hugeFiller() + "\"}";
            answer["content_type"] = kUncompressedType;
            break;
        case Fault::TimeOut:
            // Two seconds instead of the platform's ten; the other calls of the
            // command still have room on a busy machine.
            qputenv("ROTEIRIZACAO_HTTP_TIMEOUT_MS", "2000");
            // The answer is held 5000 ms, past the 2000 ms limit set above, so the client gives up
            // before it arrives.
            answer["delay_ms"] = 5000;
            break;
        case Fault::ConnectionRefused:
            // Nothing listens on port 1.
            db.exec(QStringLiteral("update orvex_mat.integracao_recurso set stored_procedure ="
                                   " replace(stored_procedure, '%1', 'http://127.0.0.1:1')"
                                   " where id_integracao_api = %2 and nome_recurso = '%3'")
                        .arg(sandbox.baseUrl())
                        .arg(call.api)
                        .arg(QLatin1String(call.resource)));
            // Nothing is scripted: only this call's resource URL is rewritten from the sandbox
            // base URL, so the other calls of the same command still reach the sandbox.
            return;
        }
        // Every other fault queues exactly this one answer for the call's request.
        sandbox.scriptNext(answer);
    }

    // Builds a fresh runner per press and returns the command's result; Envia, Resolve, Cancela
    // and CancelaRota act on kLoad, EnviaCarga on vehicle 1 and ProcessaRetorno takes no argument.
    // The final return is reached only by a value outside the enum.
    bool press(Button button)
    {
        auto run = commands();
        switch (button) {
        case Button::Envia: return run->envia(qint64(kLoad));
        case Button::Resolve: return run->resolve(qint64(kLoad));
        case Button::Cancela: return run->cancela(qint64(kLoad));
        case Button::CancelaRota: return run->cancelaRotas(qint64(kLoad));
        case Button::EnviaCarga: return run->enviaCarga(1);
        case Button::ProcessaRetorno: return run->processaRetorno();
        }
        return true;
    }

    // Every text the run showed or logged.
    QString everything()
    {
        // Joins every log line with five columns of every INTEGRACAO_LOG row; each column is
        // coalesced so one null does not null its whole row, and the outer coalesce gives empty
        // text when there are no rows.
        return allLines() + QLatin1Char('\n')
               + db.scalar(QStringLiteral("select coalesce(string_agg(coalesce(identificador, '') || chr(10) || coalesce(chave, '')"
                                          " || chr(10) || coalesce(json_envio, '') || chr(10) || coalesce(json_retorno, '')"
                                          " || chr(10) || coalesce(mensagem_retorno, ''), chr(10)), '')"
                                          " from orvex_mat.integracao_log"));
    }
};

// For calls the fixture's data already reaches as it is.
void noSetup(MonitoringFaultMatrixTest &) {}

// The vehicle type already holds an id_integracao_ravex and the vehicle none; used by the carrier
// and vehicle calls of Envia Carga, whose check reads the owner's and the vehicle's ids together.
void ownFleetVehicle(MonitoringFaultMatrixTest &t)
{
    t.exec("update orvex_fro.tipo_frota set id_integracao_ravex = 'TV-1';"
           "update orvex_fro.equipamento set id_integracao_ravex = null");
}

// Gives the load a trip id so Cancela has a trip to cancel; the expected unchanged value is that
// same 1002.
void sentTrip(MonitoringFaultMatrixTest &t)
{
    t.exec("update orvex_ven.romaneio set id_viagem_monitoramento = '1002'");
}

// Puts assistant 6 on the load and gives the sandbox's "trafegus" service its user, password, app
// and lookup tables by plate and document number; that user and password are the pair whose Basic
// form the test later searches for.
void withAssistant(MonitoringFaultMatrixTest &t)
{
    t.exec("update orvex_ven.romaneio set codigo_entregador = 6");
    t.server().configure("trafegus", {{"user", "tf-user"}, {"password", "tf-pass"}, {"app", "042"},
                                      {"vehicles", {{"ABC1234", "V-1"}}}, {"drivers", {{"111.222.333-44", "M-1"}}},
                                      {"helpers", {{"555.666.777-88", "AJ-6"}}}});
}

// Sets the load's monitoring status so the P release steps start at 1, 2 or 3, the same value each
// must leave behind when it fails.
void loadedAt(MonitoringFaultMatrixTest &t, int status)
{
    // The pointer from toUtf8().constData() lives until the end of this full expression, long
    // enough for exec to copy it into a QString.
    t.exec(QStringLiteral("update orvex_ven.romaneio set status_monitoramento = %1").arg(status).toUtf8().constData());
}
void loaded1(MonitoringFaultMatrixTest &t) { loadedAt(t, 1); }
void loaded2(MonitoringFaultMatrixTest &t) { loadedAt(t, 2); }
void loaded3(MonitoringFaultMatrixTest &t) { loadedAt(t, 3); }

// Makes the vehicle active, moves obterRotas' pointer to an earlier time and lets the sandbox
// serve route R7 with order 101; kRouteLoads then counts loads tied to R7, which must stay 0 after
// either route call fails.
void plannedRoute(MonitoringFaultMatrixTest &t)
{
    t.exec("update orvex_fro.equipamento set ativo_inativo = 'A';"
           "update orvex_mat.integracao_recurso set ponteiro_integracao = '14/03/2024 00:00:00'"
           " where nome_recurso = 'obterRotas'");
    serveRavex(t.server(), QStringLiteral("s3cr&t pass"), routeR7WithOrder101());
}

// Each provider's refusal body; all three carry the same message.
constexpr const char *kRavexRefusal = R"({"success":false,"message":"Registro recusado pela plataforma"})";
constexpr const char *kTrafegusRefusal = R"({"error":true,"mensagem":"Registro recusado pela plataforma"})";
constexpr const char *kPathFindRefusal = R"({"message":"Registro recusado pela plataforma"})";
// Queries that read back what a call would write; coalesce turns a null into '0' or '-' so an
// untouched value compares as text.
constexpr const char *kLoadStatus = "select coalesce(status_monitoramento, 0)::text from orvex_ven.romaneio";
constexpr const char *kTripId = "select coalesce(id_viagem_monitoramento, '-') from orvex_ven.romaneio";
constexpr const char *kRavexToken = "select coalesce(token, '-') from orvex_mat.integracao_api where id_integracao_api = 7";
constexpr const char *kRouteLoads =
    "select count(*)::text from orvex_ven.romaneio where id_integracao_ravex = 'R7'";

// Each label is the "RESOURCE|identifier" start of the failure row, and api is 7 for the X calls,
// 9 for T and 8 for P, the account whose resource row ConnectionRefused rewrites.
const Call kCalls[] = {
    // Ravex, trip mode ("Envia", "Cancela", "Cancelar Rotas").
    {"Ravex_Authenticate", 'X', Button::Envia, 7, "Authenticate", "POST", "/ravex/token", true, 400,
     R"({"error":"invalid_grant","error_description":"Usuário ou senha inválidos"})", "Erro ao executar ",
     "AUTHENTICATE|Validação Token Pendente", kRavexToken, "-", noSetup},
    {"Ravex_localizarViagemFaturadaIdentificador", 'X', Button::Envia, 7, "localizarViagemFaturadaIdentificador", "GET",
     "/ravex/api/viagem-faturada/identificador/900", true, 400, kRavexRefusal,
     "Atenção! Falha no Localiza Viagem Faturada - ",
     "LOCALIZARVIAGEMFATURADAIDENTIFICADOR|Localiza Viagem Faturada Pendente", kTripId, "-", noSetup},
    {"Ravex_enviarViagemFaturada", 'X', Button::Envia, 7, "enviarViagemFaturada", "POST", "/ravex/api/viagem-faturada",
     true, 200, kRavexRefusal, "Atenção! Falha no Envio de Viagem Faturada - ",
     "ENVIARVIAGEMFATURADA|Envio de Viagem Faturada Pendente", kTripId, "-", noSetup},
    {"Ravex_localizarEntrega", 'X', Button::Envia, 7, "localizarEntrega", "GET", "/ravex/api/viagem-faturada/1002/entrega/PR-1",
     true, 400, kRavexRefusal, "Atenção! Falha no Localiza Entrega - ", "LOCALIZARENTREGA|Localiza Entrega Pendente",
     "select coalesce(string_agg(id_entrega_monitoramento, ','), '-') from orvex_ven.pedido", "-", noSetup},
    {"Ravex_enviarEntregas", 'X', Button::Envia, 7, "enviarEntregas", "POST", "/ravex/api/viagem-faturada/1002/entrega",
     true, 200, kRavexRefusal, "Atenção! Falha no Envio de Entrega - ", "ENVIARENTREGAS|Envio de Entrega Pendente",
     "select coalesce(string_agg(id_entrega_monitoramento, ','), '-') from orvex_ven.pedido", "-", noSetup},
    {"Ravex_enviarNotasFiscais", 'X', Button::Envia, 7, "enviarNotasFiscais", "POST",
     "/ravex/api/viagem-faturada/1002/entrega/1003/nota", true, 200, kRavexRefusal,
     "Atenção! Falha no Envio de Nota Fiscal - ", "ENVIARNOTASFISCAIS|Envio de Nota Fiscal Pendente",
     "select coalesce(string_agg(id_integracao_monitoramento, ','), '-') from orvex_nfe.nota_fiscal", "-", noSetup},
    {"Ravex_enviarItensNotasFiscais", 'X', Button::Envia, 7, "enviarItensNotasFiscais", "POST",
     "/ravex/api/viagem-faturada/1002/entrega/1003/nota/1005/item", true, 200, kRavexRefusal,
     "Atenção! Falha no Envio de Itens da Nota Fiscal - ", "ENVIARITENSNOTASFISCAIS|Envio de Itens da Nota Fiscal Pendente",
     "select coalesce(string_agg(id_integracao_monitoramento, ','), '-') from orvex_nfe.item_nota", "-", noSetup},
    {"Ravex_cancelarViagemFaturada", 'X', Button::Cancela, 7, "cancelarViagemFaturada", "PUT",
     "/ravex/api/viagem-faturada/1002/cancelar", true, 200, kRavexRefusal,
     "Atenção! Falha no Cancelamento da Viagem Faturada - ",
     "CANCELARVIAGEMFATURADA|Cancelamento Viagem Faturada Pendente", kTripId, "1002", sentTrip},
    {"Ravex_cancelarRota", 'X', Button::CancelaRota, 7, "cancelarRota", "PUT", "/ravex/api/roteirizacao/77/cancelar", true,
     200, kRavexRefusal, "Atenção! Falha no Cancelamento da Roteirização - ",
     "CANCELARROTA|Cancelamento da Roteirização Pendente", kLoadStatus, "0", noSetup},
    {"Ravex_cancelarPedido", 'X', Button::CancelaRota, 7, "cancelarPedido", "PUT",
     "/ravex/api/roteirizacao/77/pedidos/cancelar", true, 200, kRavexRefusal,
     "Atenção! Falha no Cancelamento da Roteirização - ", "CANCELARPEDIDO|Cancelamento da Roteirização Pendente",
     kLoadStatus, "0", noSetup},
    // Ravex, "Envia Carga" of vehicle 1.
    {"Ravex_enviarTipoVeiculo", 'X', Button::EnviaCarga, 7, "enviarTipoVeiculo", "POST", "/ravex/api/tipo-veiculo", true,
     200, kRavexRefusal, "Atenção! Falha no Envio do Tipo Veículo - ", "ENVIARTIPOVEICULO|Envio de Tipo Veículo Pendente",
     "select coalesce(id_integracao_ravex, '-') from orvex_fro.tipo_frota", "-", noSetup},
    {"Ravex_localizarTransportadora", 'X', Button::EnviaCarga, 7, "localizarTransportadora", "GET",
     "/ravex/api/transportadora/", false, 400, kRavexRefusal, "Atenção! Falha na Consulta da Transportadora - ",
     "LOCALIZARTRANSPORTADORA|Consulta de Transportadora Pendente",
     "select coalesce(id_integracao_ravex, '-') || ' ' || (select coalesce(id_integracao_ravex, '-') from orvex_fro.equipamento)"
     " from orvex_fro.proprietario", "TR-9 -", ownFleetVehicle},
    {"Ravex_enviarVeiculo", 'X', Button::EnviaCarga, 7, "enviarVeiculo", "POST", "/ravex/api/veiculo", true, 200,
     kRavexRefusal, "Atenção! Falha no Envio do Veículo - ", "ENVIARVEICULO|Envio de Veículo Pendente",
     "select coalesce(id_integracao_ravex, '-') from orvex_fro.equipamento", "-", ownFleetVehicle},
    // Ravex, "Processa Retorno".
    {"Ravex_obterRotas", 'X', Button::ProcessaRetorno, 7, "obterRotas", "GET", "/ravex/api/roteirizacao/rotas", true, 200,
     kRavexRefusal, "Atenção! Falha na Atualização de Rotas - ", "OBTERROTAS|Atualização de Rotas Pendente", kRouteLoads,
     "0", plannedRoute},
    {"Ravex_obterItensRota", 'X', Button::ProcessaRetorno, 7, "obterItensRota", "GET",
     "/ravex/api/roteirizacao/rotas/R7/itens", true, 200, kRavexRefusal, "Atenção! Falha na Atualização de Ítens Rotas - ",
     "OBTERITENSROTA|Atualização de Rotas Pendente", kRouteLoads, "0", plannedRoute},
    // Trafegus, trip mode.
    {"Trafegus_BuscarVeiculo", 'T', Button::Envia, 9, "BuscarVeiculo", "GET", "/trafegus/veiculo/ABC1234", true, 400,
     kTrafegusRefusal, "Atenção! Falha na Busca de Veículo - ", "BUSCARVEICULO|900",
     "select coalesce(id_integracao_trafegus, '-') from orvex_fro.equipamento", "-", noSetup},
    {"Trafegus_EnviarVeiculo", 'T', Button::Envia, 9, "EnviarVeiculo", "POST", "/trafegus/veiculo", true, 422,
     kTrafegusRefusal, "Atenção! Falha no Envio do Veículo - ", "ENVIARVEICULO|900",
     "select coalesce(id_integracao_trafegus, '-') from orvex_fro.equipamento", "-", noSetup},
    {"Trafegus_BuscarMotorista", 'T', Button::Envia, 9, "BuscarMotorista", "GET", "/trafegus/motorista/111.222.333-44",
     true, 400, kTrafegusRefusal, "Atenção! Falha na Busca de Motorista - ", "BUSCARMOTORISTA|900",
     "select coalesce(string_agg(id_motorista_trafegus, ','), '-') from orvex_rh.funcionario", "-", noSetup},
    {"Trafegus_EnviarMotorista", 'T', Button::Envia, 9, "EnviarMotorista", "POST", "/trafegus/motorista", true, 422,
     kTrafegusRefusal, "Atenção! Falha no Envio do Motorista - ", "ENVIARMOTORISTA|900",
     "select coalesce(string_agg(id_motorista_trafegus, ','), '-') from orvex_rh.funcionario", "-", noSetup},
    {"Trafegus_BuscarAjudante", 'T', Button::Envia, 9, "BuscarAjudante", "GET", "/trafegus/ajudante/555.666.777-88", true,
     400, kTrafegusRefusal, "Atenção! Falha na Busca do Ajudante - ", "BUSCARAJUDANTE|900",
     "select coalesce(id_motorista_trafegus, '-') from orvex_rh.funcionario where codigo_funcionario = 6", "-",
     withAssistant},
    {"Trafegus_AtalizarAjudante", 'T', Button::Envia, 9, "AtalizarAjudante", "PUT", "/trafegus/ajudante/555.666.777-88",
     true, 422, kTrafegusRefusal, "Atenção! Falha na Atualização do Ajudante - ", "ATALIZARAJUDANTE|900", kLoadStatus, "0",
     withAssistant},
    {"Trafegus_InserirViagem", 'T', Button::Envia, 9, "InserirViagem", "POST", "/trafegus/viagem", true, 422,
     kTrafegusRefusal, "Atenção! Falha no Envio de Viagem - ", "INSERIRVIAGEM|Envio de viagem", kLoadStatus, "0", noSetup},
    {"Trafegus_AtualizarViagem", 'T', Button::Envia, 9, "AtualizarViagem", "PUT", "/trafegus/viagem/", false, 422,
     kTrafegusRefusal, "Atenção! Falha na efetivação da viagem - ", "ATUALIZARVIAGEM|Efetivando viagem Pendente",
     kLoadStatus, "1", noSetup},
    {"Trafegus_cancelarRota", 'T', Button::CancelaRota, 9, "cancelarRota", "PUT", "/trafegus/rota/77/cancelar", true, 422,
     kTrafegusRefusal, "Atenção! Falha no Cancelamento da Roteirização - ",
     "CANCELARROTA|Cancelamento da Roteirização Pendente", kLoadStatus, "0", noSetup},
    {"Trafegus_cancelarPedido", 'T', Button::CancelaRota, 9, "cancelarPedido", "PUT", "/trafegus/rota/77/pedidos/cancelar",
     true, 422, kTrafegusRefusal, "Atenção! Falha no Cancelamento da Roteirização - ",
     "CANCELARPEDIDO|Cancelamento da Roteirização Pendente", kLoadStatus, "0", noSetup},
    // PathFind, trip mode.
    {"PathFind_Authenticate", 'P', Button::Envia, 8, "Authenticate", "POST", "/pathfind/login", true, 403,
     kPathFindRefusal, "Erro ao executar ", "AUTHENTICATE|Validação Token Pendente",
     "select coalesce(token, '-') from orvex_mat.integracao_api where id_integracao_api = 8", "-", noSetup},
    {"PathFind_confirmarCarregamento", 'P', Button::Envia, 8, "confirmarCarregamento", "POST", "/pathfind/carregamento",
     true, 409, kPathFindRefusal, "Atenção! Falha na Confirmação do Carregamento de Pedidos - ",
     "CONFIRMARCARREGAMENTO|Confirmação de Careregamento Pendente", kLoadStatus, "0", noSetup},
    {"PathFind_consultarliberacaoViagem", 'P', Button::Envia, 8, "consultarliberacaoViagem", "POST",
     "/pathfind/rota/RT-1/liberacao", true, 409, kPathFindRefusal, "Atenção! Falha na Liberação da Viagem - ",
     "CONSULTARLIBERACAOVIAGEM|Liberação de Viagem Pendente", kLoadStatus, "1", noSetup},
    {"PathFind_liberarViagem", 'P', Button::Resolve, 8, "liberarViagem", "POST", "/pathfind/rota/RT-1/liberacao", true,
     409, kPathFindRefusal, "Atenção! Falha na Liberação da Viagem - ", "LIBERARVIAGEM|Liberação de Viagem Pendente",
     kLoadStatus, "1", loaded1},
    {"PathFind_consultaliberacaoViagem", 'P', Button::Resolve, 8, "consultaliberacaoViagem", "GET",
     "/pathfind/rota/RT-1/liberacao", true, 409, kPathFindRefusal, "Atenção! Falha na Liberação da Viagem - ",
     "CONSULTALIBERACAOVIAGEM|Processo de Liberação de Viagem Pendente", kLoadStatus, "2", loaded2},
    {"PathFind_reverterliberacaoViagem", 'P', Button::Cancela, 8, "reverterliberacaoViagem", "POST",
     "/pathfind/rota/RT-1/reverter", true, 409, kPathFindRefusal,
     "Atenção! Falha no Cancelamento da Liberação da Viagem - ",
     "REVERTERLIBERACAOVIAGEM|Processo de Cancelamento da Liberação de Viagem Pendente", kLoadStatus, "3", loaded3},
    {"PathFind_cancelarRota", 'P', Button::CancelaRota, 8, "cancelarRota", "PUT", "/pathfind/rota/77/cancelar", true, 409,
     kPathFindRefusal, "Atenção! Falha no Cancelamento da Roteirização - ",
     "CANCELARROTA|Cancelamento da Roteirização Pendente", kLoadStatus, "0", noSetup},
    {"PathFind_cancelarPedido", 'P', Button::CancelaRota, 8, "cancelarPedido", "PUT", "/pathfind/rota/77/pedidos/cancelar",
     true, 409, kPathFindRefusal, "Atenção! Falha no Cancelamento da Roteirização - ",
     "CANCELARPEDIDO|Cancelamento da Roteirização Pendente", kLoadStatus, "0", noSetup},
};

// For one call and one fault: select the provider, run the call's setup, inject the fault and
// press the button; the command must then report failure, show a red line opening with the call's
// text, end the log with a failure row for the call, and leave its data unchanged.
TEST_P(MonitoringFaultMatrixTest, TheCallsFailureStopsTheCommandWithItsMessageAndLogRow)
{
    const auto &[call, fault] = GetParam();
    // provider takes the letter as a one-character C string.
    provider(QByteArray(1, call.provider).constData());
    call.setup(*this);
    inject(call, fault);

    const bool ended = press(call.button);

    const QString lines = allLines();
    EXPECT_FALSE(ended) << lines.toStdString();
    bool shown = false;
    // Any red line may carry the opening; other red lines of the run do not hide it.
    for (const QString &red : log.texts(LogColor::Red))
        shown = shown || red.startsWith(QString::fromUtf8(call.opening));
    EXPECT_TRUE(shown) << lines.toStdString();
    const QStringList rows = logRows();
    ASSERT_FALSE(rows.isEmpty()) << lines.toStdString();
    // The failure row is the last one written; any earlier rows belong to calls that ran before
    // it.
    const QString row = rows.last();
    // Failure rows are written as INCLUSÃO whatever the call's method.
    EXPECT_TRUE(row.startsWith(QString::fromUtf8(call.label) + QStringLiteral(" INCLUSÃO|"))) << row.toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral("|1|"))) << row.toStdString(); // needs attention
    // The written query must read back the value it had before the press.
    EXPECT_EQ(db.scalar(QString::fromUtf8(call.written)), QString::fromUtf8(call.unchanged));

    // An answer is quoted, never echoed whole.
    for (const QString &line : lines.split(u'\n'))
        EXPECT_LT(line.size(), 2200) << line.left(200).toStdString();
    // The same bound holds for the answer and message columns the log stores.
    EXPECT_LT(db.scalar(QStringLiteral("select coalesce(max(greatest(length(json_retorno), length(mensagem_retorno))), 0)"
                                       " from orvex_mat.integracao_log")).toInt(), 2200);

    const QString shownAndLogged = everything();
    // The Base64 of "user:password", the form a Basic Authorization header carries.
    const QString basic = QString::fromLatin1(QByteArray("tf-user:tf-pass").toBase64());
    // Each secret in plain form and, for the password, also in the form-encoded form sent in the
    // token request.
    for (const QString &secret : {kPassword, QStringLiteral("s3cr%26t%20pass"), QStringLiteral("tf-pass"),
                                  QStringLiteral("pf-uuid"), basic})
        EXPECT_FALSE(shownAndLogged.contains(secret)) << secret.toStdString();
    EXPECT_FALSE(shownAndLogged.contains(QRegularExpression(QStringLiteral("(ravex|pathfind)-\\d"))))
        << shownAndLogged.toStdString();
}

// Names each case as call name, underscore, fault name, for example Ravex_obterRotas_TimeOut; the
// call names use only letters and underscores, as gtest parameter names require.
std::string cellName(const testing::TestParamInfo<std::tuple<Call, Fault>> &info)
{
    return std::string(std::get<0>(info.param).name) + "_" + faultName(std::get<1>(info.param));
}

// Crosses the 33 calls with all eight faults, giving 264 cases.
INSTANTIATE_TEST_SUITE_P(AllCalls, MonitoringFaultMatrixTest,
                         testing::Combine(testing::ValuesIn(kCalls),
                                          testing::Values(Fault::Unauthorized, Fault::ServerErrorHtml, Fault::Refusal,
                                                          Fault::NotJson, Fault::DeepNesting, Fault::HugeBody,
                                                          Fault::TimeOut, Fault::ConnectionRefused)),
                         cellName);

} // namespace
