/*
 * Prints a DataGrid through GridPrinter to a PDF in a temporary folder, then reads the file back
 * with pdfinfo and pdftotext through runReadBackTool. The checks cover page size and orientation,
 * the text shown and left out, a column header and "n / m" on every page, each row printed exactly
 * once, and the fitting of wide or long columns. The last test checks the print preview window's
 * state and that it is freed once closed. The GridOverOrderRows fixture supplies the six-row order
 * list with Brazilian separators.
 */
#include "ui/GridRows.h"

#include "fixtures/Application.h"
#include "fixtures/QtPrinters.h"
#include "platform/widgets/grid/GridPrinter.h"
#include "sheet/ReadBack.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace rot::test {
namespace {

// Runs the named read-back tool and decodes its output as UTF-8.
QString poppler(const QString &tool, const QStringList &arguments)
{
    return QString::fromUtf8(runReadBackTool(tool, arguments));
}

// The footer's "n / m", however the reader spaces it.
QRegularExpression pageNumber(int page, int pages)
{
    // The \b on each side stops "1 / 1" from matching inside "11 / 12", since there is no word
    // boundary between two digits.
    return QRegularExpression(QStringLiteral("\\b%1\\s*/\\s*%2\\b").arg(page).arg(pages));
}

// A grid printed to a PDF file and read back by poppler.
class GridPrinterTest : public GridOverOrderRows {
protected:
    void print()
    {
        // A high-resolution printer writing PDF to this test's file; setUp prepares it before
        // GridPrinter prints the grid under the title the page must show.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ui::GridPrinter::setUp(printer);
        ui::GridPrinter(grid, QStringLiteral("Pedidos Inconsistentes")).print(printer);
    }

    int pages() const
    {
        // The page count comes from pdfinfo's "Pages:" line; with no match, the empty capture
        // converts to 0.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler(QStringLiteral("pdfinfo"), {pdf}));
        return match.captured(1).toInt();
    }

