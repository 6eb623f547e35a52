/*
 * Reads the integration log joined to its resource, its account and, when one exists, the command
 * that logged it. Filters are turned into SQL clauses, and the account's password and token are
 * masked out of every text shown. The column list is shared by position: entryOf reads positions
 * 0–16, and row() appends the request and answer at 17 and 18. Pending rows are closed in two
 * ways. resolve() closes them by hand and writes an audit row for each. resolveRetried() closes
 * them after a retry, using the same WHERE clause that pendingOfSend() counts with, so the rows
 * counted are the rows closed.
 */
#include "monitoring/console/LogBook.h"

#include "host/DatabaseRoutines.h"
#include "monitoring/IntegrationConsole.h"
#include "monitoring/PlatformConnection.h"
#include "monitoring/console/PrettyText.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"

namespace rot::monitoring {

namespace {

// Positions matter: 0–14 become LogEntry fields, and 15 and 16 are the trimmed password and token
// used only for masking. Inserting a column shifts every index read in entryOf and row().
const QString kColumns = QStringLiteral(
    "SELECT L.ID_INTEGRACAO_LOG, L.TIMESTAMP_LOG, API.ID_INTEGRACAO_API, API.NOME, R.ID_INTEGRACAO_RECURSO,"
    " R.NOME_RECURSO, L.IDENTIFICADOR, L.CHAVE, L.SITUACAO, COALESCE(L.RESOLVE_INTEGRACAO, 0) RESOLVE_INTEGRACAO,"
    " C.COMANDO, C.CODIGO_EMPRESA, C.TIPO_ASSUNTO, C.ASSUNTO, L.MENSAGEM_RETORNO, TRIM(API.SENHA), TRIM(API.TOKEN)");
// The inner joins drop log rows whose resource or account no longer exists. The LEFT JOIN keeps
// rows without a command, leaving their command columns empty.
const QString kFrom = QStringLiteral(
    " FROM ORVEX_MAT.INTEGRACAO_LOG L"
    " JOIN ORVEX_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
    " JOIN ORVEX_MAT.INTEGRACAO_API API ON API.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
    " LEFT JOIN ORVEX_MAT.INTEGRACAO_LOG_COMANDO C ON C.ID_INTEGRACAO_LOG = L.ID_INTEGRACAO_LOG");
// The row's day, from its text; a text in another shape has none and falls out of a period.
const QString kDay = QStringLiteral(
    "CASE WHEN L.TIMESTAMP_LOG ~ '^[0-9]{2}/[0-9]{2}/[0-9]{4}' THEN TO_DATE(SUBSTR(L.TIMESTAMP_LOG, 1, 10), 'DD/MM/YYYY') END");

// The account's password and token never show, even in a row written before they were masked.
QStringList secretsOf(const db::Query &query, int row)
{
    // The SELECT trims these values before they are used as the strings to mask.
    return {query.value(row, 15).toText(), query.value(row, 16).toText()};
}

// request and answer stay empty here; only row() fills them.
LogEntry entryOf(const db::Query &query, int row)
{
    LogEntry entry;
    entry.id = query.value(row, 0).toDouble();
    entry.timestamp = query.value(row, 1).toText();
    entry.idApi = query.value(row, 2).toDouble();
    entry.api = query.value(row, 3).toText();
    entry.idRecurso = query.value(row, 4).toDouble();
    entry.resource = query.value(row, 5).toText();
    entry.label = query.value(row, 6).toText();
    entry.key = query.value(row, 7).toText();
    entry.situation = query.value(row, 8).toText();
    // The SQL COALESCE turns a NULL flag into 0, so such a row reads as not pending.
    entry.pending = query.value(row, 9).toInt() == 1;
    entry.comando = query.value(row, 10).toText();
    entry.codigoEmpresa = query.value(row, 11).toDouble();
    entry.tipoAssunto = query.value(row, 12).toText();
    entry.assunto = query.value(row, 13).toText();
    entry.message = maskSecrets(query.value(row, 14).toText(), secretsOf(query, row));
    return entry;
}

} // namespace

std::vector<LogEntry> LogBook::rows(const LogFilter &filter, int limit)
{
    // "1 = 1" lets every optional clause below start with AND, whichever ones apply.
    QString sql = kColumns + kFrom + QStringLiteral(" WHERE 1 = 1");
    if (filter.idApi > 0)
        sql += QStringLiteral(" AND API.ID_INTEGRACAO_API = :id_api");
    if (filter.idRecurso > 0)
        sql += QStringLiteral(" AND R.ID_INTEGRACAO_RECURSO = :id_recurso");
    // Both bounds compare kDay, so once either bound is set, rows whose timestamp text is not
    // dd/MM/yyyy drop out. Dates are sent as ISO text and cast with ::date.
    if (filter.from.isValid())
        sql += QStringLiteral(" AND %1 >= :de::date").arg(kDay);
    if (filter.to.isValid())
        sql += QStringLiteral(" AND %1 <= :ate::date").arg(kDay);
    if (!filter.situacao.isEmpty())
        sql += QStringLiteral(" AND L.SITUACAO = :situacao");
    if (filter.pendingOnly)
        sql += QStringLiteral(" AND L.RESOLVE_INTEGRACAO = 1");
    // A case-insensitive substring match on the label or the key. The one :texto parameter serves
    // both places.
    if (!filter.text.trimmed().isEmpty())
        sql += QStringLiteral(" AND (STRPOS(UPPER(COALESCE(L.IDENTIFICADOR, '')), UPPER(:texto)) > 0"
                              "      OR STRPOS(UPPER(COALESCE(L.CHAVE, '')), UPPER(:texto)) > 0)");
    // This filters on the command's company, so rows logged without a command drop out whenever it
    // is set.
    if (filter.codigoEmpresa > 0)
        sql += QStringLiteral(" AND C.CODIGO_EMPRESA = :codigo_empresa");
    sql += QStringLiteral(" ORDER BY L.ID_INTEGRACAO_LOG DESC");
    // The limit is spliced in as an integer; zero or a negative value returns every row.
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);

