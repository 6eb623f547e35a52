#pragma once

#include <QString>

namespace rot {

struct ExportContext;

// The files of the generic and Visilog layouts, built from the export records.

// An export folder of blanks only: the refusal message, the progress hidden; false.
bool requireExportFolder(const ExportContext &context);
// prefix + the server's date and time as text without '/' and ':', blanks as
// '_' (ddmmyyyy_hhmmss; ddmmyyyy alone at midnight), in the export folder.
QString timeStampedStem(const ExportContext &context, const QString &prefix);

} // namespace rot
