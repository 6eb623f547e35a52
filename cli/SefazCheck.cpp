/*
 * Runs the SEFAZ client check on pending orders, each result line going to standard error. The
 * second overload collects the ticked orders flagged for consultation, reopens the period's
 * pending list with the check's own fields, ticks just those orders there, runs the first overload
 * on it, and unticks in the caller's list each order the check unticked.
 */
#include "SefazCheck.h"

#include "Console.h"

#include "orders/ListPeriod.h"
#include "orders/OrderLists.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "registration/CnpjConsultation.h"
#include "registration/SefazClientCheck.h"

#include <QHash>

namespace rot::cli {

void checkClientsAtSefaz(db::Database &db, ui::Progress &progress, db::DataSet &pendentes)
{
    using namespace registration;
    // With nothing to consult, no HTTP client or consultation is created.
    if (!SefazClientCheck::temPedidosParaConsultar(pendentes))
        return;
    net::HttpClient http;
    CnpjConsultation consultation(db, http);
    SefazClientCheck(db, consultation, progress).consultarDadosSefaz(pendentes, [](const LinhaConsulta &linha) {
        // The order number prints without decimals, so 1234.0 shows as "1234".
        printError(QStringLiteral("SEFAZ %1 %2: %3 (bloqueado: %4)")
                       .arg(QString::number(linha.pedido, 'f', 0), linha.cliente.trimmed(), linha.situacao, linha.bloqueado));
    });
}

void checkClientsAtSefaz(db::Database &db, ui::Progress &progress, db::DataSet &pendentes, double company,
                         const ListPeriod &period)
{
    const int tick = pendentes.requireField(QStringLiteral("SELECIONADO"));
    const int consulta = pendentes.requireField(QStringLiteral("CONSULTA_SEFAZ"));
    const int pedido = pendentes.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    // If two rows share an order number, the later row replaces the earlier one here, so only it
    // can be unticked.
    QHash<qint64, int> toConsult; // order -> its row in the list
    for (int row = 0; row < pendentes.recordCount(); ++row)
        if (pendentes.value(row, tick).toInt() == 1 && pendentes.value(row, consulta).toDouble() > 0)
            toConsult.insert(qint64(pendentes.value(row, pedido).toDouble()), row);
    if (toConsult.isEmpty())
        return;
    // The pending-list query is wrapped to keep only the rows SEFAZ must see, ordered by order
    // number.
    db::Query clients(db, QStringLiteral("SELECT L.* FROM (\n%1\n) L WHERE L.CONSULTA_SEFAZ > 0 ORDER BY L.SEQUENCIAL_PEDIDO")
                              .arg(orderListSql(OrderList::Pendentes, registration::SefazClientCheck::listFields())));
    openForPeriod(clients, company, period);
    const int clientTick = clients.requireField(QStringLiteral("SELECIONADO"));
    const int clientOrder = clients.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    const auto orderAt = [&](int row) { return qint64(clients.value(row, clientOrder).toDouble()); };
    for (int row = 0; row < clients.recordCount(); ++row)
        if (toConsult.contains(orderAt(row)))
            clients.setValue(row, clientTick, 1);
    checkClientsAtSefaz(db, progress, clients);
    // Every consulted order was ticked just above, so a zero here means the check unticked it;
    // rows for orders the caller did not tick are ignored.
    for (int row = 0; row < clients.recordCount(); ++row)
        if (clients.value(row, clientTick).toInt() == 0 && toConsult.contains(orderAt(row)))
            pendentes.setValue(toConsult.value(orderAt(row)), tick, 0);
}

} // namespace rot::cli