    db::Query query(m_db, sql);
    // Each parameter is bound under exactly the condition that added its placeholder, and the two
    // ladders must stay in step.
    if (filter.idApi > 0)
        query.setParam(QStringLiteral("id_api"), filter.idApi);
    if (filter.idRecurso > 0)
        query.setParam(QStringLiteral("id_recurso"), filter.idRecurso);
    if (filter.from.isValid())
        query.setParam(QStringLiteral("de"), filter.from.toString(Qt::ISODate));
    if (filter.to.isValid())
        query.setParam(QStringLiteral("ate"), filter.to.toString(Qt::ISODate));
    if (!filter.situacao.isEmpty())
        query.setParam(QStringLiteral("situacao"), filter.situacao);
    if (!filter.text.trimmed().isEmpty())
        query.setParam(QStringLiteral("texto"), filter.text.trimmed());
    if (filter.codigoEmpresa > 0)
        query.setParam(QStringLiteral("codigo_empresa"), filter.codigoEmpresa);
    query.open();
    std::vector<LogEntry> entries;
    entries.reserve(size_t(query.recordCount()));
    for (int row = 0; row < query.recordCount(); ++row)
        entries.push_back(entryOf(query, row));
    return entries;
}

std::optional<LogEntry> LogBook::row(double id)
{
    // The answer falls back to MENSAGEM_RETORNO when JSON_RETORNO is NULL.
    db::Query query(m_db, kColumns + QStringLiteral(", L.JSON_ENVIO, COALESCE(L.JSON_RETORNO, L.MENSAGEM_RETORNO)")
                              + kFrom + QStringLiteral(" WHERE L.ID_INTEGRACAO_LOG = :id"));
    query.setParam(QStringLiteral("id"), id);
    query.open();
    if (query.recordCount() == 0)
        return std::nullopt;
    LogEntry entry = entryOf(query, 0);
    // The request and the answer are masked with the same account secrets as the message.
    entry.request = maskSecrets(query.value(0, 17).toText(), secretsOf(query, 0));
    entry.answer = maskSecrets(query.value(0, 18).toText(), secretsOf(query, 0));
    return entry;
}

