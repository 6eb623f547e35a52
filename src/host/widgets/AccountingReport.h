#pragma once

#include <QCoreApplication>
#include <QString>

class QPrinter;

namespace rot {

namespace db {
class DataSet;
}

// "Relação Inconsistências Contabilização" on A4: one detail line per row,
// the full error description growing as a text block.
class AccountingReport {
    Q_DECLARE_TR_FUNCTIONS(AccountingReport)
public:
    QString empresa;
    QString periodo;

    void print(const db::DataSet &rows, QPrinter &printer) const;
};

} // namespace rot
