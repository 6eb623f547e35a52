#pragma once

#include <QList>
#include <QStringList>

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
    // tables: where the run writes its loads' numbers (SEQUENCIAL_ROMANEIO).
    ProvisionalLoads(db::Database &db, const QStringList &tables);

    // The next loads' numbers, in the file's order.
    QList<double> take(int count);
    // Every number taken, in the file's order.
    const QList<double> &numbers() const { return m_numbers; }
    // A provisional number's place in the file (1, 2, ...), how a refused file
    // names its loads; 0 for any other load.
    double placeOf(double romaneio) const;
    // Takes the loads' numbers from the sequence and moves the rows of the tables
    // to them; returns the final numbers in the file's order.
    QList<double> makeFinal();

private:
    db::Database &m_db;
    QStringList m_tables;
    double m_base = 0;
    QList<double> m_numbers;
};

} // namespace rot::returns
