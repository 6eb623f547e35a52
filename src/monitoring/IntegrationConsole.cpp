/*
 * Reads and writes the integration tables: resources joined with their API account, the account's
 * stored token, the call log and an optional table of commands. gravarLogIntegracao looks up the
 * resource, maps the HTTP status to a situation and a needs-attention flag, then in one
 * transaction inserts the log row, moves the resource's pointer to now and, when the command table
 * exists, stores the command beside the row. settleEarlierRows later closes older rows of the same
 * command and subject. Whether the command table exists is asked once per console and cached.
 */
#include "monitoring/IntegrationConsole.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"

#include <QCoreApplication>

namespace rot::monitoring {

namespace {

// Shared by resource and storedToken: the resource name matches in any case, the API id exactly,
// and both queries bind the same two parameters.
const QString kJoin = QStringLiteral(
    " FROM ORVEX_MAT.INTEGRACAO_RECURSO RECURSO_API"
    " JOIN ORVEX_MAT.INTEGRACAO_API API ON API.ID_INTEGRACAO_API = RECURSO_API.ID_INTEGRACAO_API"
    " WHERE upper(recurso_api.nome_recurso) = upper(:nome_recurso )"
    "   AND RECURSO_API.ID_INTEGRACAO_API = :id_integracao_api");

// The ERP's empty texts are nulls.
QString text(const db::Query &query, const char *field)
{
    return query.field(QString::fromLatin1(field)).toText();
}

// Same layout the queries produce with 'dd/mm/yyyy hh24:mi:ss', so texts read back parse and
// pointers written here read again.
const QString kPointerFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

} // namespace

ResourceRow IntegrationConsole::resource(double idApi, const QString &nomeRecurso)
{
    // The pointer is parsed and reformatted in SQL; an empty pointer yields null and so an empty
    // dataInicial.
    db::Query query(m_db, QStringLiteral(
        "SELECT API.ID_INTEGRACAO_API, API.NOME INTEGRACAO, TRIM(API.DOMINIO) OPERADOR, TRIM(API.USUARIO) USUARIO,"
        " TRIM(API.SENHA) SENHA, TRIM(API.TOKEN) TOKEN, UPPER(RECURSO_API.NOME_RECURSO) NOME_RECURSO,"
        " RECURSO_API.STORED_PROCEDURE RECURSO, RECURSO_API.ID_INTEGRACAO_RECURSO,"
        " to_char(to_timestamp(recurso_api.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss') DATAINICIAL")
        + kJoin);
    query.setParam(QStringLiteral("nome_recurso"), nomeRecurso);
    query.setParam(QStringLiteral("id_integracao_api"), idApi);
    query.open();
    ResourceRow row;
    // No match leaves found false with every field at its default; with several matches only the
    // first row is used.
    if (query.recordCount() == 0)
        return row;
    query.first();
    row.found = true;
    row.idIntegracaoApi = query.field(QStringLiteral("ID_INTEGRACAO_API")).toDouble();
    row.integracao = text(query, "INTEGRACAO");
    row.operador = text(query, "OPERADOR");
    row.usuario = text(query, "USUARIO");
    row.senha = text(query, "SENHA");
    row.token = text(query, "TOKEN");
    row.nomeRecurso = text(query, "NOME_RECURSO");
    row.recurso = text(query, "RECURSO");
    row.idIntegracaoRecurso = query.field(QStringLiteral("ID_INTEGRACAO_RECURSO")).toDouble();
    row.dataInicial = text(query, "DATAINICIAL");
    return row;
}

IntegrationConsole::StoredToken IntegrationConsole::storedToken(double idApi, const QString &nomeRecurso)
{
    // Expiry is computed in SQL, e.g. a pointer at 10:15:00 gives 12:15:00.
    db::Query query(m_db, QStringLiteral(
        "SELECT TRIM(API.TOKEN) TOKEN,"
        " to_char(to_timestamp(recurso_api.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') + (interval '120' minute),"
        " 'dd/mm/yyyy hh24:mi:ss') EXPIRA")
        + kJoin);
    query.setParam(QStringLiteral("nome_recurso"), nomeRecurso);
    query.setParam(QStringLiteral("id_integracao_api"), idApi);
    query.open();
    StoredToken stored;
    if (query.recordCount() == 0)
        return stored;
    query.first();
    stored.token = text(query, "TOKEN");
    // An empty EXPIRA parses to an invalid QDateTime.
    stored.expiry = QDateTime::fromString(text(query, "EXPIRA"), kPointerFormat);
    return stored;
}

void IntegrationConsole::storeToken(double idIntegracaoApi, const QString &token)
{
    // The token is kept on the API account, so every resource of that account shares it.
    db::Query update(m_db, QStringLiteral(
        "UPDATE ORVEX_MAT.INTEGRACAO_API SET TOKEN = :token WHERE ID_INTEGRACAO_API = :id_integracao_api"));
    update.setParam(QStringLiteral("token"), token);
    update.setParam(QStringLiteral("id_integracao_api"), idIntegracaoApi);
    update.exec();
}

QString IntegrationConsole::identificador(int kind, const QString &label)
{
    static const char *const words[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    // Kinds 0 to 4 pick a word, e.g. kind 1 with label "Pedido 12" gives "Pedido 12 ALTERAÇÃO", an
    // empty label gives "ALTERAÇÃO"; any other kind returns the label unchanged.
    if (kind < 0 || kind > 4)
        return label;
    const QString word = QString::fromUtf8(words[kind]);
    return label.isEmpty() ? word : label + QLatin1Char(' ') + word;
}

IntegrationConsole::Outcome IntegrationConsole::outcome(int status)
{
    // Only 2xx resolves (0); 300–414 and 999 are the client's side, 500–511 the server's, and
    // anything else, e.g. 0 or 429, is unknown; all of these need attention (1).
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), 0};
    if ((status >= 300 && status <= 414) || status == 999)
        return {QStringLiteral("Integração Pendente (Cliente)"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), 1};
}

