/*
 * Lays out and paints a grid's visible rows and columns onto printer pages. print() fills one
 * Layout with page and content rectangles in device pixels, row height and padding from an 8-point
 * font, and column widths measured from every visible cell. It then walks the pages, drawing the
 * bands, the shaded header row and that page's slice of rows. setUp must run on the printer first,
 * because print takes its margins and full-page mode from it; showPreview does this through a
 * preview dialog that prints again on each paint request.
 */
#include "platform/widgets/grid/GridPrinter.h"

#include "platform/db/Value.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QAction>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace rot::ui {

namespace {
constexpr double kMarginMm = 12.7;
constexpr double kBandMm = 6.35; // header and footer, from the page's edge
constexpr double kFontPoints = 8;
const QColor kHeaderShade(192, 192, 192);
const QColor kLine(128, 128, 128);
} // namespace

// Per-print geometry shared by the draw methods; columns holds model column indexes and widths
// their printed widths, in the same order.
struct GridPrinter::Layout {
    QRectF page;    // the whole sheet, in device pixels
    QRectF content; // inside the margins
    double mm = 0;  // device pixels per millimetre
    double rowHeight = 0;
    double padding = 0;
    std::vector<int> columns;
    std::vector<double> widths;
    int rowsPerPage = 1;
};

GridPrinter::GridPrinter(const DataGrid &grid, const QString &title)
    : m_grid(grid), m_title(title)
{
}

void GridPrinter::setUp(QPrinter &printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    // The bands lie inside the margins, so painting starts at the sheet's corner;
    // set after the layout, which would reset it.
    printer.setFullPage(true);
}

void GridPrinter::print(QPrinter &printer) const
{
    QPainter painter(&printer);
    QFont font = m_grid.view().font();
    font.setPointSizeF(kFontPoints);
    painter.setFont(font);

    Layout layout;
    // Pixels per millimetre from the printer's dots per inch; e.g. 600 dpi gives about 23.6.
    layout.mm = printer.resolution() / 25.4;
    layout.page = printer.pageLayout().fullRectPixels(printer.resolution());
    layout.content = layout.page.adjusted(kMarginMm * layout.mm, kMarginMm * layout.mm, -kMarginMm * layout.mm,
                                          -kMarginMm * layout.mm);
    // Rows are 1.4 times the font's line height; padding is half an average character on each side
    // of cell text.
    layout.rowHeight = painter.fontMetrics().height() * 1.4;
    layout.padding = painter.fontMetrics().averageCharWidth() * 0.5;
    layout.columns = m_grid.visibleColumns();
    layout.widths = contentWidths(QFontMetricsF(painter.font(), painter.device()), layout);
    // One row's height is kept for the repeated header, and the rest holds whole rows, at least
    // one even on a page too short for any.
    layout.rowsPerPage = std::max(1, int((layout.content.height() - layout.rowHeight) / layout.rowHeight));

    const int rows = m_grid.visibleRowCount();
    // Ceiling division with a minimum of one, so an empty grid still prints its header; 25 rows at
    // 10 per page give 3 pages, the last holding rows 20 to 24.
    const int pages = std::max(1, (rows + layout.rowsPerPage - 1) / layout.rowsPerPage);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        drawBands(painter, layout, page, pages);
        drawHeaderRow(painter, layout, layout.content.top());
        const int first = page * layout.rowsPerPage;
        const int last = std::min(rows, first + layout.rowsPerPage);
        for (int row = first; row < last; ++row)
            drawRow(painter, layout, row, layout.content.top() + (row - first + 1) * layout.rowHeight);
    }
}

// Each column as wide as its caption or its widest text. When they do not all
// fit, only the widest are narrowed, to one common width, so that numbers and
// dates are never cut for the sake of a long name; when they fit, the page's
// width left over is shared in proportion.
std::vector<double> GridPrinter::contentWidths(const QFontMetricsF &metrics, const Layout &layout) const
{
    std::vector<double> widths;
    const int rows = m_grid.visibleRowCount();
    for (int column : layout.columns) {
        double widest = metrics.horizontalAdvance(m_grid.column(column).caption);
        for (int row = 0; row < rows; ++row)
            widest = std::max(widest, metrics.horizontalAdvance(m_grid.cellText(row, column)));
        widths.push_back(widest + 2 * layout.padding + 1);
    }
    const double page = layout.content.width();
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // E.g. widths 20 and 30 on a page 100 wide are scaled by 2 to 40 and 60. With no visible
    // columns the list is empty and no division takes place.
    if (total <= page) {
        for (double &width : widths)
            width *= page / total;
        return widths;
    }
    // The common width of the narrowed columns: the one at which everything fits.
    std::vector<double> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    double kept = 0; // the columns left whole
    double cap = page / double(sorted.size());
    // Walks from the narrowest width, asking whether each could keep its width if the space still
    // free were split evenly among it and the rest. E.g. page 100 and widths 10, 20, 90: 10 ≤ 33.3
    // and 20 ≤ 45 are kept, then 90 > 70 sets the cap to 70, giving 10, 20, 70. Because the total
    // exceeds the page, some step always breaks; the starting cap is only a default.
    for (size_t i = 0; i < sorted.size(); ++i) {
        const double candidate = (page - kept) / double(sorted.size() - i);
        if (sorted[i] > candidate) {
            cap = candidate;
            break;
        }
        kept += sorted[i];
    }
    for (double &width : widths)
        width = std::min(width, cap);
    return widths;
}

