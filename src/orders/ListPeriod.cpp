/*
 * Reopens the period-bound lists. Each function closes the query first, sets the company and the
 * two dates, and opens it again.
 */
#include "orders/ListPeriod.h"

#include "platform/db/Query.h"

namespace rot {

void openForPeriod(db::Query &list, double companyCode, const ListPeriod &period)
{
    // The query is closed first so the new parameters are used by the next open.
    list.close();
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), companyCode);
    list.setParam(QStringLiteral("DATA_INICIAL"), period.from);
    list.setParam(QStringLiteral("DATA_FINAL"), period.to);
    list.open();
}

void openInitialLoadClients(db::Query &clients, double companyCode, const ListPeriod &period)
{
    clients.close();
    // These parameter names differ from openForPeriod's and must match this query's SQL.
    clients.setParam(QStringLiteral("codigo_empresa"), companyCode);
    clients.setParam(QStringLiteral("DATA_FATURAMENTO_INICIAL"), period.from);
    clients.setParam(QStringLiteral("DATA_FATURAMENTO_FINAL"), period.to);
    clients.open();
}

} // namespace rot
