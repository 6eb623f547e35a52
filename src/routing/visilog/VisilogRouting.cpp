/*
 * Exports the ticked orders as an order sheet and, when any client still needs it, a client sheet
 * first. Each client is looked up once per export in CLIENTE_INTEGRACAO to choose its entry code
 * or to leave it out. Every ticked row yields an order, whether or not its client goes into the
 * client sheet.
 */
#include "routing/visilog/VisilogRouting.h"

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "routing/ExportSteps.h"
#include "routing/ExportWriter.h"
#include "routing/visilog/VisilogSheetWriters.h"

#include <QCoreApplication>
#include <QHash>

namespace rot::routing {

ScreenMode VisilogRouting::screenMode() const
{
    ScreenMode mode;
    // Only marked for the catalogue under the form's context; the text is kept untranslated here.
    mode.caption = QT_TRANSLATE_NOOP("rot::TF_IntegracaoPedidosRoteirizacao", "Integração Pedidos - Visilog");
    mode.listsRoutedOrders = true;
    return mode;
}

void VisilogRouting::refuseNothingTicked(const ExportContext &context) const
{
    // Declared noreturn, so this relies on the shared refusal never returning.
    refuseNothingSelected(context);
}

ExportedOrders VisilogRouting::writeOrders(const ExportContext &context, const OrderSelection &selection) const
{
    const db::DataSet &rows = selection.rows;
    const OrderSource source = selection.source;
    // One query is prepared for the whole export and reopened for each new client.
    db::Query verifica(context.database,
                       QStringLiteral("SELECT SITUACAO_INTEGRACAO FROM ORVEX_VEN.CLIENTE_INTEGRACAO "
                                      "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    verifica.setObjectName(QStringLiteral("Q_VerificaClienteIntegrado"));
    // The client's entry ("I" new, "A" known) or empty when it stays out of the sheet.
    const auto entrada = [&](int row) -> QString {
        // Resent orders always count as known clients, without a query.
        if (source == OrderSource::Reenvio)
            return QStringLiteral("A");
        // Closing first makes the next open run again with the new parameter.
        verifica.close();
        verifica.setParam(QStringLiteral("CODIGO_CLIENTE"), rows.value(row, QStringLiteral("CODIGO_CLIENTE")).toDouble());
        verifica.open();
        if (verifica.recordCount() == 0)
            return QStringLiteral("I");
        // No row gives "I", situation "P" gives "A", and any other situation gives empty, which
        // keeps the client out of the sheet.
        return verifica.value(0, 0).toText() == QLatin1String("P") ? QStringLiteral("A") : QString();
    };

    std::vector<TPedidoRastreador> pedidos;
    std::vector<TClienteRastreador> clientes;
    QHash<QString, QString> entradas; // the check's answer per client, asked once
    for (int row : selection.ticked) {
        pedidos.push_back(pedidoRastreador(rows, row, source));
        const QString key = rows.value(row, QStringLiteral("CODIGO_CLIENTE")).toText();
        // Keyed by the code as text, while the query takes it as a number.
        if (entradas.contains(key))
            continue;
        const QString idEntrada = entrada(row);
        // Empty answers are cached as well, so an excluded client is not queried again for its
        // later rows.
        entradas.insert(key, idEntrada);
        if (!idEntrada.isEmpty())
            clientes.push_back(clienteRastreador(rows, row, source, idEntrada));
    }

    ExportedOrders exported;
    // The client sheet is written before the order sheet, and require is applied to it before the
    // order sheet is started.
    if (!clientes.empty()) {
        VisilogClientSheetWriter clientWriter(context);
        require(clientWriter.write(clientes));
        exported.clients = std::move(clientes);
        exported.clientFile = clientWriter.filePath();
    }
    VisilogOrderSheetWriter orderWriter(context);
    require(orderWriter.write(pedidos));
    exported.orders = orderStatuses(pedidos);
    exported.orderFile = orderWriter.filePath();
    exported.bareNames = true;
    informSuccess(context);
    return exported;
}

} // namespace rot::routing
