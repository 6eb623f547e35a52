/*
 * Writes the generic layout from the ticked orders: one record per order, and one client record
 * per distinct client id, taken from the first ticked order of that client. The client file is
 * written before the order file, and each write goes through require. The status rows are built
 * from every order record, and they name the order file without its folder.
 */
#include "routing/generic/GenericRouting.h"

#include "platform/db/DataSet.h"
#include "routing/ExportSteps.h"
#include "routing/ExportWriter.h"
#include "routing/generic/GenericWriters.h"

#include <QCoreApplication>
#include <QSet>

namespace rot::routing {

ScreenMode GenericRouting::screenMode() const
{
    ScreenMode mode;
    // QT_TRANSLATE_NOOP only marks the text for translation; it stays untranslated until the
    // screen translates it in that context.
    mode.caption = QT_TRANSLATE_NOOP("rot::TF_IntegracaoPedidosRoteirizacao", "Integração Pedidos Roteirizador");
    return mode;
}

QStringList GenericRouting::orderListFields() const
{
    // The columns of its two files and the status rows' situation, nothing more.
    return {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("PEDIDO_INATIVO"), QStringLiteral("TOTAL_PESO"),
            QStringLiteral("TOTAL_QTDE"), QStringLiteral("SITUACAO"), QStringLiteral("RAZAO_SOCIAL"),
            QStringLiteral("ENDERECO"), QStringLiteral("CIDADE"), QStringLiteral("ESTADO"), QStringLiteral("CEP"),
            QStringLiteral("TELEFONE"), QStringLiteral("FAX")};
}

void GenericRouting::refuseNothingTicked(const ExportContext &context) const
{
    // The shared no-selection refusal replaces the default folder-then-order checks.
    refuseNothingSelected(context);
}

ExportedOrders GenericRouting::writeOrders(const ExportContext &context, const OrderSelection &selection) const
{
    std::vector<TPedidoRoteirizador> pedidos;
    std::vector<TClienteRoteirizador> clientes;
    QSet<QString> clientesVistos;
    // For example, ticked rows for clients A, B and A give three order records but only two client
    // records, A's built from its first row.
    for (int row : selection.ticked) {
        pedidos.push_back(pedidoRoteirizador(selection.rows, row));
        TClienteRoteirizador cliente = clienteRoteirizador(selection.rows, row);
        // The first ticked order of a client decides its record.
        if (!clientesVistos.contains(cliente.id)) {
            clientesVistos.insert(cliente.id);
            clientes.push_back(std::move(cliente));
        }
    }
    GenericClientWriter clientWriter(context);
    // A failed client file ends the run by require, so no order file is written after it.
    require(clientWriter.write(clientes));
    GenericOrderWriter orderWriter(context);
    require(orderWriter.write(pedidos));
    ExportedOrders exported;
    // One status per order record, in ticked order, whatever client it belongs to.
    exported.orders = orderStatuses(pedidos);
    exported.orderFile = orderWriter.filePath();
    // The status rows will carry the file's bare name.
    exported.bareNames = true;
    // The success message comes only after both files were written.
    informSuccess(context);
    return exported;
}

} // namespace rot::routing
