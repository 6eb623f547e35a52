#include "platform/base/Settings.h"

#include <QDir>
#include <QSettings>

namespace rot {

namespace {
QString configFile()
{
    const QString explicitPath = qEnvironmentVariable("ROTEIRIZACAO_CONFIG");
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
} // namespace

QString Settings::value(const QString &name, const QString &fallback)
{
    const QString variable = QStringLiteral("ROTEIRIZACAO_") + name.toUpper();
    if (qEnvironmentVariableIsSet(variable.toLatin1().constData()))
        return qEnvironmentVariable(variable.toLatin1().constData());
    QSettings file(configFile(), QSettings::IniFormat);
    return file.value(QStringLiteral("roteirizacao/") + name, fallback).toString();
}

} // namespace rot
