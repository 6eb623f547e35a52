#include "Session.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/base/Settings.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace rot::cli {

namespace {
// libpq's text in one line: it may spread over several.
QString oneLine(const char *text)
{
    return QString::fromUtf8(text).simplified();
}

// The parts of a connection, by libpq keyword.
using ConnectionParts = std::map<std::string, std::string>;

// A connection string's value, quoted so that any character stays the value's.
QString quoted(QString value)
{
    value.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// Adds the parts a connection string names; with skipWhereEnvironmentSays, not
// those whose PG* variable is set, since the environment outranks the settings.
void addParts(ConnectionParts &parts, const QString &conninfo, bool skipWhereEnvironmentSays, const QString &source)
{
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        const QString detail = error ? oneLine(error) : QString();
        PQfreemem(error);
        throw Error(QCoreApplication::translate("Session", "A conexão dada em %1 não pôde ser lida: %2").arg(source, detail));
    }
    for (const PQconninfoOption *option = options; option->keyword; ++option) {
        if (!option->val || !*option->val)
            continue;
        if (skipWhereEnvironmentSays && option->envvar && qEnvironmentVariableIsSet(option->envvar))
            continue;
        parts[option->keyword] = option->val;
    }
    PQconninfoFree(options);
}

void addSetting(ConnectionParts &parts, const char *keyword, const QString &setting)
{
    const QString value = Settings::value(setting);
    if (!value.isEmpty())
        addParts(parts, QLatin1String(keyword) + QLatin1Char('=') + quoted(value), true, setting);
}

// The server the settings name (DB_SERVER) is one whole: none of it applies when
// --conninfo or the environment names a service, and its host, address and port
// none when either names any of them; a mix could reach another server.
void addServerSetting(ConnectionParts &parts, const ConnectionParts &given)
{
    const auto names = [&](const char *keyword, const char *variable) { return given.count(keyword) || qEnvironmentVariableIsSet(variable); };
    if (names("service", "PGSERVICE"))
        return;
    ConnectionParts server;
    addParts(server, Settings::value(QStringLiteral("DB_SERVER")), true, QStringLiteral("DB_SERVER"));
    if (names("host", "PGHOST") || names("hostaddr", "PGHOSTADDR") || names("port", "PGPORT")) {
        for (const char *keyword : {"host", "hostaddr", "port"})
            server.erase(keyword);
    }
    parts.insert(server.begin(), server.end());
}

// --conninfo: a connection string, a URI, or a database's name alone.
ConnectionParts givenParts(const QString &conninfo)
{
    const bool bareName = !conninfo.isEmpty() && !conninfo.contains(QLatin1Char('='))
                          && !conninfo.startsWith(QLatin1String("postgres"));
    ConnectionParts given;
    addParts(given, bareName ? QStringLiteral("dbname=") + quoted(conninfo) : conninfo, false, QStringLiteral("--conninfo"));
    return given;
}

// Each part of the connection comes from the first that names it: --conninfo, the
// PG* environment, the settings (DB_SERVER, a connection string, then DB_USER and
// DB_PASSWORD); libpq reads ~/.pgpass when none gives a password. A server that
// accepts and never answers must not hold a scheduled run for ever: connections
// time out after the setting DB_CONNECT_TIMEOUT (seconds, 15 by default).
PGconn *connect(const QString &conninfo)
{
    const ConnectionParts given = givenParts(conninfo);
    ConnectionParts parts;
    addSetting(parts, "connect_timeout", QStringLiteral("DB_CONNECT_TIMEOUT"));
    if (!parts.count("connect_timeout") && !qEnvironmentVariableIsSet("PGCONNECT_TIMEOUT"))
        parts["connect_timeout"] = "15";
    addServerSetting(parts, given);
    addSetting(parts, "user", QStringLiteral("DB_USER"));
    addSetting(parts, "password", QStringLiteral("DB_PASSWORD"));
    for (const auto &[keyword, value] : given)
        parts[keyword] = value;
    std::vector<const char *> keys;
    std::vector<const char *> values;
    for (const auto &[keyword, value] : parts) {
        keys.push_back(keyword.c_str());
        values.push_back(value.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    return PQconnectdbParams(keys.data(), values.data(), 0);
}

// A lock another workstation holds (a screen left open in a transaction) must not
// hold a scheduled run for ever either: lock waits end after DB_LOCK_TIMEOUT
// (seconds, 60 by default; 0 waits without end), said in words as any conflict.
QByteArray lockTimeout()
{
    bool ok = false;
    const qint64 seconds = Settings::value(QStringLiteral("DB_LOCK_TIMEOUT"), QStringLiteral("60")).trimmed().toLongLong(&ok);
    // The server takes up to INT_MAX milliseconds; 0 waits without end.
    return QByteArray::number(ok && seconds > 0 ? std::min<qint64>(seconds * 1000, INT_MAX) : 0);
}

} // namespace

Session::Session(const QString &conninfo, int company)
    : m_connection(connect(conninfo), &PQfinish), m_company(company)
{
    if (PQstatus(m_connection.get()) != CONNECTION_OK)
        throw Error(QCoreApplication::translate("Session", "Não foi possível conectar ao banco de dados: verifique o servidor,"
                                                           " a porta, o banco, o usuário e a senha (--conninfo, PG* ou DB_SERVER, DB_USER,"
                                                           " DB_PASSWORD).")
                    + QLatin1Char('\n') + oneLine(PQerrorMessage(m_connection.get())));
    exec("SELECT set_config('lock_timeout', $1, false)", lockTimeout());
    exec("CALL orvex.set_nls_parameters()", {});
    exec("CALL orvex.pkg_orvex_set_empresa($1)", QByteArray::number(company));
    m_database.adopt(m_connection.get());
    // Every command names its company; one that does not exist stops it before any question.
    if (BuscaValor(m_database, QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                   QStringLiteral("CODIGO_EMPRESA"), double(company))
            .isNull())
        throw Error(QCoreApplication::translate("Session", "Empresa %1 não encontrada.").arg(company));
    // Routines that reach the dialogs through the shared service find the console too.
    auto dialogs = std::make_unique<ConsoleDialogs>();
    m_dialogs = dialogs.get();
    m_previousDialogs = ui::DialogService::install(std::move(dialogs));
}

Session::~Session()
{
    ui::DialogService::install(std::move(m_previousDialogs));
    m_database.close();
}

void Session::exec(const char *sql, const QByteArray &param)
{
    const char *values[] = {param.constData()};
    PGresult *result = PQexecParams(m_connection.get(), sql, param.isNull() ? 0 : 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    if (!ok)
        throw Error(QString::fromUtf8(PQerrorMessage(m_connection.get())).trimmed());
}

} // namespace rot::cli
