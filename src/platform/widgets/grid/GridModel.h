#pragma once

#include "platform/db/Value.h"
#include "platform/widgets/grid/DisplayFormat.h"
#include "platform/ui/GridColumn.h"
#include "platform/widgets/grid/RowColour.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

namespace rot::db {
class DataSet;
}

namespace rot::ui {

// The rows of a data set as table cells, one model column per grid column
// (hidden ones included). Only tick columns are editable; a tick is posted
// into the data set at once.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    void setDataSet(db::DataSet *dataSet);
    db::DataSet *dataSet() const;

    // Columns are defined before the rows arrive; fields are looked up on every opening.
    void addColumn(const GridColumn &column);
    int columnCountDefined() const { return int(m_columns.size()); }
    const GridColumn &column(int index) const { return m_columns[size_t(index)].definition; }
    int columnIndex(const QString &name) const; // -1 when missing
    void setDisplayFormat(int column, const QString &format);
    void setColumnVisible(int column, bool visible);
    void setRowColour(RowColour colour);

    // By data set row; a column whose field is missing reads as null.
    db::Value cellValue(int row, int column) const;
    QString cellText(int row, int column) const;

    // While batched, single edits of the data set are not announced; when the
    // last batch ends every row is announced once. One refresh costs less than
    // one notice per row on long walks.
    void beginBatch();
    void endBatch();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    struct Column {
        GridColumn definition;
        DisplayFormat format;
        int field = -1;
    };

    void resolveFields();
    void announceRows(int first, int last);

    QPointer<db::DataSet> m_dataSet;
    std::vector<Column> m_columns;
    RowColour m_rowColour;
    int m_batchDepth = 0;
};

} // namespace rot::ui
