#pragma once

#include <QTableView>

namespace rot::ui {

// The plain data grid of older screens, over a GridModel. The base screen's
// Enter-key rule tells it apart from other controls by its class.
class ClassicDataGrid : public QTableView {
    Q_OBJECT
public:
    explicit ClassicDataGrid(QWidget *parent = nullptr);
};

} // namespace rot::ui
