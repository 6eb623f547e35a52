#include "screen/OrderListsBefore.h"

#include "fixtures/TestDatabase.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace rot;

namespace {

struct Digest {
    int rows = 0;
    QString md5;
    QStringList fields;
};

// Row count and an md5 over the rows in the statement's own order, and its columns.
Digest digest(test::TestDatabase &db, const QString &sql, int company, QDate from, QDate to)
{
    const auto bind = [&](db::Query &q) {
        q.setParam(QStringLiteral("CODIGO_EMPRESA"), company);
        q.setParam(QStringLiteral("DATA_INICIAL"), from);
        q.setParam(QStringLiteral("DATA_FINAL"), to);
        q.open();
    };
    db::Query rows(db.database(), QStringLiteral("SELECT COUNT(*) AS N, MD5(STRING_AGG(Q::text, E'\\n')) AS MD5 FROM (\n")
                                      + sql + QStringLiteral("\n) Q"));
    bind(rows);
    db::Query columns(db.database(), QStringLiteral("SELECT * FROM (\n") + sql + QStringLiteral("\n) Q LIMIT 0"));
    bind(columns);
    return {rows.field(QStringLiteral("N")).toInt(), rows.field(QStringLiteral("MD5")).toText(), columns.fieldNames()};
}

} // namespace

// On generated data holding every situation of the lists (pending, blocked at SEFAZ,
// sent, sent then cancelled, integration row not sent, not closed, labelled items,
// delivery places, other clients...), for each company, date letter and period, the
// statements return the same columns and rows in the same order as before.
TEST(OrderListStatements, SameRowsAsBeforeOnGeneratedData)
{
    test::TestDatabase db;
    db.exec(QStringLiteral("set client_min_messages = warning;"
                           "call orvex.fixa_sysdate('2024-03-15 14:20:00');"
                           "call orvex_demo.gera_dados(3, 3000);"
                           // Every date letter, and one company without any.
                           "update orvex_ven.parametros set roteirizar_pedidos_filtro = 'T' where codigo_empresa = 4;"
                           "update orvex_ven.parametros set roteirizar_pedidos_filtro = 'X' where codigo_empresa = 5;"
                           "analyze"));
    const QDate today(2024, 3, 15);
    const std::pair<QDate, QDate> periods[] = {{today.addDays(-30), today}, {today.addDays(-6), today.addDays(-2)}};
    int listed[3] = {};
    for (const OrderList list : {OrderList::Pendentes, OrderList::Inconsistentes, OrderList::Enviados}) {
        const QString before = test::orderListSqlBefore(list);
        const QString now = orderListSql(list);
        for (int company = 1; company <= 5; ++company) {
            for (const auto &[from, to] : periods) {
                SCOPED_TRACE(testing::Message() << "list " << int(list) << ", company " << company << ", "
                                                << from.toString(Qt::ISODate).toStdString());
                const Digest expected = digest(db, before, company, from, to);
                const Digest actual = digest(db, now, company, from, to);
                EXPECT_EQ(actual.fields, expected.fields);
                EXPECT_EQ(actual.rows, expected.rows);
                EXPECT_EQ(actual.md5, expected.md5);
                listed[int(list)] += expected.rows;
            }
        }
    }
    // The comparison saw rows in every list.
    for (int count : listed)
        EXPECT_GT(count, 20);
}
