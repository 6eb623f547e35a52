/*
 * Shows a data set in a QTableView through a chain: the data set feeds GridModel, GridFilter sits
 * over the model and picks and orders rows, and the view shows the filter. Every visible index is
 * a position in the filter's row list, and dataRow maps it back to a data set row. The filter bar
 * and footer under the view follow the filter's signals. Moving the focus moves the data set's
 * record number. Tick walks and beginUpdate/endUpdate both bracket their work in a model batch,
 * and the update depth also holds back footer refreshes until the outermost endUpdate.
 */
#include "platform/widgets/grid/DataGrid.h"

#include "platform/base/Error.h"
#include "platform/db/DataSet.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/GridCaptions.h"
#include "platform/widgets/grid/DisplayFormat.h"
#include "platform/widgets/grid/GridFilter.h"
#include "platform/widgets/grid/GridFilterBar.h"
#include "platform/widgets/grid/GridFooter.h"
#include "platform/widgets/grid/GridModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace rot::ui {

DataGrid::DataGrid(QWidget *parent)
    : QWidget(parent),
      m_model(new GridModel(this)),
      m_filter(new GridFilter(*m_model, this)),
      m_view(new QTableView(this)),
      m_filterBar(new GridFilterBar(this)),
      m_footer(new GridFooter(*m_view->horizontalHeader(), this))
{
    // The view only ever sees the filter, so each row it reports is a display position, not a data
    // set row.
    m_view->setModel(m_filter);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows all get the same height, the font height plus 6, so a 13-pixel font gives 19-pixel
    // rows.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->verticalHeader()->hide();
    // Lets eventFilter see the view's key presses before the view handles them.
    m_view->installEventFilter(this);

    QHeaderView *header = m_view->horizontalHeader();
    // Rows keep the data set's order until a header is clicked; a third click restores it.
    header->setSortIndicatorClearable(true);
    // The indicator is set to no section before sorting is enabled, because enabling sorting sorts
    // at once by the indicator's section; with -1 the filter keeps the data set's order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter menu opens for the header section under the right-click position.
    connect(header, &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint &position) { guarded(this, [&] { showFilterMenu(position); }); });

    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        guarded(this, [this] {
            // The current proxy row is mapped to its data set row; the data set's cursor moves
            // only when some row is focused, but the signal is emitted even with -1.
            const int row = focusedDataRow();
            if (row >= 0)
                dataSet()->setRecNo(row);
            emit focusedRowChanged(row);
        });
    });
    connect(m_filterBar, &GridFilterBar::clearRequested, this, [this] { guarded(this, [this] { clearFilter(); }); });
    connect(m_filter, &GridFilter::changed, this, &DataGrid::onFilterChanged);
    // The footer repaints on horizontal scrolling so its texts stay under their columns.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));

    // Columns without a set width fit their contents, judged on the first rows only.
    header->setResizeContentsPrecision(50);
    connect(m_filter, &QAbstractItemModel::modelReset, this, [this] {
        // After each reset, columns that are visible and have no set width (0 or less) are fitted;
        // hidden columns keep their size.
        for (int column = 0; column < columnCount(); ++column)
            if (this->column(column).visible && this->column(column).width <= 0)
                m_view->resizeColumnToContents(column);
    });

    // Summaries are recomputed after a reset, a filter or sort change, and any data change;
    // refreshFooter itself skips the work while an update is open.
    const auto footerFollows = [this] { refreshFooter(); };
    connect(m_filter, &QAbstractItemModel::modelReset, this, footerFollows);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, footerFollows);
    connect(m_filter, &QAbstractItemModel::dataChanged, this, footerFollows);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    layout->addWidget(m_filterBar);
    // The footer appears once a summary is set; the filter bar appears when onFilterChanged finds
    // a filter active.
    m_footer->hide();
    m_filterBar->hide();
}

DataGrid::~DataGrid() = default;

void DataGrid::setDataSet(db::DataSet *dataSet)
{
    m_model->setDataSet(dataSet);
}

db::DataSet *DataGrid::dataSet() const
{
    return m_model->dataSet();
}

void DataGrid::addColumn(const GridColumn &column)
{
    m_model->addColumn(column);
    // The model appends the column, so its index is the last defined one.
    const int index = m_model->columnCountDefined() - 1;
    m_view->setColumnHidden(index, !column.visible);
    if (column.width > 0)
        m_view->setColumnWidth(index, column.width);
}

int DataGrid::columnCount() const
{
    return m_model->columnCountDefined();
}

const GridColumn &DataGrid::column(int index) const
{
    return m_model->column(index);
}

int DataGrid::columnIndex(const QString &name) const
{
    return m_model->columnIndex(name);
}

