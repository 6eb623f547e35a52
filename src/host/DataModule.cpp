/*
 * Sets up the library's connection from settings and, after each connect, checks the role
 * password, switches to that role, sets session formats and selects the company. It also reads the
 * host's session parameters left in orvex_session, deleting them once read, and can switch the
 * active company later.
 */
#include "host/DataModule.h"

#include "platform/base/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/GridCaptions.h"

#include <QDir>

namespace rot {

namespace {
// Session rows are named with this prefix, and it is stripped before each NAME=value line is
// built.
const QString kSessionPrefix = QStringLiteral("*BDE*");
}

TDataModule_Library::TDataModule_Library(const QString &hostFolder, QObject *parent)
    : QObject(parent), m_database(QStringLiteral("Data_Base"))
{
    m_database.setParams(builtInParams());
    m_database.setAfterConnect([this](db::Database &database) { Database1AfterConnect(database); });
    // The captions file is optional: when it is absent the grid captions are left as they are.
    DataModuleCreate(hostFolder);
}

void TDataModule_Library::DataModuleCreate(const QString &hostFolder)
{
    const QString captions = QDir(hostFolder).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (QFile::exists(captions))
        ui::GridCaptions::load(captions, 1);
}

QStringList TDataModule_Library::builtInParams()
{
    // Server, user and password come from settings, and Database1AfterConnect reads DEFAULT
    // COMPANY back to pick the company.
    return {
        QStringLiteral("SERVER NAME=") + Settings::value(QStringLiteral("DB_SERVER")),
        QStringLiteral("USER NAME=") + Settings::value(QStringLiteral("DB_USER")),
        QStringLiteral("PASSWORD=") + Settings::value(QStringLiteral("DB_PASSWORD")),
        QStringLiteral("DEFAULT COMPANY=1"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
    };
}

QString TDataModule_Library::LeParametrosSessao()
{
    db::Query query(m_database, QStringLiteral(
        "select * from orvex.orvex_session where name like '*BDE*%' order by n_value"));
    query.open();
    QStringList lines;
    // Rows arrive in n_value order, so the joined lines keep that order.
    for (query.first(); !query.eof(); query.next()) {
        QString name = query.field(QStringLiteral("name")).toText();
        name.remove(kSessionPrefix, Qt::CaseSensitive);
        lines << name + QLatin1Char('=') + query.field(QStringLiteral("c_value")).toText();
    }
    // The rows just read are deleted with the same pattern, so each set of session parameters is
    // read only once.
    query.setSql(QStringLiteral("delete from orvex.orvex_session where name like '*BDE*%'"));
    query.exec();
    return lines.join(QLatin1Char('\n'));
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    db::Query query(m_database, QStringLiteral("CALL ORVEX.PKG_ORVEX_SET_EMPRESA(:empresa)"));
    query.setParam(QStringLiteral("empresa"), codigoEmpresa);
    query.exec();
}

void TDataModule_Library::Database1AfterConnect(db::Database &database)
{
    // SET ROLE takes no password here; the role's password is checked first.
    db::Query query(database, QStringLiteral("SELECT ORVEX.CONFERE_SENHA_PAPEL('ORVEX_USER', :senha)"));
    query.setParam(QStringLiteral("senha"), Settings::required(QStringLiteral("ROLE_PASSWORD")));
    query.exec();
    // The later calls run after SET ROLE, so they execute as ORVEX_USER.
    query.setSql(QStringLiteral("SET ROLE ORVEX_USER"));
    query.exec();
    query.setSql(QStringLiteral("CALL ORVEX.SET_NLS_PARAMETERS()"));
    query.exec();
    bool isNumber = false;
    // A missing or non-numeric DEFAULT COMPANY falls back to company 1. For example, " 7 " trims
    // to 7 and is used.
    const double empresa = database.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&isNumber);
    query.setSql(QStringLiteral("CALL ORVEX.PKG_ORVEX_SET_EMPRESA(:empresa)"));
    query.setParam(QStringLiteral("empresa"), isNumber ? empresa : 1.0);
    query.exec();
}

} // namespace rot
