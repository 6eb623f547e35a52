/*
 * Holds the checks and messages that the routing system exports share. Each refusal shows a
 * message and throws Abort so the caller's run ends; most also hide the progress first.
 * marcarPedidosSelecionados refills key 1 of ORVEX.CLAUSULA_IN with the ticked orders, which the
 * export statements then read. informSuccess delays its message until the shared file batch is
 * published.
 */
#include "routing/ExportSteps.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "routing/ExportWriter.h"

#include <QCoreApplication>
#include <cmath>

namespace rot {

int marcarPedidosSelecionados(db::Database &db, const db::DataSet &rows, const std::vector<int> &ticked)
{
    // Key 1 is cleared before the open check, so a closed list leaves it empty and returns 0,
    // which requireKeyList refuses.
    LimpaClausulaIn(db, 1);
    if (!rows.isOpen())
        return 0;
    const int pedido = rows.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    QList<double> pedidos;
    pedidos.reserve(qsizetype(ticked.size()));
    for (int row : ticked)
        pedidos << std::trunc(rows.value(row, pedido).toDouble());
    InsereClausulaIn(db, 1, pedidos);
    return int(pedidos.size());
}

} // namespace rot

namespace rot::routing {

namespace {
[[noreturn]] void refuse(const ExportContext &context, const char *text)
{
    // The text is translated at run time in the "OrderExportRun" context; QT_TRANSLATE_NOOP at the
    // callers only marks it for extraction.
    context.dialogs.message(ui::MessageKind::Error, QCoreApplication::translate("OrderExportRun", text));
    context.progress.hideProgress();
    throw Abort();
}
} // namespace

void requireFolder(const ExportContext &context)
{
    // trimmed() makes a folder of blanks count as empty.
    if (!context.folder.trimmed().isEmpty())
        return;
    refuse(context, QT_TRANSLATE_NOOP("OrderExportRun",
        "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
        "\"Roteirização\". Por favor verifique."));
}

void refuseNothingSelected(const ExportContext &context)
{
    context.dialogs.message(ui::MessageKind::Warning,
                            QCoreApplication::translate("OrderExportRun", "Nenhum pedido selecionado."));
    context.progress.hideProgress();
    throw Abort();
}

void refuseNoOrder(const ExportContext &context)
{
    refuse(context, QT_TRANSLATE_NOOP("OrderExportRun",
        "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));
}

void refuseFileExport(const ExportContext &context)
{
    context.dialogs.message(ui::MessageKind::Error,
                            QCoreApplication::translate("OrderExportRun",
                                                        "OPERAÇÃO NÃO PERMITIDA! Os pedidos desta empresa são enviados"
                                                        " pela plataforma de monitoramento, não por arquivo."));
    // Unlike the other refusals, this one leaves the progress as it is.
    throw Abort();
}

void requireKeyList(const ExportContext &context, const db::DataSet &rows, const std::vector<int> &ticked)
{
    if (marcarPedidosSelecionados(context.database, rows, ticked) < 1)
        refuseNoOrder(context);
}

void require(bool written)
{
    // The failing writer has already shown its message through ExportWriter::fail, so this only
    // ends the run.
    if (!written)
        throw Abort();
}

void informSuccess(const ExportContext &context)
{
    ui::DialogService &dialogs = context.dialogs;
    // context.files must be non-null here. dialogs is captured by reference, so the DialogService
    // must outlive the batch's publish.
    context.files->afterPublish([&dialogs] {
        dialogs.message(ui::MessageKind::Information,
                        QCoreApplication::translate("OrderExportRun", "Arquivo gerado com sucesso!"));
    });
}

} // namespace rot::routing
