/*
 * Writes Roadnet's send files. The order writer builds a ';'-separated order file and item file
 * together from batched queries, while the client and product writers each fill one file from a
 * query they reopen. Every writer takes a dated free file name, shows progress over the rows,
 * records the path after closing and ends with a success message.
 */
#include "routing/roadnet/RoadnetWriters.h"

#include "platform/base/AtomicSave.h"
#include "platform/db/Query.h"
#include "platform/text/ExportTextFile.h"
#include "platform/ui/Progress.h"
#include "routing/ExportLines.h"
#include "routing/ExportQueries.h"

#include <QCoreApplication>
#include <QStringList>

namespace rot {

bool RoadnetOrderWriter::write()
{
    db::Query orders(context().database, remessaPedidoSql());
    db::Query items(context().database, remessaItensPedidoSql());
    return write(orders, items);
}

bool RoadnetOrderWriter::write(db::Query &orders, db::Query &items)
{
    // The item path is cleared first so a failed run doesn't keep the path of an earlier run; it
    // is set only after both files close.
    m_itemFilePath.clear();
    return run(QCoreApplication::translate("RoadnetWriters", "pedidos"), [&] {
        reopenInBatches(orders, true);
        const FreeFileName orderName = datedFileName(QStringLiteral("Pedido"));
        const FreeFileName itemName = datedFileName(QStringLiteral("Produto"));
        ExportTextFile orderFile(orderName, files());
        const QString orderPath = orderFile.path();
        ExportTextFile itemFile(itemName, files());
        const QString itemPath = itemFile.path();
        // The progress counts orders over all batches, not items.
        startProgress(orders.totalRowCount(), orderPath);

        enum { Pedido, Cliente, Representante, NomeRepresentante, Peso, Valor, Quantidade };
        const ColumnText order(orders, {"SEQUENCIAL_PEDIDO", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
                                        "NOME_REPRESENTANTE", "TOTAL_PESO", "VALOR_TOTAL", "TOTAL_QTDE"});
        const QString separator = QStringLiteral(";");
        reopenInBatches(items, true);
        const ColumnText item(items, {"SEQUENCIAL_PEDIDO", "CODIGO_PRODUTO", "PESO_BRUTO", "VALOR_TOTAL",
                                      "QUANTIDADE_CAIXA"});
        OrderItems itemsOf(items);
        const int pedidoColumn = orders.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
        // The counter runs across all orders, so item lines are numbered through the whole file:
        // order A with two items and order B with one give 1, 2 and 3.
        int itemLine = 0;
        forEachRow(orders, context().progress, [&](int row) {
            // Seven fields are joined by ';' with no trailing separator.
            orderFile.writeLine(QStringList{order(row, Pedido), order(row, Cliente), order(row, Representante),
                                            order(row, NomeRepresentante), order(row, Peso), order(row, Valor),
                                            order(row, Quantidade)}
                                    .join(separator));
            itemsOf.of(orders.value(row, pedidoColumn).toDouble(), [&](int i) {
                itemFile.writeLine(QStringList{item(i, 0), item(i, 1), item(i, 2), item(i, 3), item(i, 4),
                                               QString::number(++itemLine)}
                                       .join(separator));
            });
        });
        // The pair goes in place together or not at all.
        orderFile.close();
        itemFile.close();
        setWritten(orderPath);
        // The item path is set after setWritten, only on success, and read back through
        // itemFilePath().
        m_itemFilePath = itemPath;
        context().progress.hideProgress();
        informSuccess(QCoreApplication::translate("RoadnetWriters", "Arquivos gerados com sucesso!"));
    });
}

bool RoadnetClientWriter::write(db::Query &clients)
{
    return run(QCoreApplication::translate("RoadnetWriters", "clientes"), [&] {
        // true sets CODIGO_EMPRESA before reopening; the query's other parameters stay as the
        // caller left them.
        reopen(clients, true);
        const FreeFileName name = datedFileName(QStringLiteral("REMESSA_CLIENTE"));
        ExportTextFile file(name, files());
        const QString path = file.path();
        const int count = clients.recordCount();
        startProgress(count, path);
        // Coordinates use CommaDecimals here, where the PathFind client writer uses AsGiven.
        const ClientLine line(clients, ClientLine::Coordinates::CommaDecimals);
        for (int row = 0; row < count; ++row) {
            context().progress.setPosition(row);
            file.writeLine(line(row));
        }
        file.close();
        setWritten(path);
        // The progress is not hidden here, unlike in the product writer.
        informSuccess(QCoreApplication::translate("RoadnetWriters", "Arquivo gerado com sucesso!"));
    });
}

bool RoadnetProductWriter::write(db::Query &products, bool initialLoad)
{
    return run(QCoreApplication::translate("RoadnetWriters", "produtos"), [&] {
        // An initial load passes true and keeps the caller's parameters; false sets
        // CODIGO_EMPRESA.
        reopen(products, !initialLoad);
        const FreeFileName name = datedFileName(QStringLiteral("REMESSA_PRODUTO"));
        ExportTextFile file(name, files());
        const QString path = file.path();
        const int count = products.recordCount();
        startProgress(count, path);
        const ColumnText product(products, {"CODIGO_PRODUTO", "DESCRICAO"});
        const QChar separator = QLatin1Char(';');
        for (int row = 0; row < count; ++row) {
            context().progress.setPosition(row);
            // Each line also ends with a separator: code XY and description Z give "XY;Z;".
            file.writeLine(product(row, 0) + separator + product(row, 1) + separator);
        }
        file.close();
        setWritten(path);
        context().progress.hideProgress();
        informSuccess(QCoreApplication::translate("RoadnetWriters", "Arquivo gerado com sucesso!"));
    });
}

} // namespace rot
