/*
 * Reads installation settings. An environment variable ROTEIRIZACAO_<NAME> wins; otherwise the
 * [roteirizacao] group of the settings file is read, unless fileProblem finds a reason to refuse
 * that file, and then the fallback is returned. fileProblem runs again on each read, so a file
 * fixed later counts at the next read.
 */
#include "platform/base/Settings.h"

#include "platform/base/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace rot {

namespace {
const char *const kConfigVariable = "ROTEIRIZACAO_CONFIG";

// A non-empty ROTEIRIZACAO_CONFIG comes first, then on Windows APPDATA's
// roteirizacao/roteirizacao.ini, else ~/.config/roteirizacao/roteirizacao.ini.
QString configFile()
{
    const QString explicitPath = qEnvironmentVariable(kConfigVariable);
    if (!explicitPath.isEmpty())
        return explicitPath;
#ifdef Q_OS_WIN
    // Where a Windows user's programs keep their settings.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return QDir::fromNativeSeparators(appData) + QStringLiteral("/roteirizacao/roteirizacao.ini");
#endif
    return QDir::homePath() + QStringLiteral("/.config/roteirizacao/roteirizacao.ini");
}

// An unquoted value with a comma reads as a list: it is the text as written.
QString textOf(const QVariant &value)
{
    // QSettings reads a=b,c as the list ["b", "c"]; joining gives back "b,c".
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
}

bool holdsPassword(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("roteirizacao"));
    const QStringList keys = file.childKeys();
    // A key whose name holds PASSWORD in any case counts when its value is non-empty, as does a
    // DB_SERVER whose text mentions password.
    return std::any_of(keys.begin(), keys.end(), [&](const QString &key) {
        const QString text = textOf(file.value(key));
        if (key.contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive))
            return !text.isEmpty();
        // A connection string may carry one too.
        return key.compare(QLatin1String("DB_SERVER"), Qt::CaseInsensitive) == 0
               && text.contains(QLatin1String("password"), Qt::CaseInsensitive);
    });
}
} // namespace

QString Settings::fileProblem()
{
    const QString path = configFile();
    const QFileInfo info(path);
    if (!info.exists()) {
        // A missing default file is no problem and the values fall back; only a file named through
        // the variable must exist.
        return qEnvironmentVariableIsEmpty(kConfigVariable)
                   ? QString()
                   : QCoreApplication::translate("Settings", "O arquivo de configurações %1 (ROTEIRIZACAO_CONFIG) não existe.")
                         .arg(QDir::toNativeSeparators(path));
    }
#ifdef Q_OS_UNIX
    // Only the group and other read bits matter, and only when the file holds a password.
    if ((info.permissions() & (QFile::ReadGroup | QFile::ReadOther)) && holdsPassword(path))
        return QCoreApplication::translate("Settings", "O arquivo de configurações %1 guarda uma senha e outros usuários"
                                                       " podem lê-lo: restrinja-o ao dono (chmod 600 %1).")
            .arg(path);
#endif
    return {};
}

QString Settings::value(const QString &name, const QString &fallback)
{
    const QString variable = QStringLiteral("ROTEIRIZACAO_") + name.toUpper();
    // A variable that is set but empty still wins and yields an empty value.
    if (qEnvironmentVariableIsSet(variable.toLatin1().constData()))
        return qEnvironmentVariable(variable.toLatin1().constData());
    if (!fileProblem().isEmpty())
        return fallback;
    QSettings file(configFile(), QSettings::IniFormat);
    return textOf(file.value(QStringLiteral("roteirizacao/") + name, fallback));
}

QString Settings::required(const QString &name)
{
    const QString read = value(name);
    // An empty value from a file that was not refused is returned as it is; only a refusal becomes
    // an exception.
    if (read.isEmpty()) {
        const QString problem = fileProblem();
        if (!problem.isEmpty())
            throw Error(problem);
    }
    return read;
}

} // namespace rot
