#pragma once

#include "platform/db/Value.h"

#include <QAbstractProxyModel>
#include <QMap>
#include <vector>

namespace rot::ui {

class GridModel;

// Order of values for sorting and for the filter's list of values: numbers
// by number, dates by date, text by the locale; nulls first.
bool valueLess(const db::Value &a, const db::Value &b);

// The rows a grid shows, in display order: those whose display text equals
// the chosen value in every filtered column, sorted by one column's values or
// kept in the data set's order. The row list is kept, so a walk over the rows
// shown costs one array read per row.
class GridFilter : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit GridFilter(GridModel &source, QObject *parent = nullptr);

    void setValue(int column, const QString &displayText);
    void clearValue(int column);
    void clearAll();
    bool isActive() const { return !m_values.isEmpty(); }
    const QMap<int, QString> &values() const { return m_values; }

    // Data set rows shown, in display order.
    const std::vector<int> &rows() const { return m_rows; }

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void changed();

private:
    bool accepts(int row) const;
    void rebuild();
    void relayout();
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    GridModel &m_source;
    QMap<int, QString> m_values; // column -> display text
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<int> m_rows;     // shown row -> data set row
    std::vector<int> m_position; // data set row -> shown row, -1 when hidden
};

} // namespace rot::ui