int DataGrid::requireColumn(const QString &name) const
{
    const int index = columnIndex(name);
    // The error carries the grid's object name and the missing column name.
    if (index < 0)
        throw Error(QStringLiteral("%1: column '%2' not found").arg(objectName(), name));
    return index;
}

void DataGrid::setColumnVisible(const QString &name, bool visible)
{
    const int index = requireColumn(name);
    m_model->setColumnVisible(index, visible);
    m_view->setColumnHidden(index, !visible);
    // A set width is applied again when the column is shown; a width of 0 or less leaves the
    // header's own size.
    const int width = column(index).width;
    if (visible && width > 0)
        m_view->setColumnWidth(index, width);
}

void DataGrid::setDisplayFormat(const QString &name, const QString &format)
{
    m_model->setDisplayFormat(requireColumn(name), format);
}

void DataGrid::setRowColour(RowColour colour)
{
    m_model->setRowColour(std::move(colour));
}

std::vector<int> DataGrid::visibleColumns() const
{
    const QHeaderView *header = m_view->horizontalHeader();
    std::vector<int> columns;
    // Walks visual positions, so after the user drags columns the result follows the screen order,
    // skipping hidden sections.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.push_back(logical);
    }
    return columns;
}

void DataGrid::setFilter(const QString &name, const QString &displayText)
{
    m_filter->setValue(requireColumn(name), displayText);
}

void DataGrid::clearFilter()
{
    m_filter->clearAll();
}

bool DataGrid::hasFilter() const
{
    return m_filter->isActive();
}

QString DataGrid::filterText() const
{
    QStringList parts;
    // Filters appear in ascending column index, as the QMap orders them, e.g. "[State] = 'Open';
    // [Kind] = 'A'" using the column captions.
    for (auto it = m_filter->values().cbegin(); it != m_filter->values().cend(); ++it)
        parts << QStringLiteral("[%1] = '%2'").arg(column(it.key()).caption, it.value());
    return parts.join(QStringLiteral("; "));
}

QStringList DataGrid::distinctTexts(int column) const
{
    std::vector<std::pair<db::Value, QString>> found;
    QSet<QString> seen;
    // Goes over every model row, not just the rows shown, so the menu also lists values hidden by
    // other filters. Each text keeps the value of its first row.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QString text = m_model->cellText(row, column);
        if (!seen.contains(text)) {
            seen.insert(text);
            found.emplace_back(m_model->cellValue(row, column), std::move(text));
        }
    }
    // Sorting by value rather than text puts 9 before 10 in a number column; equal values keep the
    // order of first appearance.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return valueLess(a.first, b.first); });
    QStringList texts;
    for (const auto &entry : found)
        texts << entry.second;
    return texts;
}

void DataGrid::showFilterMenu(const QPoint &position)
{
    const int column = m_view->horizontalHeader()->logicalIndexAt(position);
    // A click outside any section gives -1 and no menu.
    if (column < 0)
        return;
    QMenu menu(this);
    // Named context: lupdate does not follow "namespace rot::ui", so tr() here would never match.
    menu.addAction(GridCaptions::text(QStringLiteral("GridFilterAll"), QCoreApplication::translate("DataGrid", "(Todos)")))
        ->setData(QVariant());
    for (const QString &text : distinctTexts(column))
        menu.addAction(text.isEmpty() ? QStringLiteral(" ") : text)->setData(text);
    const QAction *chosen = menu.exec(m_view->horizontalHeader()->mapToGlobal(position));
    if (!chosen)
        return;
    // A null choice removes this column's filter; any other choice sets it to the chosen text.
    if (chosen->data().isNull())
        m_filter->clearValue(column);
    else
        m_filter->setValue(column, chosen->data().toString());
}

void DataGrid::onFilterChanged()
{
    m_filterBar->setText(filterText());
    m_filterBar->setVisible(hasFilter());
}

int DataGrid::visibleRowCount() const
{
    return m_filter->rowCount();
}

int DataGrid::dataRow(int visibleIndex) const
{
    // visibleIndex must be within 0 to visibleRowCount() - 1.
    return m_filter->rows()[size_t(visibleIndex)];
}

void DataGrid::focusRow(int visibleIndex)
{
    const std::vector<int> columns = visibleColumns();
    // The current cell goes to the row's leftmost visible column, or column 0 when none is
    // visible. Setting it fires currentRowChanged, which moves the data set's cursor.
    const QModelIndex target = m_filter->index(visibleIndex, columns.empty() ? 0 : columns.front());
    m_view->setCurrentIndex(target);
}

int DataGrid::focusedDataRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // The source row of the model is the data set row, so none is reported as -1.
    return current.isValid() ? m_filter->mapToSource(current).row() : -1;
}

