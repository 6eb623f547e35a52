#pragma once

#include "platform/db/DataSet.h"
#include "returns/ImportChecks.h"

namespace rot::returns {

// The inconsistency list of the Roadnet and PathFind forms (qryInconsistencias):
// the rows of the run, kept in memory only, with the columns the forms select
// (the description cut to its first 250 characters).
class InconsistencyList : public db::DataSet {
    Q_OBJECT
public:
    explicit InconsistencyList(QObject *parent = nullptr);
    void fill(const Inconsistencias &rows);
};

} // namespace rot::returns
