/*
 * Constructor only: the grid behaves as a plain QTableView with its parent set.
 */
#include "platform/widgets/grid/ClassicDataGrid.h"

namespace rot::ui {

ClassicDataGrid::ClassicDataGrid(QWidget *parent)
    : QTableView(parent)
{
}

} // namespace rot::ui
