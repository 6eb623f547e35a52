#pragma once

#include "platform/db/Value.h"
#include "platform/ui/GridColumn.h"
#include "platform/widgets/grid/RowColour.h"

#include <QWidget>
#include <map>
#include <vector>

class QTableView;

namespace rot::db {
class DataSet;
}

namespace rot::ui {

class GridFilter;
class GridFilterBar;
class GridFooter;
class GridModel;

// A summary shown in the footer under one column.
struct FooterSummary {
    enum class Kind { Count, Sum };
    Kind kind = Kind::Count;
    QString format; // display format, e.g. "Total:,0"
};

// The list widget of the screens: a data set shown through defined columns
// (hidden ones included), a tick column, display formats, a text colour per
// row, a filter on display values and a summary footer. Walks run over the
// rows shown, in display order.
class DataGrid : public QWidget {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    QTableView &view() const { return *m_view; }
    GridModel &model() const { return *m_model; }

    void setDataSet(db::DataSet *dataSet);
    db::DataSet *dataSet() const;

    // Columns, in the order they are defined. Names are the component names;
    // an unknown name throws.
    void addColumn(const GridColumn &column);
    int columnCount() const;
    const GridColumn &column(int index) const;
    int columnIndex(const QString &name) const; // -1 when missing
    void setColumnVisible(const QString &name, bool visible);
    void setDisplayFormat(const QString &name, const QString &format);
    void setRowColour(RowColour colour);
    // Visible columns, left to right.
    std::vector<int> visibleColumns() const;

    // Rows whose display text in the column equals the text; more columns narrow further.
    void setFilter(const QString &name, const QString &displayText);
    void clearFilter();
    bool hasFilter() const;
    QString filterText() const;
    // The column's different display texts over all rows, in value order.
    QStringList distinctTexts(int column) const;

    // The rows shown, in display order.
    int visibleRowCount() const;
    int dataRow(int visibleIndex) const;
    void focusRow(int visibleIndex);
    int focusedDataRow() const; // -1 when none
    db::Value cellValue(int visibleIndex, int column) const;
    QString cellText(int visibleIndex, int column) const;

    // Tick tools over the rows shown; the focus ends on the last one.
    void setTickAll(int value);
    void invertTicks();

    // Stops repainting and per-row notices until the matching endUpdate.
    void beginUpdate();
    void endUpdate();

    void setFooterSummary(const QString &name, const FooterSummary &summary);
    QString footerText(const QString &name) const;

signals:
    // The focused row moved; the data set's cursor follows it.
    void focusedRowChanged(int dataRow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int requireColumn(const QString &name) const;
    int tickColumn() const;
    template <typename NextTick>
    void walkTicks(NextTick next);
    void toggleFocusedTick();
    void showFilterMenu(const QPoint &position);
    void onFilterChanged();
    void refreshFooter();
    QString summaryText(int column, const FooterSummary &summary) const;

    GridModel *m_model;
    GridFilter *m_filter;
    QTableView *m_view;
    GridFilterBar *m_filterBar;
    GridFooter *m_footer;
    std::map<int, FooterSummary> m_summaries;
    int m_updateDepth = 0;
};

// Holds a grid's repainting and notices for one long walk.
class UpdateLock {
public:
    explicit UpdateLock(DataGrid &grid) : m_grid(grid) { m_grid.beginUpdate(); }
    ~UpdateLock() { m_grid.endUpdate(); }
    UpdateLock(const UpdateLock &) = delete;
    UpdateLock &operator=(const UpdateLock &) = delete;

private:
    DataGrid &m_grid;
};

} // namespace rot::ui
