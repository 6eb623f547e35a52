/*
 * Exposes a data set's rows as table cells, with each added grid column mapped to a data set field
 * by name. Field indexes are cached per column and resolved again whenever the data set is swapped
 * or reset, or a column is added. A column whose field is not found, and every column while the
 * data set is closed, caches -1 and reads as null. Data set signals are relayed as model resets
 * and dataChanged ranges, and beginBatch and endBatch keep a depth count that drives the data
 * set's bulk-edit calls.
 */
#include "platform/widgets/grid/GridModel.h"

#include "platform/db/DataSet.h"
#include "platform/ui/EventGuard.h"

namespace rot::ui {

GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// The whole swap sits inside one model reset. A pending batch is carried over: the old data set's
// bulk edit is ended and the new one's begun, so each data set sees balanced calls.
void GridModel::setDataSet(db::DataSet *dataSet)
{
    beginResetModel();
    if (m_dataSet) {
        disconnect(m_dataSet, nullptr, this, nullptr);
        if (m_batchDepth > 0)
            m_dataSet->endBulkEdit();
    }
    m_dataSet = dataSet;
    if (m_dataSet) {
        // The data set's own reset is bracketed the same way; fields are resolved before
        // endResetModel so views never read stale field indexes.
        connect(m_dataSet, &db::DataSet::aboutToReset, this, [this] { beginResetModel(); });
        connect(m_dataSet, &db::DataSet::reset, this, [this] {
            resolveFields();
            endResetModel();
        });
        connect(m_dataSet, &db::DataSet::valueChanged, this, [this](int row) { announceRows(row, row); });
        connect(m_dataSet, &db::DataSet::valuesChanged, this, [this] {
            if (rowCount() > 0)
                announceRows(0, rowCount() - 1);
        });
        if (m_batchDepth > 0)
            m_dataSet->beginBulkEdit();
        // Resetting makes attached views drop cells that would otherwise read from a destroyed
        // object.
        connect(m_dataSet, &QObject::destroyed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    resolveFields();
    endResetModel();
}

db::DataSet *GridModel::dataSet() const
{
    return m_dataSet;
}

void GridModel::addColumn(const GridColumn &column)
{
    // The new column goes at the end, and its field is resolved before endInsertColumns so views
    // reading it at once get a real index.
    const int index = int(m_columns.size());
    beginInsertColumns({}, index, index);
    m_columns.push_back({column, DisplayFormat(column.displayFormat), -1});
    resolveFields();
    endInsertColumns();
}

int GridModel::columnIndex(const QString &name) const
{
    // Names match case-insensitively; among duplicates the first wins.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].definition.name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void GridModel::setDisplayFormat(int column, const QString &format)
{
    Column &target = m_columns[size_t(column)];
    target.definition.displayFormat = format;
    target.format = DisplayFormat(format);
    // rowCount is zero whenever no data set is open, which keeps this from building index(-1,
    // column).
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

void GridModel::setColumnVisible(int column, bool visible)
{
    m_columns[size_t(column)].definition.visible = visible;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setRowColour(RowColour colour)
{
    m_rowColour = std::move(colour);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void GridModel::resolveFields()
{
    const bool open = m_dataSet && m_dataSet->isOpen();
    for (Column &column : m_columns)
        column.field = open ? m_dataSet->fieldIndex(column.definition.field) : -1;
}

db::Value GridModel::cellValue(int row, int column) const
{
    const int field = m_columns[size_t(column)].field;
    if (field < 0)
        return {};
    return m_dataSet->value(row, field);
}

QString GridModel::cellText(int row, int column) const
{
    const Column &target = m_columns[size_t(column)];
    if (target.field < 0)
        return {};
    const db::Value &value = m_dataSet->value(row, target.field);
    // Only numbers with a non-empty format go through it; every other value, null included, uses
    // its own text.
    if (value.kind() == db::Value::Kind::Number && !target.format.isEmpty())
        return target.format.format(value.toDouble());
    return value.toText();
}

void GridModel::beginBatch()
{
    // Only the step from 0 to 1 begins a bulk edit, and nested calls just count. Without a data
    // set the depth still counts, and setDataSet applies it later.
    if (m_batchDepth++ == 0 && m_dataSet)
        m_dataSet->beginBulkEdit();
}

void GridModel::endBatch()
{
    // Calls at depth zero are ignored, so the count never goes negative.
    if (m_batchDepth > 0 && --m_batchDepth == 0 && m_dataSet)
        m_dataSet->endBulkEdit();
}

void GridModel::announceRows(int first, int last)
{
    // No roles are given, so every role in the range counts as changed.
    if (columnCount() > 0)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_dataSet || !m_dataSet->isOpen())
        return 0;
    return m_dataSet->recordCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // A valid index implies rowCount was positive, so the data set is set and open below.
    if (!index.isValid())
        return {};
    const GridColumn &definition = column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return definition.tick ? QVariant() : QVariant(cellText(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (!definition.tick)
            return {};
        // Only a value of exactly 1 is checked; 0, null or any other number is unchecked.
        return cellValue(index.row(), index.column()).toDouble() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (cellValue(index.row(), index.column()).kind() == db::Value::Kind::Number)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole: {
        if (!m_rowColour)
            return {};
        std::optional<QColor> colour;
        // Asked while painting; a failing rule must not leave through the paint event.
        guarded(const_cast<GridModel *>(this), [&] { colour = m_rowColour(*m_dataSet, index.row()); });
        return colour ? QVariant(*colour) : QVariant();
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return column(section).caption;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only tick columns whose field was found are checkable, which also keeps setData from writing
    // to field -1.
    if (column(index.column()).tick && m_columns[size_t(index.column())].field >= 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    bool posted = false;
    // Reached from a click or a key on the view.
    guarded(this, [&] {
        const int checked = value.toInt() == Qt::Checked ? 1 : 0;
        m_dataSet->setValue(index.row(), m_columns[size_t(index.column())].field, checked);
        posted = true;
    });
    return posted;
}

} // namespace rot::ui
