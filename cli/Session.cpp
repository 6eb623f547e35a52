#include "Session.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/base/Settings.h"

#include <QCoreApplication>
#include <vector>

namespace rot::cli {

namespace {
// A server that accepts and never answers must not hold a scheduled run for ever:
// connections time out after the setting DB_CONNECT_TIMEOUT (seconds, 15 by
// default), unless the connection string or PGCONNECT_TIMEOUT says otherwise.
PGconn *connect(const QString &conninfo)
{
    const QByteArray timeout = Settings::value(QStringLiteral("DB_CONNECT_TIMEOUT"), QStringLiteral("15")).toUtf8();
    const QByteArray dbname = conninfo.toUtf8();
    std::vector<const char *> keys;
    std::vector<const char *> values;
    if (!qEnvironmentVariableIsSet("PGCONNECT_TIMEOUT")) {
        keys.push_back("connect_timeout");
        values.push_back(timeout.constData());
    }
    // The connection string's own settings come after, so they win.
    keys.push_back("dbname");
    values.push_back(dbname.constData());
    keys.push_back(nullptr);
    values.push_back(nullptr);
    return PQconnectdbParams(keys.data(), values.data(), 1);
}

// libpq's text in one line: it may spread over several.
QString oneLine(const char *text)
{
    return QString::fromUtf8(text).simplified();
}
} // namespace

Session::Session(const QString &conninfo, int company)
    : m_connection(connect(conninfo), &PQfinish), m_company(company)
{
    if (PQstatus(m_connection.get()) != CONNECTION_OK)
        throw Error(QCoreApplication::translate("Session", "Não foi possível conectar ao banco de dados: verifique o servidor,"
                                                           " a porta, o banco, o usuário e a senha (--conninfo ou PG*).")
                    + QLatin1Char('\n') + oneLine(PQerrorMessage(m_connection.get())));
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
