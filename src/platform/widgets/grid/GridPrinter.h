#pragma once

#include <QString>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QRectF;

namespace rot::ui {

class DataGrid;

// Prints the rows a grid shows and its visible columns as a table: A4
// landscape, margins 12.7 mm, title in the header band and page number in the
// footer band (6.35 mm from the edges), column header shaded grey and
// repeated on every page, columns as wide as their content, fitted to the
// page width.
class GridPrinter {
public:
    GridPrinter(const DataGrid &grid, const QString &title);

    // The page settings of a grid listing.
    static void setUp(QPrinter &printer);
    void print(QPrinter &printer) const;

    // A non-modal preview at the screen's size, a page as wide as the window,
    // freed when it closes.
    static QPrintPreviewDialog *showPreview(DataGrid &grid, const QString &title);

private:
    struct Layout;
    void drawHeaderRow(QPainter &painter, const Layout &layout, double top) const;
    void drawRow(QPainter &painter, const Layout &layout, int row, double top) const;
    void drawBands(QPainter &painter, const Layout &layout, int page, int pages) const;
    std::vector<double> contentWidths(const QFontMetricsF &metrics, const Layout &layout) const;

    const DataGrid &m_grid;
    QString m_title;
};

} // namespace rot::ui
