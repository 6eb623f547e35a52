#pragma once

#include <QHash>
#include <QList>

namespace rot::db {
class Database;
}

namespace rot::returns {

// The loads of an import numbered for its time only: negative numbers of this
// session, which no other session can hold, replaced by numbers of the load
// sequence once the import is to be kept. A dry run or a refused file thus takes
// no number from the sequence.
class ProvisionalLoads {
public:
    ProvisionalLoads(db::Database &db, int count);

    // In the file's order.
    const QList<double> &numbers() const { return m_numbers; }
    // Each provisional number's place in the file (1, 2, ...): how a refused file names its loads.
    QHash<double, double> ordinals() const;
    // Takes the loads' numbers from the sequence and moves the loads and their
    // toll expenses to them; returns the final number of each provisional one.
    QHash<double, double> makeFinal();

private:
    db::Database &m_db;
    QList<double> m_numbers;
};

} // namespace rot::returns
