// roteirizacao console: the integration console's log without a screen: the
// rows, one row with its request and answer, retries, closing by hand, and the
// count of rows that need attention for a scheduled alert.
#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "MonitoringRun.h"
#include "Session.h"

#include "monitoring/console/LogBook.h"
#include "monitoring/console/LogRetry.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"

#include <cstdio>

namespace rot::cli {

namespace {

// Ids travel as doubles here; this renders one through db::Value's text form so every output line
// and message shows ids the same way.
QString idText(double id)
{
    return db::Value(id).toText();
}

// The row's JSON form leaves out request and answer, which show adds on its own; pending is
// written as 1 or 0 and the id as a whole number.
net::Json toJson(const monitoring::LogEntry &entry)
{
    net::Json json = net::Json::object();
    json["id"] = qint64(entry.id);
    json["timestamp"] = entry.timestamp.toStdString();
    json["api"] = entry.api.toStdString();
    json["resource"] = entry.resource.toStdString();
    json["label"] = entry.label.toStdString();
    json["key"] = entry.key.toStdString();
    json["situation"] = entry.situation.toStdString();
    json["pending"] = entry.pending ? 1 : 0;
    json["message"] = entry.message.toStdString();
    return json;
}

void printJson(const net::Json &json)
{
    printLines({net::toText(json)});
}

// A whole number for an id (the log's and the API's).
double idOf(const QString &text, const char *what)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    // Non-numeric, zero and negative text are all refused: "12a", "0" and "-5" throw, while "12"
    // gives 12.0.
    if (!ok || id <= 0)
        throw UsageError(QStringLiteral("%1 takes a number: \"%2\"").arg(QLatin1String(what), text));
    return double(id);
}

std::vector<double> logIds(const QStringList &words)
{
    // Each word may hold several ids: the words "4" and "7,,9" give {4, 7, 9}. Empty pieces are
    // dropped, and duplicates are kept.
    std::vector<double> ids;
    for (const QString &word : words)
        for (const QString &part : word.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.push_back(idOf(part.trimmed(), "a log row"));
    return ids;
}

// These options are shared by the subcommands; each one passes only the options it accepts, so any
// other option is an unknown-option usage error.
const QCommandLineOption kApi(QStringLiteral("api"), QStringLiteral("An API (id_integracao_api)."), QStringLiteral("id"));
const QCommandLineOption kPending(QStringLiteral("pending"), QStringLiteral("Only the rows that need attention."));
const QCommandLineOption kJson(QStringLiteral("json"), QStringLiteral("One JSON document."));
const QCommandLineOption kReason(QStringLiteral("reason"), QStringLiteral("Why the rows are closed by hand."), QStringLiteral("text"));

// --company is optional here: the console's rows belong to the installation.
int sessionCompany(const Arguments &args)
{
    // Without --company the session opens for company 1; with it, company() still validates the
    // code.
    return args.isSet(QStringLiteral("company")) ? args.company() : 1;
}

// Only list filters by company: elsewhere the option would be ignored, and a script would not know.
void refuseCompany(const Arguments &args, const char *command)
{
    if (args.isSet(QStringLiteral("company")))
        throw UsageError(QStringLiteral("console %1 takes no --company: the console's rows belong to the installation")
                             .arg(QLatin1String(command)));
}

// --api, which must name an API of the console; 0 when not given.
double apiOf(const Arguments &args, db::Database &db)
{
    if (!args.isSet(QStringLiteral("api")))
        return 0;
    const double id = idOf(args.value(QStringLiteral("api")), "--api");
    // The id is checked against INTEGRACAO_API so a mistyped API fails with an error instead of
    // giving an empty list or a zero count.
    db::Query api(db, QStringLiteral("SELECT 1 FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID"));
    api.setParam(QStringLiteral("ID"), id);
    api.open();
    if (api.recordCount() == 0)
        throw Error(QCoreApplication::translate("ConsoleCommand", "A API %1 não existe no console de integração.").arg(idText(id)));
    return id;
}

void reportMissingRow(double id)
{
    printError(QCoreApplication::translate("ConsoleCommand", "O registro %1 não existe no log de integração.").arg(idText(id)));
}

int list(const QStringList &arguments)
{
    const Arguments args(arguments, {kApi, kPending, kJson, Arguments::periodFrom(), Arguments::periodTo()});
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(args.positional().first()));
    monitoring::LogFilter filter;
    filter.pendingOnly = args.isSet(QStringLiteral("pending"));
    // Without --from and --to, the filter keeps the period that LogFilter starts with.
    if (const auto period = args.period()) {
        filter.from = period->from;
        filter.to = period->to;
    }
    // list is the only subcommand where --company filters rows; the same code also opens the
    // session.
    if (args.isSet(QStringLiteral("company")))
        filter.codigoEmpresa = args.company();
    Session session(args.conninfo(), sessionCompany(args));
    // apiOf needs the database, so the API is resolved only after the Session opens.
    filter.idApi = apiOf(args, session.database());
    const std::vector<monitoring::LogEntry> rows = monitoring::LogBook(session.database()).rows(filter);
    // JSON output is always one array, "[]" when no rows match, while text output prints nothing
    // for an empty result.
    if (args.isSet(QStringLiteral("json"))) {
        net::Json array = net::Json::array();
        for (const monitoring::LogEntry &entry : rows)
            array.push_back(toJson(entry));
        printJson(array);
        return Finished;
    }
    QStringList lines;
    for (const monitoring::LogEntry &entry : rows)
        lines << monitoring::LogBook::fieldsLine(entry);
    printLines(lines);
    return Finished;
}

int show(const QStringList &arguments)
{
    const Arguments args(arguments, {kJson});
    if (args.positional().size() != 1)
        throw UsageError(QStringLiteral("show takes one log row"));
    const double id = idOf(args.positional().first(), "a log row");
    refuseCompany(args, "show");
    // refuseCompany has already thrown on --company, so this session always opens for company 1.
    Session session(args.conninfo(), sessionCompany(args));
    const auto entry = monitoring::LogBook(session.database()).row(id);
    // A missing row is reported on standard error and ends as Stopped, not as a usage error.
    if (!entry) {
        reportMissingRow(id);
        return Stopped;
    }
    if (args.isSet(QStringLiteral("json"))) {
        net::Json json = toJson(*entry);
        json["request"] = entry->request.toStdString();
        json["answer"] = entry->answer.toStdString();
        printJson(json);
        return Finished;
    }
    printLines({monitoring::LogBook::describe(*entry)});
    return Finished;
}

int retry(const QStringList &arguments)
{
    const Arguments args(arguments, {kApi, kPending});
    const bool pending = args.isSet(QStringLiteral("pending"));
    // Exactly one of log rows or --pending is accepted: "retry" alone and "retry --pending 5" both
    // throw.
    if (pending == !args.positional().isEmpty())
        throw UsageError(QStringLiteral("retry takes log rows or --pending"));
    if (args.isSet(QStringLiteral("api")) && !pending)
        throw UsageError(QStringLiteral("--api goes with --pending"));
    refuseCompany(args, "retry");
    Session session(args.conninfo(), sessionCompany(args));
    std::vector<double> ids;
    if (pending) {
        monitoring::LogFilter filter;
        // --api narrows only the pending query; with explicit rows it was refused above.
        filter.idApi = apiOf(args, session.database());
        filter.pendingOnly = true;
        // Newest first: a retry that succeeds closes the earlier rows of its
        // resource and subject, which are not sent again.
        for (const monitoring::LogEntry &entry : monitoring::LogBook(session.database()).rows(filter))
            ids.push_back(entry.id);
    } else {
        ids = logIds(args.positional());
    }
    net::HttpClient http;
    ConsoleMonitoringLog log;
    monitoring::LogRetry retry(session.database(), http, log);
    // Starts true, so a retry with no pending rows has nothing to fail and exits Finished.
    bool every = true;
    for (const monitoring::RetryOutcome &outcome : retry.retry(ids, session.progress())) {
        every &= outcome.ok;
        // Each outcome is one tab-separated line of id, "ok" or "falhou", and the reason with its
        // newlines turned into spaces, e.g. "12\tfalhou\ttimeout", so a script can read it line by
        // line.
        printLines({QStringList{idText(outcome.id), outcome.ok ? QStringLiteral("ok") : QStringLiteral("falhou"),
                                QString(outcome.reason).replace(QLatin1Char('\n'), QLatin1Char(' '))}
                        .join(QLatin1Char('\t'))});
    }
    return every ? Finished : Stopped;
}

int resolve(const QStringList &arguments)
{
    const Arguments args(arguments, {kReason});
    if (args.positional().isEmpty())
        throw UsageError(QStringLiteral("resolve takes log rows"));
    // A reason made only of spaces counts as no reason.
    if (args.value(QStringLiteral("reason")).trimmed().isEmpty())
        throw UsageError(QStringLiteral("--reason TEXT is required"));
    const std::vector<double> ids = logIds(args.positional());
    refuseCompany(args, "resolve");
    Session session(args.conninfo(), sessionCompany(args));
    monitoring::LogBook book(session.database());
    // resolve returns the ids it closed; any other id either does not exist or did not need
    // attention.
    const std::vector<double> closed = book.resolve(ids, args.value(QStringLiteral("reason")));
    bool every = true;
    for (double id : ids) {
        const bool done = std::find(closed.begin(), closed.end(), id) != closed.end();
        every &= done;
        // Rows left open are told apart: a missing row gets an error on standard error, while an
        // existing row is listed as not needing attention. Both make the exit Stopped.
        if (!done && !book.row(id)) {
            reportMissingRow(id);
            continue;
        }
        printLines({idText(id) + QLatin1Char('\t')
                    + (done ? QStringLiteral("resolvido") : QCoreApplication::translate("ConsoleCommand", "não precisa de atenção"))});
    }
    return every ? Finished : Stopped;
}

int pendingCount(const QStringList &arguments)
{
    const Arguments args(arguments, {kApi});
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(args.positional().first()));
    refuseCompany(args, "pending");
    Session session(args.conninfo(), sessionCompany(args));
    const int count = monitoring::LogBook(session.database()).pendingCount(apiOf(args, session.database()));
    printLines({QString::number(count)});
    // The count is printed, and exit status 4 (NeedsAttention) when it is above zero lets a
    // scheduled job raise an alert without parsing the output.
    return count > 0 ? NeedsAttention : Finished;
}

} // namespace

// The first word picks the subcommand and the rest goes to it; no word at all, or an unknown word,
// is a usage error.
int consoleCommand(const QStringList &arguments)
{
    QStringList rest = arguments;
    const QString word = rest.isEmpty() ? QString() : rest.takeFirst();
    if (word == QLatin1String("list"))
        return list(rest);
    if (word == QLatin1String("show"))
        return show(rest);
    if (word == QLatin1String("retry"))
        return retry(rest);
    if (word == QLatin1String("resolve"))
        return resolve(rest);
    if (word == QLatin1String("pending"))
        return pendingCount(rest);
    throw UsageError(QStringLiteral("console takes list, show, retry, resolve or pending"));
}

} // namespace rot::cli