    QString text(int page = 0) const
    {
        QStringList arguments{QStringLiteral("-layout")};
        // Page 0 means the whole document, while -f and -l limit the text to one page; -layout
        // keeps each row on one line for the regexes, and "-" sends the text to standard output.
        if (page > 0)
            arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        return poppler(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
    }

    QTemporaryDir folder;
    // This is initialised from folder, so folder must stay declared before it.
    QString pdf = folder.filePath(QStringLiteral("grade.pdf"));
};


TEST_F(GridPrinterTest, PrintsTheRowsShownAndVisibleColumnsOnA4Landscape)
{
    // "Cidade 1" keeps orders 1, 3 and 5, so their weights (1234,50 and 6172,50) and dates must
    // print.
    grid.setFilter(QStringLiteral("cxGridPendentesDBTVCIDADE"), QStringLiteral("Cidade 1"));
    print();

    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+(\\d+) x (\\d+) pts \\(A4\\)"))
                                             .match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(size.hasMatch());
    // Width greater than height means the page is landscape.
    EXPECT_GT(size.captured(1).toInt(), size.captured(2).toInt());
    const QString page = text();
    for (const char *expected : {"Pedidos Inconsistentes", "Pedido", "Cidade", "Peso", "Entrega", "Cidade 1", "1.234,50",
                                 "6.172,50", "02/01/2024", "06/01/2024"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(page.contains(pageNumber(1, 1)));
    // Hidden columns and filtered rows stay out.
    for (const char *absent : {"ID Ravex", "RVX-1", "Cidade 0", "2.469,00"})
        EXPECT_FALSE(page.contains(QString::fromUtf8(absent))) << absent;
}

TEST_F(GridPrinterTest, EveryPageRepeatsTheColumnHeaderAndEveryRowPrintsOnce)
{
    // 150 rows need several pages, and every page must repeat the header and carry its own "n /
    // m".
    open(150);
    print();
    const int count = pages();
    ASSERT_GT(count, 1);
    std::vector<int> orders;
    for (int page = 1; page <= count; ++page) {
        const QString lines = text(page);
        EXPECT_TRUE(lines.contains(QStringLiteral("Pedido"))) << page;
        EXPECT_TRUE(lines.contains(pageNumber(page, count))) << page;
        // Takes the order number that starts each row line; across all pages these must be exactly
        // 1 to 150, in order.
        const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+Cidade"), QRegularExpression::MultilineOption);
        for (auto it = row.globalMatch(lines); it.hasNext();)
            orders.push_back(it.next().captured(1).toInt());
    }
    std::vector<int> expected(150);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(orders, expected);
}

TEST_F(GridPrinterTest, WideColumnsAreFittedToThePage)
{
    // Every visible column is made 2000 pixels wide, but every header and the date must still fit
    // on the page.
    for (int column : grid.visibleColumns())
        grid.view().setColumnWidth(column, 2000);
    print();
    const QString page = text();
    for (const char *expected : {"Pedido", "Cidade", "Peso", "Entrega", "04/01/2024"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected;
}

// Columns take the width of their content: a long name is cut before any
// number or date is.
TEST_F(GridPrinterTest, ShortColumnsKeepTheirTextWhenALongOneIsCut)
{
    // Three rows whose city repeats "MERCADO " sixty times before n; their dates are 2024-11-29 +
    // n, and row 3 weighs 3 * 1234.5.
    db::Query longNames(s_database->database(),
                        QStringLiteral("select 0::numeric as selecionado, n::numeric as sequencial_pedido, 'A' as situacao,"
                                       " repeat('MERCADO ', 60) || n as cidade, (n * 1234.5)::numeric as total_peso,"
                                       " (date '2024-11-29' + n) as data_entrega, 'RVX-' || n as id_integracao_ravex"
                                       " from generate_series(1, 3) n"));
    longNames.open();
    grid.setDataSet(&longNames);
    print();
    const QString page = text();
    for (const char *whole : {"Pedido", "Peso", "Entrega", "30/11/2024", "02/12/2024", "3.703,50"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(whole))) << whole << "\n" << page.toStdString();
    // "MERCADO 1" occurs only at the very end of row 1's name, so its absence shows that the name
    // was cut.
    EXPECT_FALSE(page.contains(QStringLiteral("MERCADO 1"))) << "the long name is the one cut";
    // The grid goes back to the fixture's rows before the local Query is destroyed at the end of
    // the scope.
    grid.setDataSet(&rows);
}

TEST_F(GridPrinterTest, PreviewIsMaximisedNonModalAndFreedWhenClosed)
{
    grid.show();
    // The QPointer goes null once the preview is deleted, which is checked at the end.
    QPointer<QPrintPreviewDialog> preview = ui::GridPrinter::showPreview(grid, QStringLiteral("Inconsistentes"));
    ASSERT_TRUE(preview);
    QCoreApplication::processEvents();
    EXPECT_TRUE(preview->isVisible());
    // A page as wide as the window, at the screen's size.
    ASSERT_NE(preview->findChild<QPrintPreviewWidget *>(), nullptr);
    EXPECT_EQ(preview->findChild<QPrintPreviewWidget *>()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_TRUE(preview->findChild<QAction *>(QStringLiteral("fitWidthAction"))->isChecked()) << "its button says so";
    const QSize screen = grid.screen()->availableGeometry().size();
    // 16 pixels are allowed for the window frame.
    EXPECT_GE(preview->width(), screen.width() - 16) << "its frame aside";
    EXPECT_GE(preview->height(), screen.height() - 16);
    EXPECT_FALSE(preview->isModal());
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(preview->printer()->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(preview->printer()->pageLayout().pageSize().id(), QPageSize::A4);
    // A 12.7 mm margin on each side.
    EXPECT_EQ(preview->printer()->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));

    preview->close();
    // Running the posted deferred deletions here lets the null QPointer show that closing freed
    // the preview.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

} // namespace
} // namespace rot::test
