/*
 * Opens a libpq connection from the settings and prepares it as the host's session before any
 * plug-in binds to it. A failed login releases the handle and throws with the server's message.
 * Otherwise two stored procedures set the formats and the company, and then the session rows are
 * inserted in order. Every statement goes through exec, which passes its parameters as UTF-8 text
 * and throws on any result other than command-OK or tuples-OK. The destructor finishes the
 * connection.
 */
#include "HostSession.h"

#include <QStringList>
#include <stdexcept>
#include <vector>

HostSession::HostSession(const Settings &settings)
    : m_connection(PQconnectdb(settings.conninfo.toUtf8().constData()))
{
    // PQconnectdb returns a handle even when it fails, so the handle is finished here: a
    // constructor that throws never runs the destructor.
    if (PQstatus(m_connection) != CONNECTION_OK) {
        // The message is copied before PQfinish frees the connection that owns it.
        const std::string reason = PQerrorMessage(m_connection);
        PQfinish(m_connection);
        throw std::runtime_error("Não foi possível conectar ao banco de dados: " + reason);
    }
    exec("CALL orvex.set_nls_parameters()");
    exec("CALL orvex.pkg_orvex_set_empresa($1)", {QString::number(settings.company)});
    // The parameters the plug-in collects when it binds to this session.
    const QStringList rows[] = {
        {QStringLiteral("*BDE*LANGUAGE"), QString::number(settings.language)},
        {QStringLiteral("*BDE*DEFAULT COMPANY"), QString::number(settings.company)},
        {QStringLiteral("*BDE*USER NAME"), QString::fromUtf8(PQuser(m_connection))},
        {QStringLiteral("*BDE*SERVER NAME"), QString::fromUtf8(PQdb(m_connection))},
    };
    // n_value numbers the rows in insertion order, 1 to 4, and the trip row, when present, takes
    // 5.
    int order = 0;
    for (const QStringList &row : rows)
        exec("insert into orvex.orvex_session (name, c_value, n_value) values ($1, $2, $3)",
             {row[0], row[1], QString::number(++order)});
    if (!settings.trip.isEmpty())
        exec("insert into orvex.orvex_session (name, c_value, n_value) values ('*ROT*ROMANEIO', $1, $2)",
             {settings.trip, QString::number(++order)});
}

HostSession::~HostSession()
{
    PQfinish(m_connection);
}

void HostSession::exec(const char *sql, const QStringList &params)
{
    // All UTF-8 arrays are built before any pointer is taken, so growing texts cannot move the
    // data the pointers refer to.
    std::vector<QByteArray> texts;
    std::vector<const char *> values;
    for (const QString &param : params)
        texts.push_back(param.toUtf8());
    for (const QByteArray &text : texts)
        values.push_back(text.constData());
    // Null types let the server infer them, and null lengths and formats mean text parameters.
    PGresult *result = PQexecParams(m_connection, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    // The result is freed before the throw, and the message is read from the connection, which
    // still holds it.
    PQclear(result);
    if (!ok)
        throw std::runtime_error(std::string("Falha ao preparar a sessão: ") + PQerrorMessage(m_connection));
}
