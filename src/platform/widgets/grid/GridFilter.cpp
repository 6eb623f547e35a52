/*
 * Keeps two arrays rebuilt from the filter values and the sort column: m_rows maps display
 * positions to data set rows and m_position maps them back. Resets of the model wrap a rebuild.
 * Filter and sort changes go through relayout, which moves the persistent indexes along. Data
 * changes in the model either relayout or are passed on at their shown positions.
 */
#include "platform/widgets/grid/GridFilter.h"

#include "platform/widgets/grid/GridModel.h"

#include <algorithm>

namespace rot::ui {

bool valueLess(const db::Value &a, const db::Value &b)
{
    using Kind = db::Value::Kind;
    if (a.kind() != b.kind())
        return a.kind() < b.kind();
    switch (a.kind()) {
    case Kind::Number:
        return a.toDouble() < b.toDouble();
    case Kind::DateTime:
        return a.toDateTime() < b.toDateTime();
    case Kind::Null:
        // Two nulls are equal, so a stable sort keeps their order.
        return false;
    default:
        // Any other kind compares by its text in the user's locale.
        return QString::localeAwareCompare(a.toText(), b.toText()) < 0;
    }
}

GridFilter::GridFilter(GridModel &source, QObject *parent)
    : QAbstractProxyModel(parent), m_source(source)
{
    QAbstractProxyModel::setSourceModel(&m_source);
    // The reset is passed on around the rebuild, so the view finds the new row list once the reset
    // ends.
    connect(&m_source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&m_source, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    // Column insertions are passed straight on; only columns change, so the row list needs no
    // rebuild.
    connect(&m_source, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertColumns({}, first, last); });
    connect(&m_source, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(&m_source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(&m_source, &QAbstractItemModel::dataChanged, this, &GridFilter::onSourceDataChanged);
    rebuild();
}

void GridFilter::setValue(int column, const QString &displayText)
{
    // Replaces any earlier value for the column, and relayouts and signals even when the text is
    // the same.
    m_values.insert(column, displayText);
    relayout();
    emit changed();
}

void GridFilter::clearValue(int column)
{
    // A column without a filter changes nothing and sends no signal.
    if (m_values.remove(column) == 0)
        return;
    relayout();
    emit changed();
}

void GridFilter::clearAll()
{
    if (m_values.isEmpty())
        return;
    m_values.clear();
    relayout();
    emit changed();
}

void GridFilter::sort(int column, Qt::SortOrder order)
{
    // A column of -1, from a cleared sort indicator, brings back the data set's order because
    // rebuild then skips sorting.
    m_sortColumn = column;
    m_sortOrder = order;
    relayout();
}

bool GridFilter::accepts(int row) const
{
    // Every filtered column must match its value exactly as display text, case included.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (m_source.cellText(row, it.key()) != it.value())
            return false;
    return true;
}

void GridFilter::rebuild()
{
    const int count = m_source.rowCount();
    m_rows.clear();
    m_rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        if (m_values.isEmpty() || accepts(row))
            m_rows.push_back(row);
    if (m_sortColumn >= 0 && m_sortColumn < m_source.columnCount()) {
        // The keys are indexed by data set row and read once per kept row, rather than on each
        // comparison.
        std::vector<db::Value> keys(static_cast<size_t>(count));
        for (int row : m_rows)
            keys[size_t(row)] = m_source.cellValue(row, m_sortColumn);
        const bool ascending = m_sortOrder == Qt::AscendingOrder;
        // The stable sort keeps data set order among equal keys; descending swaps the arguments
        // rather than reversing the list, so ties still keep that order.
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
            return ascending ? valueLess(keys[size_t(a)], keys[size_t(b)]) : valueLess(keys[size_t(b)], keys[size_t(a)]);
        });
    }
    // Rows that the filter drops keep -1.
    m_position.assign(size_t(count), -1);
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_position[size_t(m_rows[i])] = int(i);
}

// Rows come and go or change places; the focus and selection follow their data set rows.
void GridFilter::relayout()
{
    emit layoutAboutToBeChanged();
    // Each persistent index (the focus, the selection) is noted by its data set row before the
    // rebuild and looked up again afterwards. A row that the filter now drops leaves an invalid
    // index.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<int, int>> cells;
    cells.reserve(size_t(before.size()));
    for (const QModelIndex &index : before)
        cells.emplace_back(index.isValid() ? m_rows[size_t(index.row())] : -1, index.column());
    rebuild();
    QModelIndexList after;
    after.reserve(before.size());
    for (const auto &[row, column] : cells) {
        const int position = row >= 0 && row < int(m_position.size()) ? m_position[size_t(row)] : -1;
        after << (position >= 0 ? index(position, column) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void GridFilter::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const auto touched = [&](int column) { return column >= topLeft.column() && column <= bottomRight.column(); };
    // A change in the sort column or in any filtered column can move or hide rows, so the rows are
    // laid out again and every shown cell is refreshed.
    const bool moves = touched(m_sortColumn)
        || std::any_of(m_values.keyBegin(), m_values.keyEnd(), touched);
    if (moves) {
        relayout();
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // Nothing filtered or sorted changed, so the rows keep their places.
    if (topLeft.row() == bottomRight.row()) {
        // A single-row change maps to its shown position; a hidden row sends nothing.
        const int position = m_position[size_t(topLeft.row())];
        if (position >= 0)
            emit dataChanged(index(position, topLeft.column()), index(position, bottomRight.column()));
    } else if (!m_rows.empty()) {
        // The rows of a wider range need not be next to each other once shown, so all shown rows
        // are refreshed for those columns.
        emit dataChanged(index(0, topLeft.column()), index(rowCount() - 1, bottomRight.column()));
    }
}

QModelIndex GridFilter::index(int row, int column, const QModelIndex &parent) const
{
    // A flat table: a valid parent or any position out of range gives an invalid index.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GridFilter::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex GridFilter::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

bool GridFilter::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

int GridFilter::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridFilter::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_source.columnCount();
}

QModelIndex GridFilter::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid())
        return {};
    return m_source.index(m_rows[size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex GridFilter::mapFromSource(const QModelIndex &sourceIndex) const
{
    // A source row past the position array has no shown place.
    if (!sourceIndex.isValid() || sourceIndex.row() >= int(m_position.size()))
        return {};
    const int position = m_position[size_t(sourceIndex.row())];
    return position < 0 ? QModelIndex() : index(position, sourceIndex.column());
}

QVariant GridFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column captions come from the model; row headers keep the base behaviour.
    if (orientation == Qt::Horizontal)
        return m_source.headerData(section, orientation, role);
    return QAbstractProxyModel::headerData(section, orientation, role);
}

} // namespace rot::ui
