#pragma once

#include <QString>

namespace rot::ui {

// One column of a grid, in the order the grid defines them.
struct GridColumn {
    QString name;          // component name, e.g. "cxGridDBTableViewIDRAVEX"
    QString field;         // data set field; case ignored
    QString caption;
    bool visible = true;   // hidden columns still carry their values
    bool tick = false;     // check box: checked 1, unchecked 0, posted at once
    QString displayFormat; // numbers only, e.g. "##,##0.00"
    int width = 0;         // pixels; 0 leaves the view's default
};

} // namespace rot::ui