void GridPrinter::drawBands(QPainter &painter, const Layout &layout, int page, int pages) const
{
    // Each band fills the 6.35 mm between its offset and the 12.7 mm margin: the header spans 6.35
    // to 12.7 mm from the top, the footer 12.7 to 6.35 mm above the bottom.
    const double band = (kMarginMm - kBandMm) * layout.mm;
    const QRectF header(layout.content.left(), layout.page.top() + kBandMm * layout.mm, layout.content.width(), band);
    const QRectF footer(layout.content.left(), layout.page.bottom() - kMarginMm * layout.mm, layout.content.width(), band);
    painter.setPen(Qt::black);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, m_title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
}

void GridPrinter::drawHeaderRow(QPainter &painter, const Layout &layout, double top) const
{
    double left = layout.content.left();
    for (size_t i = 0; i < layout.columns.size(); ++i) {
        const QRectF cell(left, top, layout.widths[i], layout.rowHeight);
        painter.fillRect(cell, kHeaderShade);
        painter.setPen(kLine);
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const QRectF inner = cell.adjusted(layout.padding, 0, -layout.padding, 0);
        // Captions are elided to the inner width, so a column narrowed by contentWidths ends in an
        // ellipsis instead of running into its neighbour.
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_grid.column(layout.columns[i]).caption, Qt::ElideRight,
                                                          int(inner.width())));
        left += layout.widths[i];
    }
}

void GridPrinter::drawRow(QPainter &painter, const Layout &layout, int row, double top) const
{
    double left = layout.content.left();
    for (size_t i = 0; i < layout.columns.size(); ++i) {
        const int column = layout.columns[i];
        const QRectF cell(left, top, layout.widths[i], layout.rowHeight);
        painter.setPen(kLine);
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        // Tick columns print a centred square half the row height, crossed only when the value is
        // exactly 1, matching the model's check state.
        if (m_grid.column(column).tick) {
            const double side = layout.rowHeight * 0.5;
            const QRectF box(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
            painter.drawRect(box);
            if (m_grid.cellValue(row, column).toDouble() == 1) {
                painter.drawLine(box.topLeft(), box.bottomRight());
                painter.drawLine(box.topRight(), box.bottomLeft());
            }
        } else {
            const bool number = m_grid.cellValue(row, column).kind() == db::Value::Kind::Number;
            const QRectF inner = cell.adjusted(layout.padding, 0, -layout.padding, 0);
            painter.drawText(inner, (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(m_grid.cellText(row, column), Qt::ElideRight,
                                                              int(inner.width())));
        }
        left += layout.widths[i];
    }
}

QPrintPreviewDialog *GridPrinter::showPreview(DataGrid &grid, const QString &title)
{
    // Parented to the grid's window and deleted when closed, so the caller does not free it.
    auto *dialog = new QPrintPreviewDialog(grid.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    setUp(*dialog->printer());
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [target = QPointer<DataGrid>(&grid), title](QPrinter *printer) {
                         guarded(target, [&] {
                             if (target)
                                 GridPrinter(*target, title).print(*printer);
                         });
                     });
    // At the screen's size, a page as wide as the window: readable at once. The
    // dialog fits the whole page in view once its pages are laid out, so the
    // width is chosen after that, as the user would with its own button.
    if (const QScreen *screen = grid.screen())
        dialog->setGeometry(screen->availableGeometry());
    // The fit-width action is found by object name, and the single-shot connection triggers it
    // once, after the first layout; if either child is missing, the dialog keeps its default zoom.
    if (auto *pages = dialog->findChild<QPrintPreviewWidget *>())
        QObject::connect(
            pages, &QPrintPreviewWidget::previewChanged, dialog,
            [dialog] {
                if (auto *fitWidth = dialog->findChild<QAction *>(QStringLiteral("fitWidthAction")))
                    fitWidth->trigger();
            },
            Qt::SingleShotConnection);
    dialog->showMaximized();
    return dialog;
}

} // namespace rot::ui