int LogBook::pendingCount(double idApi)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG L WHERE L.RESOLVE_INTEGRACAO = 1");
    // With idApi 0 the count covers every account; otherwise it keeps log rows whose resource
    // belongs to that account.
    if (idApi > 0)
        sql += QStringLiteral(" AND L.ID_INTEGRACAO_RECURSO IN (SELECT R.ID_INTEGRACAO_RECURSO FROM ORVEX_MAT.INTEGRACAO_RECURSO R"
                              " WHERE R.ID_INTEGRACAO_API = :id_api)");
    db::Query query(m_db, sql);
    if (idApi > 0)
        query.setParam(QStringLiteral("id_api"), idApi);
    query.open();
    return query.value(0, 0).toInt();
}

// The reason is checked before the transaction opens. Each id is closed only if it is still
// pending, and the RETURNING clause both proves that and hands back its resource. Ids that were
// not pending are skipped and left out of the result.
std::vector<double> LogBook::resolve(const std::vector<double> &ids, const QString &reason)
{
    if (reason.trimmed().isEmpty())
        throw Error(tr("Informe o motivo da resolução."));
    db::TransactionGuard transaction(m_db);
    db::Query close(m_db, QStringLiteral(
        "UPDATE ORVEX_MAT.INTEGRACAO_LOG SET RESOLVE_INTEGRACAO = 0"
        " WHERE ID_INTEGRACAO_LOG = :id AND RESOLVE_INTEGRACAO = 1 RETURNING ID_INTEGRACAO_RECURSO"));
    // Its own row, beside the closed one: not through the call log, which would move
    // the resource's pointer and with it the next window of routes.
    db::Query record(m_db, QStringLiteral(
        "INSERT INTO ORVEX_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,"
        " CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"
        " VALUES (:id, :id_recurso, :timestamp_log, :identificador, :chave, :situacao, :motivo,"
        " :quem || ORVEX.USUARIO() || :quando || :motivo, :quem || ORVEX.USUARIO() || :quando || :motivo, 0)"));
    const QDateTime now = Clock::now();
    // One moment is taken per call, so every audit row of one resolve carries the same time.
    const QString moment = now.toString(kShortDateFormat + QStringLiteral(" HH:mm:ss"));
    std::vector<double> closed;
    for (double id : ids) {
        close.setParam(QStringLiteral("id"), id);
        close.open();
        // No row returned means the id does not exist or was already closed; it gets no audit row.
        if (close.recordCount() == 0)
            continue;
        // Each audit row takes its own number from the log's sequence.
        record.setParam(QStringLiteral("id"), ProximoSequencial(m_db, QStringLiteral("orvex_mat.sq_integracao_log")));
        // The audit row goes under the closed row's resource, and CHAVE points back to the closed
        // row's id.
        record.setParam(QStringLiteral("id_recurso"), close.value(0, 0));
        record.setParam(QStringLiteral("timestamp_log"), moment);
        record.setParam(QStringLiteral("identificador"), QStringLiteral("Resolvido manualmente"));
        record.setParam(QStringLiteral("chave"), db::Value(id).toText());
        // The situation text comes from IntegrationConsole::outcome(200), the same source
        // situations() lists from.
        record.setParam(QStringLiteral("situacao"), IntegrationConsole::outcome(200).situacao);
        record.setParam(QStringLiteral("motivo"), reason.trimmed());
        // The log's own words, whatever the language of the screen that closed it.
        record.setParam(QStringLiteral("quem"), QStringLiteral("Resolvido por "));
        // With quem, the database user from ORVEX.USUARIO() and the reason, the answer and message
        // read "Resolvido por <user> em <moment>: <reason>". The audit row is inserted with flag
        // 0, so it is never pending itself.
        record.setParam(QStringLiteral("quando"), QStringLiteral(" em %1: ").arg(moment));
        record.exec();
        closed.push_back(id);
    }
    transaction.commit();
    return closed;
}

