/*
 * Writes a list of records as a plain text file, one line per record, into the export folder.
 * GenericOrderWriter and GenericClientWriter each supply a file prefix, a subject and a function
 * that builds line i. GenericTextWriter::writeLines checks the folder, names the file from the
 * prefix and a time stamp, fills it under progress and records its path as written.
 */
#include "routing/generic/GenericWriters.h"

#include "platform/base/AtomicSave.h"
#include "platform/text/ExportTextFile.h"
#include "platform/ui/Progress.h"
#include "routing/RoutingFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rot {

bool GenericTextWriter::writeLines(const QString &prefix, const QString &subject, int count,
                                   const std::function<QString(int)> &line)
{
    begin();
    // The folder is checked before run, so an unset folder fails with this error and no file is
    // opened.
    if (!requireExportFolder(context())) {
        setError(QCoreApplication::translate("GenericWriters", "Pasta de exportação não configurada."));
        return false;
    }
    return run(subject, [&] {
        context().progress.showProgress(count, QStringLiteral("..."));
        // Two exports in the same second take the next free name instead of replacing the first.
        ExportTextFile file(FreeFileName{timeStampedStem(context(), prefix), QStringLiteral(".txt")}, files());
        const QString path = file.path();
        context().progress.setLabel(
            QCoreApplication::translate("GenericWriters", "Gerando Arquivo %1...").arg(QFileInfo(path).fileName()));
        for (int i = 0; i < count; ++i) {
            // Positions run from 0 to count-1 against the maximum of count set above; an empty
            // list still opens and closes an empty file.
            context().progress.setPosition(i);
            file.writeLine(line(i));
        }
        file.close();
        // The path is recorded only after close, once every line is in the file.
        setWritten(path);
    });
}

bool GenericOrderWriter::write(const std::vector<TPedidoRoteirizador> &orders)
{
    return writeLines(QStringLiteral("PED"), QCoreApplication::translate("GenericWriters", "pedidos"), int(orders.size()),
                      [&](int i) {
                          const TPedidoRoteirizador &p = orders[size_t(i)];
                          return p.idCliente + p.numeroPedido + p.pedidoInativo + p.peso + p.volume;
                      });
}

bool GenericClientWriter::write(const std::vector<TClienteRoteirizador> &clients)
{
    return writeLines(QStringLiteral("CLI"), QCoreApplication::translate("GenericWriters", "clientes"),
                      int(clients.size()), [&](int i) {
                          const TClienteRoteirizador &c = clients[size_t(i)];
                          return c.id + c.nome + c.endereco + c.cidade + c.estado + c.cep + c.telefone + c.fax;
                      });
}

} // namespace rot
