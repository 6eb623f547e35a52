#pragma once

#include <QDate>
#include "platform/base/AtomicSave.h"

#include <QString>

namespace rot {

// The dated export name for prefix in folder: <prefix>-dd-mm-yyyy then ".txt".
// Creates the folder with its missing parents first; raises rot::Error when it cannot.
FreeFileName datedExportName(const QString &folder, const QString &prefix, const QDate &serverDate);

// The name of a dated export file in folder: <prefix>-dd-mm-yyyy.txt, or
// <prefix>-dd-mm-yyyy_<n>.txt with the smallest n whose file does not exist,
// so an earlier file of the same day is never overwritten. Creates the folder
// with its missing parents first; raises rot::Error when it cannot.
QString datedExportFileName(const QString &folder, const QString &prefix, const QDate &serverDate);

// stem + extension, or stem + "_<n>" + extension with the smallest n whose
// file does not exist.
QString firstFreeFileName(const QString &stem, const QString &extension);

} // namespace rot