db::Value DataGrid::cellValue(int visibleIndex, int column) const
{
    return m_model->cellValue(dataRow(visibleIndex), column);
}

QString DataGrid::cellText(int visibleIndex, int column) const
{
    return m_model->cellText(dataRow(visibleIndex), column);
}

int DataGrid::tickColumn() const
{
    // The first column marked as a tick wins; -1 when none is marked.
    for (int i = 0; i < columnCount(); ++i)
        if (column(i).tick)
            return i;
    return -1;
}

template <typename NextTick>
void DataGrid::walkTicks(NextTick next)
{
    db::DataSet *rows = dataSet();
    const int count = visibleRowCount();
    // An empty grid or a grid without a data set returns before the tick column is checked, so it
    // never throws.
    if (!rows || count == 0)
        return;
    const int tick = tickColumn();
    if (tick < 0)
        throw Error(QStringLiteral("%1: no tick column").arg(objectName()));
    // The tick column's field name is resolved in the data set, which throws when it is missing.
    const int field = rows->requireField(column(tick).field);
    // The rows shown are taken before the walk: a filter on the tick must not move them.
    const std::vector<int> shown = m_filter->rows();
    {
        // Every row is set in memory first and all are announced once at the end,
        // from which the view repaints once: no hold of the view is needed.
        m_model->beginBatch();
        const auto announce = qScopeGuard([this] { m_model->endBatch(); });
        // The shown data set rows get their tick field's new value from next, which receives each
        // row's old value.
        rows->setValues(shown, field, next);
    }
    // The focus goes to the last shown row by its count before the walk; 5 rows shown gives index
    // 4.
    focusRow(count - 1);
}

void DataGrid::setTickAll(int value)
{
    walkTicks([value](const db::Value &) { return db::Value(value); });
}

void DataGrid::invertTicks()
{
    // A zero tick becomes 1; any other value, such as 2 or -1, becomes 0.
    walkTicks([](const db::Value &tick) { return db::Value(tick.toDouble() == 0 ? 1 : 0); });
}

void DataGrid::toggleFocusedTick()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // Only called when a tick column exists, so the sibling is the focused row's tick cell.
    const QModelIndex tick = current.siblingAtColumn(tickColumn());
    const bool checked = tick.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // The new check state is written through the proxy, which passes it on to the model's row.
    m_filter->setData(tick, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Space ticks the focused row whichever of its cells has the focus.
    if (watched == m_view && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space && tickColumn() >= 0) {
        guarded(this, [this] { toggleFocusedTick(); });
        // Returning true keeps the Space key from also reaching the view.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DataGrid::beginUpdate()
{
    // Only the outermost call pauses painting and starts a batch; nested calls only count. For
    // begin, begin, end, end, the batch ends at the second end.
    if (m_updateDepth++ == 0) {
        m_view->setUpdatesEnabled(false);
        m_model->beginBatch();
    }
}

void DataGrid::endUpdate()
{
    // An endUpdate without a matching beginUpdate is ignored rather than driving the depth below
    // zero.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    m_model->endBatch();
    m_view->setUpdatesEnabled(true);
    // Refreshes the footer now, because any refresh requested during the update returned early.
    refreshFooter();
}

void DataGrid::setFooterSummary(const QString &name, const FooterSummary &summary)
{
    // Each column has one summary; setting it again replaces the old one.
    m_summaries[requireColumn(name)] = summary;
    m_footer->show();
    refreshFooter();
}

QString DataGrid::footerText(const QString &name) const
{
    // Returns the text from the last refresh, or an empty string when the column has no summary.
    return m_footer->texts().value(requireColumn(name));
}

QString DataGrid::summaryText(int column, const FooterSummary &summary) const
{
    const DisplayFormat format(summary.format);
    double total = 0;
    // Count takes the number of rows shown; Sum adds each shown cell as a number. With "Total:,0"
    // and a sum of 1234.4, the text is "Total:1,234" when the thousand separator is a comma.
    if (summary.kind == FooterSummary::Kind::Count) {
        total = visibleRowCount();
    } else {
        for (int i = 0; i < visibleRowCount(); ++i)
            total += cellValue(i, column).toDouble();
    }
    // Without a format, the total is shown as the Value's own text.
    return format.isEmpty() ? db::Value(total).toText() : format.format(total);
}

void DataGrid::refreshFooter()
{
    // A grid without summaries does no work here, and nothing is computed while an update is open.
    if (m_summaries.empty() || m_updateDepth > 0)
        return;
    QMap<int, QString> texts;
    for (const auto &[column, summary] : m_summaries)
        texts.insert(column, summaryText(column, summary));
    m_footer->setTexts(texts);
}

} // namespace rot::ui
