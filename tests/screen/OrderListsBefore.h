#pragma once

#include "orders/OrderLists.h"

#include <QFile>
#include <stdexcept>

namespace rot::test {

// The order list statements as they were before their rewrite for the planner, kept
// as data beside this file to check that the rewrite returns the same rows.
inline QString orderListSqlBefore(OrderList list)
{
    const char *name = list == OrderList::Pendentes        ? "Pendentes"
                       : list == OrderList::Inconsistentes ? "Inconsistentes"
                                                           : "Enviados";
    QFile file(QStringLiteral(ROT_TESTS_DIR "/screen/data/order_lists_before/%1.sql").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing " + file.fileName().toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace rot::test
