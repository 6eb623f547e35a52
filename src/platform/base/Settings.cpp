#include "platform/base/Settings.h"

#include <QDir>
#include <QSettings>

namespace rot {

namespace {
QString configFile()
{
    const QByteArray explicitPath = qgetenv("ROTEIRIZACAO_CONFIG");
    if (!explicitPath.isEmpty())
        return QString::fromLocal8Bit(explicitPath);
    return QDir::homePath() + QStringLiteral("/.config/roteirizacao/roteirizacao.ini");
}
} // namespace

QString Settings::value(const QString &name, const QString &fallback)
{
    const QByteArray env = qgetenv(("ROTEIRIZACAO_" + name.toUpper()).toLatin1());
    if (!env.isNull())
        return QString::fromLocal8Bit(env);
    QSettings file(configFile(), QSettings::IniFormat);
    return file.value(QStringLiteral("roteirizacao/") + name, fallback).toString();
}

} // namespace rot
