#pragma once

#include "platform/db/DataSet.h"

namespace rot::monitoring {

// A console list in memory: the rows a search brought, for a grid to show.
class MemoryTable : public db::DataSet {
    Q_OBJECT
public:
    using db::DataSet::DataSet;
    // Values row by row.
    void fill(QStringList fieldNames, std::vector<db::Value> values) { load(std::move(fieldNames), std::move(values)); }
};

} // namespace rot::monitoring