namespace {
// The rows a retry of entry settles: itself and the rows of its subject written
// before the retry (ids up to :ultimo), of its resource or of its command.
const char *const kRowsOfTheSend =
    " WHERE L.RESOLVE_INTEGRACAO = 1 AND L.ID_INTEGRACAO_LOG <= :ultimo"
    "   AND (L.ID_INTEGRACAO_LOG = :id"
    "        OR EXISTS (SELECT 1 FROM ORVEX_MAT.INTEGRACAO_LOG_COMANDO C WHERE C.ID_INTEGRACAO_LOG = L.ID_INTEGRACAO_LOG"
    "                     AND C.TIPO_ASSUNTO = :tipo_assunto AND C.ASSUNTO = :assunto"
    "                     AND (L.ID_INTEGRACAO_RECURSO = :id_recurso OR C.COMANDO = :comando)))";

// Binds every placeholder of kRowsOfTheSend. Both the count and the update go through here, so
// they select the same rows.
void bindSend(db::Query &query, const LogEntry &entry, double lastBefore)
{
    query.setParam(QStringLiteral("id_recurso"), entry.idRecurso);
    query.setParam(QStringLiteral("id"), entry.id);
    query.setParam(QStringLiteral("ultimo"), lastBefore);
    query.setParam(QStringLiteral("tipo_assunto"), entry.tipoAssunto);
    query.setParam(QStringLiteral("assunto"), entry.assunto);
    query.setParam(QStringLiteral("comando"), entry.comando);
}
} // namespace

int LogBook::pendingOfSend(const LogEntry &entry, double lastBefore)
{
    db::Query count(m_db, QStringLiteral("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG L") + QLatin1String(kRowsOfTheSend));
    bindSend(count, entry, lastBefore);
    count.open();
    return count.value(0, 0).toInt();
}

void LogBook::resolveRetried(const LogEntry &entry, double lastBefore)
{
    // The alias L is required because the shared clause qualifies its columns with L.
    db::Query close(m_db, QStringLiteral("UPDATE ORVEX_MAT.INTEGRACAO_LOG L SET RESOLVE_INTEGRACAO = 0")
                              + QLatin1String(kRowsOfTheSend));
    bindSend(close, entry, lastBefore);
    // No row count is checked: closing nothing is not an error.
    close.exec();
}

// Tabs separate the fields, so tabs and line breaks inside a field become spaces. Example: the
// label "a\tb" prints as "a b". pending prints as 1 or 0.
QString LogBook::fieldsLine(const LogEntry &entry)
{
    // One row a line: nothing of a field may open another.
    auto flat = [](QString text) {
        // The lambda takes its text by value, so replace works on a copy and the entry is left
        // unchanged.
        return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    return QStringList{db::Value(entry.id).toText(), flat(entry.timestamp), flat(entry.api), flat(entry.resource),
                       flat(entry.label), flat(entry.key), flat(entry.situation),
                       entry.pending ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char('\t'));
}

// request and answer are empty unless the entry came from row().
QString LogBook::describe(const LogEntry &entry)
{
    return QStringList{fieldsLine(entry), QStringLiteral("--- envio"), prettyText(entry.request), QStringLiteral("--- retorno"),
                       prettyText(entry.answer)}
        .join(QLatin1Char('\n'));
}

QStringList LogBook::situations()
{
    QStringList out;
    // The list keeps this fixed order of outcomes, which is the order a filter offers them in.
    for (int status : {200, 999, 500, 0})
        out << IntegrationConsole::outcome(status).situacao;
    return out;
}

} // namespace rot::monitoring
