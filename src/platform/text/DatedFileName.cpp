#include "platform/text/DatedFileName.h"

#include "platform/base/Error.h"
#include "platform/text/RegionalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rot {

QString datedExportFileName(const QString &folder, const QString &prefix, const QDate &serverDate)
{
    if (!QDir().mkpath(folder))
        throw Error(QCoreApplication::translate("DatedFileName", "Não foi possível criar a pasta \"%1\".")
                        .arg(QDir::toNativeSeparators(folder)));

    const QString stem = folder + QDir::separator() + prefix + QLatin1Char('-')
                         + serverDate.toString(kShortDateFormat).replace(QLatin1Char('/'), QLatin1Char('-'));
    return firstFreeFileName(stem, QStringLiteral(".txt"));
}

QString firstFreeFileName(const QString &stem, const QString &extension)
{
    QString name = stem + extension;
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = stem + QLatin1Char('_') + QString::number(n) + extension;
    return name;
}

} // namespace rot