QString IntegrationConsole::pointerText(const QDateTime &moment)
{
    return moment.toString(kPointerFormat);
}

// Company is returned after the switch, so a value outside the enum also yields "EMPRESA".
QString LoggedCommand::subjectCode(Subject subject)
{
    switch (subject) {
    case Subject::Order:
        return QStringLiteral("PEDIDO");
    case Subject::Vehicle:
        return QStringLiteral("VEICULO");
    case Subject::Load:
        return QStringLiteral("ROMANEIO");
    case Subject::Company:
        break;
    }
    return QStringLiteral("EMPRESA");
}

// Reverse of subjectCode, compared exactly and case-sensitively; an unknown code gives nullopt.
std::optional<LoggedCommand::Subject> LoggedCommand::subjectOf(const QString &code)
{
    for (Subject subject : {Subject::Order, Subject::Vehicle, Subject::Load, Subject::Company})
        if (subjectCode(subject) == code)
            return subject;
    return std::nullopt;
}

double IntegrationConsole::gravarLogIntegracao(const QString &nomeRecurso, int kind, const QString &label,
                                               const QString &resposta, const QString &envio, const QString &chave,
                                               int status, double idApi, bool failed, const LoggedCommand *command)
{
    const ResourceRow row = resource(idApi, nomeRecurso);
    // An unknown resource writes nothing and returns 0.
    if (!row.found)
        return 0;
    Outcome result = outcome(status);
    // Only a failed call with a 2xx status is replaced, e.g. failed with 200 becomes "Integração
    // Pendente (Cliente)", 1; a failed 500 keeps its server outcome.
    if (failed && result.resolveIntegracao == 0)
        result = outcome(999); // pending on the client's side, as a refusal before any call
    // One moment serves both the row's timestamp and the new pointer.
    const QDateTime now = Clock::now();
    // The row, the pointer and the command together, or none of them.
    db::TransactionGuard step(m_db);
    db::Query insert(m_db, QStringLiteral(
        "INSERT INTO ORVEX_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,"
        " CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"
        " VALUES (:id, :id_recurso, :timestamp_log, :identificador, :chave, :situacao, :json_envio, :json_retorno,"
        " :mensagem_retorno, :resolve_integracao)"));
    // The id is drawn from the sequence before the insert so the command row can reuse it and the
    // caller receives it.
    const double id = ProximoSequencial(m_db, QStringLiteral("orvex_mat.sq_integracao_log"));
    insert.setParam(QStringLiteral("id"), id);
    insert.setParam(QStringLiteral("id_recurso"), row.idIntegracaoRecurso);
    // The row's timestamp follows the regional short date format, while the pointer keeps the
    // fixed format.
    insert.setParam(QStringLiteral("timestamp_log"), now.toString(kShortDateFormat + QStringLiteral(" HH:mm:ss")));
    insert.setParam(QStringLiteral("identificador"), identificador(kind, label));
    insert.setParam(QStringLiteral("chave"), chave);
    insert.setParam(QStringLiteral("situacao"), result.situacao);
    insert.setParam(QStringLiteral("json_envio"), envio);
    insert.setParam(QStringLiteral("json_retorno"), resposta);
    insert.setParam(QStringLiteral("mensagem_retorno"), resposta);
    insert.setParam(QStringLiteral("resolve_integracao"), result.resolveIntegracao);
    insert.exec();

    db::Query pointer(m_db, QStringLiteral(
        "UPDATE ORVEX_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :ponteiro"
        " WHERE ID_INTEGRACAO_RECURSO = :id_recurso"));
    pointer.setParam(QStringLiteral("ponteiro"), pointerText(now));
    pointer.setParam(QStringLiteral("id_recurso"), row.idIntegracaoRecurso);
    pointer.exec();

    // The command is stored only when one was given and the table exists; the first check of the
    // table may run inside this transaction.
    if (command && keepsCommands()) {
        db::Query context(m_db, QStringLiteral(
            "INSERT INTO ORVEX_MAT.INTEGRACAO_LOG_COMANDO (ID_INTEGRACAO_LOG, COMANDO, CODIGO_EMPRESA, TIPO_ASSUNTO, ASSUNTO)"
            " VALUES (:id, :comando, :codigo_empresa, :tipo_assunto, :assunto)"));
        context.setParam(QStringLiteral("id"), id);
        context.setParam(QStringLiteral("comando"), command->comando);
        context.setParam(QStringLiteral("codigo_empresa"), command->codigoEmpresa);
        context.setParam(QStringLiteral("tipo_assunto"), LoggedCommand::subjectCode(command->subject));
        context.setParam(QStringLiteral("assunto"), command->assunto);
        context.exec();
    }
    step.commit();
    return id;
}

