/*
 * Creates the export folder with its missing parents, throwing Error if that fails. It then joins
 * folder, prefix and the server date in the short format, with slashes swapped for dashes, into a
 * native-separator stem with a ".txt" extension.
 */
#include "platform/text/DatedFileName.h"

#include "platform/base/Error.h"
#include "platform/text/RegionalSettings.h"

#include <QCoreApplication>
#include <QDir>

namespace rot {

FreeFileName datedExportName(const QString &folder, const QString &prefix, const QDate &serverDate)
{
    if (!QDir().mkpath(folder))
        throw Error(QCoreApplication::translate("DatedFileName", "Não foi possível criar a pasta \"%1\".")
                        .arg(QDir::toNativeSeparators(folder)));

    const QString stem = QDir::toNativeSeparators(
        folder + QLatin1Char('/') + prefix + QLatin1Char('-')
        + serverDate.toString(kShortDateFormat).replace(QLatin1Char('/'), QLatin1Char('-')));
    return {stem, QStringLiteral(".txt")};
}

} // namespace rot
