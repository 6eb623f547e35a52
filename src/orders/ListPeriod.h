#pragma once

#include <QDate>

namespace rot::db {
class Query;
}

namespace rot {

// A period of days, both ends included.
struct ListPeriod {
    QDate from;
    QDate to;

    // What the screen opens with: the order lists the last 30 days, the
    // initial-load clients the last 360, both up to the server's day.
    static ListPeriod ordersDefault(const QDate &serverDay) { return {serverDay.addDays(-30), serverDay}; }
    static ListPeriod initialLoadDefault(const QDate &serverDay) { return {serverDay.addDays(-360), serverDay}; }
};

// Reopens an order list or the return register for the company and period.
void openForPeriod(db::Query &list, double companyCode, const ListPeriod &period);
// Reopens Q_CargaIinicialCliente for the company and billing period.
void openInitialLoadClients(db::Query &clients, double companyCode, const ListPeriod &period);

} // namespace rot