double IntegrationConsole::lastLogId()
{
    // COALESCE turns an empty log into 0.
    db::Query last(m_db, QStringLiteral("SELECT COALESCE(MAX(ID_INTEGRACAO_LOG), 0) FROM ORVEX_MAT.INTEGRACAO_LOG"));
    last.open();
    return last.value(0, 0).toDouble();
}

void IntegrationConsole::settleEarlierRows(const LoggedCommand &command, double upTo, bool succeeded)
{
    // Without the command table there are no command rows to match, so nothing is settled.
    if (!keepsCommands())
        return;
    // A failure settles nothing unless its own row took their place.
    db::Query settle(m_db, QStringLiteral(
        "WITH ENVIO AS (SELECT L.ID_INTEGRACAO_LOG, L.RESOLVE_INTEGRACAO FROM ORVEX_MAT.INTEGRACAO_LOG L"
        "                 JOIN ORVEX_MAT.INTEGRACAO_LOG_COMANDO C ON C.ID_INTEGRACAO_LOG = L.ID_INTEGRACAO_LOG"
        "                WHERE C.COMANDO = :comando AND C.TIPO_ASSUNTO = :tipo_assunto AND C.ASSUNTO = :assunto"
        "                  AND C.CODIGO_EMPRESA IS NOT DISTINCT FROM :codigo_empresa::numeric)"
        "UPDATE ORVEX_MAT.INTEGRACAO_LOG L SET RESOLVE_INTEGRACAO = 0"
        "  FROM ENVIO E WHERE E.ID_INTEGRACAO_LOG = L.ID_INTEGRACAO_LOG"
        "   AND L.RESOLVE_INTEGRACAO = 1 AND L.ID_INTEGRACAO_LOG <= :ate"
        "   AND (:sucesso = 1 OR EXISTS (SELECT 1 FROM ENVIO N WHERE N.ID_INTEGRACAO_LOG > :ate AND N.RESOLVE_INTEGRACAO = 1))"));
    // ENVIO is every log row of the same command, subject type, subject and company (IS NOT
    // DISTINCT FROM also matches null to null). Rows up to upTo still flagged 1 are set to 0;
    // after a failure only when a newer row of the same send still needs attention. E.g. pending
    // rows 10 and 12, upTo 12, failed row 15 pending: 10 and 12 close, 15 stays open.
    settle.setParam(QStringLiteral("sucesso"), succeeded ? 1 : 0);
    settle.setParam(QStringLiteral("ate"), upTo);
    settle.setParam(QStringLiteral("comando"), command.comando);
    settle.setParam(QStringLiteral("tipo_assunto"), LoggedCommand::subjectCode(command.subject));
    settle.setParam(QStringLiteral("assunto"), command.assunto);
    settle.setParam(QStringLiteral("codigo_empresa"), command.codigoEmpresa);
    settle.exec();
}

bool IntegrationConsole::keepsCommands()
{
    // An installation that has not created the table yet logs its calls as before.
    if (!m_keepsCommands) {
        // TO_REGCLASS yields null for an absent table, giving 0.
        db::Query table(m_db, QStringLiteral(
            "SELECT CASE WHEN TO_REGCLASS('orvex_mat.integracao_log_comando') IS NULL THEN 0 ELSE 1 END"));
        table.open();
        // Cached for this console's life, so a table created later is seen only by a new console.
        m_keepsCommands = table.value(0, 0).toInt() == 1;
    }
    return *m_keepsCommands;
}

} // namespace rot::monitoring
