#include "Session.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"

#include <QCoreApplication>

namespace rot::cli {

Session::Session(const QString &conninfo, int company)
    : m_connection(PQconnectdb(conninfo.toUtf8().constData()), &PQfinish), m_company(company)
{
    if (PQstatus(m_connection.get()) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(m_connection.get())).trimmed();
        throw Error(QCoreApplication::translate("Session", "Não foi possível conectar ao banco de dados: %1").arg(reason));
    }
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
