/*
 * Two helpers for the export file writers: a check that the export folder is set, and the path
 * stem of a file named after the server's time in that folder.
 */
#include "routing/RoutingFiles.h"

#include "host/DatabaseRoutines.h"
#include "platform/db/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "routing/ExportWriter.h"

#include <QCoreApplication>
#include <QDir>

namespace rot {

bool requireExportFolder(const ExportContext &context)
{
    // A folder of blanks counts as unset, although the folder is used untrimmed elsewhere.
    if (!context.folder.trimmed().isEmpty())
        return true;
    context.dialogs.message(ui::MessageKind::Error,
                            QCoreApplication::translate("RoutingFiles",
                                                        "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho "
                                                        "Arquivo Exportação\" nos Parâmetros Venda aba \"Roteirização\". "
                                                        "Por favor verifique."));
    // The bar goes too, and false tells the caller to stop.
    context.progress.hideProgress();
    return false;
}

QString timeStampedStem(const ExportContext &context, const QString &prefix)
{
    QString stamp = db::Value(DataHoraServidor(context.database)).toText();
    stamp.remove(QLatin1Char('/')).remove(QLatin1Char(':')).replace(QLatin1Char(' '), QLatin1Char('_'));
    // The folder and the name are joined with '/', then every separator becomes the platform's
    // own.
    return QDir::toNativeSeparators(context.folder + QLatin1Char('/') + prefix + stamp);
}

} // namespace rot
