#pragma once

#include <QColor>
#include <functional>
#include <optional>

namespace rot::db {
class DataSet;
}

namespace rot::ui {

// Text colour of a row's cells; nothing keeps the grid's default.
using RowColour = std::function<std::optional<QColor>(const db::DataSet &dataSet, int row)>;

} // namespace rot::ui
