#pragma once

#include "platform/base/AtomicSave.h"

#include <QDate>
#include <QString>

namespace rot {

// The name of a dated export file in folder: <prefix>-dd-mm-yyyy.txt, or
// <prefix>-dd-mm-yyyy_<n>.txt with the smallest n whose file does not exist
// (FreeFileName::firstFree), so an earlier file of the same day is never
// overwritten. Creates the folder with its missing parents first; raises
// rot::Error when it cannot.
FreeFileName datedExportName(const QString &folder, const QString &prefix, const QDate &serverDate);

} // namespace rot
