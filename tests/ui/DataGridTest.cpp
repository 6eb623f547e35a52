/*
 * Tests DataGrid and DisplayFormat over an order list that the GridOverOrderRows fixture opens
 * from the shared test database, with Brazilian separators in place for each test. DisplayFormat
 * cases run as parameters and check the whole formatted string. Grid tests act on the grid through
 * its own API, its Qt model and synthetic mouse and key events. They check the results through
 * helpers that read the data set's SELECIONADO field, the data rows shown in display order and the
 * visible captions. SetUp opens six rows, and open(n) reopens the same Query with n rows while the
 * grid stays attached.
 */
#include "ui/GridRows.h"

#include "fixtures/Application.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScriptedDialogs.h"
#include "platform/base/Error.h"
#include "platform/widgets/grid/DisplayFormat.h"
#include "platform/widgets/grid/GridModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace rot::test {
namespace {

using ui::DataGrid;

// One case: a format pattern, the number given to it, and the exact text it must produce.
struct FormatCase {
    const char *format;
    double value;
    const char *expected;
};

class DisplayFormatTest : public testing::TestWithParam<FormatCase> {
    // Its constructor makes ',' the decimal and '.' the grouping separator, and its destructor
    // puts the previous settings back, so every case expects Brazilian separators.
    BrazilianSettings m_settings;
};

TEST_P(DisplayFormatTest, FormatsWithRegionalSeparators)
{
    const FormatCase &c = GetParam();
    // Each case builds a fresh DisplayFormat from the pattern, so no state carries from one case
    // to the next.
    EXPECT_EQ(ui::DisplayFormat(QString::fromUtf8(c.format)).format(c.value), QString::fromUtf8(c.expected));
}

// Edge cases: -0.004 rounds to zero and prints with no sign; 999.5 under "##,##0" rounds up into a
// new group, "1.000"; "#" prints nothing for 0, while a '0' forces a digit; text around the
// pattern, such as "Total:" or " kg", is kept as it stands.
INSTANTIATE_TEST_SUITE_P(Formats, DisplayFormatTest,
                         testing::Values(FormatCase{"##,##0.00", 1234.5, "1.234,50"},
                                         FormatCase{"##,##0.00", 1234567.891, "1.234.567,89"},
                                         FormatCase{"##,##0.00", -1234.567, "-1.234,57"},
                                         FormatCase{"##,##0.00", -0.004, "0,00"},
                                         FormatCase{"##,##0.00", 0.5, "0,50"},
                                         FormatCase{"##,##0", 999.5, "1.000"},
                                         FormatCase{"##,##0", 123, "123"},
                                         FormatCase{"##,##0", 0, "0"},
                                         FormatCase{"0.##", 2.5, "2,5"},
                                         FormatCase{"0.##", 2, "2"},
                                         FormatCase{"#", 0, ""},
                                         FormatCase{"Total:,0", 1234, "Total:1.234"},
                                         FormatCase{"0.00 kg", 3, "3,00 kg"}));

TEST(DisplayFormat, SeparatorsFollowTheWorkstation)
{
    // This test has no fixture, so it saves the current settings itself and restores them before
    // checking, leaving later tests unaffected.
    const RegionalSettings previous = RegionalSettings::current();
    // '.' becomes the decimal and ',' the grouping separator, the reverse of the Brazilian ones,
    // so the same pattern must give "1,234,567.50".
    RegionalSettings::replace({QChar('.'), QChar(',')});
    const QString text = ui::DisplayFormat(QStringLiteral("##,##0.00")).format(1234567.5);
    RegionalSettings::replace(previous);
    EXPECT_EQ(text, QStringLiteral("1,234,567.50"));
}

// A grid over an order list of the server.
class DataGridTest : public GridOverOrderRows {
protected:
    // Reads the tick straight from the data set, not through the grid, so it shows what was
    // actually posted.
    int tick(int row) const { return rows.value(row, QStringLiteral("SELECIONADO")).toInt(); }
    // Covers every record in data order, including rows the grid's filter hides.
    std::vector<int> ticks() const
    {
        std::vector<int> all;
        for (int row = 0; row < rows.recordCount(); ++row)
            all.push_back(tick(row));
        return all;
    }
    // Maps each visible grid row to its data row, so the result reflects both filtering and
    // sorting.
    std::vector<int> shownRows() const
    {
        std::vector<int> shown;
        for (int i = 0; i < grid.visibleRowCount(); ++i)
            shown.push_back(grid.dataRow(i));
        return shown;
    }
    // The tick column's caption is empty, which is why each expected list starts with "".
    QStringList captions() const
    {
        QStringList all;
        for (int column : grid.visibleColumns())
            all << grid.column(column).caption;
        return all;
    }
    // Column index looked up by the grid column's name, not by its field name.
    int column(const char *name) const { return grid.columnIndex(QString::fromUtf8(name)); }

};


TEST_F(DataGridTest, HiddenColumnsKeepTheirValuesAndCanBeShownLater)
{
    // Situação and ID Ravex were added hidden, so only the tick column and four captions show.
    EXPECT_EQ(captions(), (QStringList{"", "Pedido", "Cidade", "Peso", "Entrega"}));
    // Data row 1 is order 2, because the series starts at 1; a hidden column still returns its
    // value.
    const int ravex = column("cxGridDBTableViewIDRAVEX");
    EXPECT_EQ(grid.cellValue(1, ravex), db::Value("RVX-2"));

    // A column made visible is shown last, after the columns already shown; an unknown name throws
    // Error.
    grid.setColumnVisible(QStringLiteral("cxGridDBTableViewIDRAVEX"), true);
    EXPECT_EQ(captions(), (QStringList{"", "Pedido", "Cidade", "Peso", "Entrega", "ID Ravex"}));
    EXPECT_TRUE(grid.column(ravex).visible);
    EXPECT_THROW(grid.setColumnVisible(QStringLiteral("cxGridNoSuchColumn"), true), Error);
}

TEST_F(DataGridTest, CellsShowFormatsAndDates)
{
    // Data row 2 is order 3: its weight is 3 * 1234.5 = 3703.5 under "##,##0.00", and its delivery
    // is 2024-01-01 + 3, shown day first.
    EXPECT_EQ(grid.cellText(2, column("cxGridPendentesDBTVTOTAL_PESO")), QStringLiteral("3.703,50"));
    EXPECT_EQ(grid.cellValue(2, column("cxGridPendentesDBTVTOTAL_PESO")), db::Value(3703.5));
    EXPECT_EQ(grid.cellText(2, column("cxGridPendentesDBTVDATA_ENTREGA")), QStringLiteral("04/01/2024"));
    EXPECT_EQ(grid.cellText(2, column("cxGridPendentesDBTVSEQUENCIAL_PEDIDO")), QStringLiteral("3"));

    // The screen sets its formats again after each opening.
    grid.setDisplayFormat(QStringLiteral("cxGridPendentesDBTVTOTAL_PESO"), QStringLiteral("##,##0"));
    // The model's display data already uses the new format, so 3703.5 rounds to "3.704".
    const QModelIndex weight = grid.view().model()->index(2, column("cxGridPendentesDBTVTOTAL_PESO"));
    EXPECT_EQ(weight.data().toString(), QStringLiteral("3.704"));
}

TEST_F(DataGridTest, OnlyTheTickIsEditable)
{
    // On row 0, no column may be editable, and a column may be user-checkable only if its
    // definition has tick set.
    const QAbstractItemModel &model = *grid.view().model();
    for (int c = 0; c < grid.columnCount(); ++c) {
        const Qt::ItemFlags flags = model.flags(model.index(0, c));
        EXPECT_FALSE(flags & Qt::ItemIsEditable) << c;
        EXPECT_EQ(bool(flags & Qt::ItemIsUserCheckable), grid.column(c).tick) << c;
    }
    // A text cell refuses setData, and the data set keeps "Cidade 1" (order 1, 1 % 2 = 1).
    EXPECT_FALSE(grid.view().model()->setData(model.index(0, column("cxGridPendentesDBTVCIDADE")), "X"));
    EXPECT_EQ(rows.value(0, QStringLiteral("CIDADE")), db::Value("Cidade 1"));
}

TEST_F(DataGridTest, ClickAndSpacePostTheTickAtOnce)
{
    // The grid must be shown and sized so that visualRect returns real geometry for the click.
    grid.resize(700, 300);
    grid.show();
    QTableView &view = grid.view();
    const QModelIndex tickCell = view.model()->index(1, 0);

    // The check box's centre is worked out the way the view's style lays it out in that cell, so
    // the click lands on the box itself.
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(tickCell);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view).center();
    // A press and then a release at the same point; only the press lists LeftButton among the
    // buttons held.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, box, view.viewport()->mapToGlobal(box), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &click);
    }
    // Only data row 1 changes, and the data set already holds the new value.
    EXPECT_EQ(ticks(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(tickCell.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // Space ticks the focused row from any of its cells.
    grid.focusRow(3);
    // Three presses toggle three times, 0 to 1 to 0 to 1, so row 3 ends ticked.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&view, &space);
    QApplication::sendEvent(&view, &space);
    QApplication::sendEvent(&view, &space);
    EXPECT_EQ(ticks(), (std::vector<int>{0, 1, 0, 1, 0, 0}));
}

TEST_F(DataGridTest, EditsOfTheDataSetShowAtOnce)
{
    const QModelIndex tickCell = grid.view().model()->index(4, 0);
    // The value is written to the data set directly; the model's check state must read Checked
    // with no refresh call.
    rows.setValue(4, rows.fieldIndex(QStringLiteral("SELECIONADO")), 1);
    EXPECT_EQ(tickCell.data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(DataGridTest, ColourFollowsTheRowButSelectedCellsKeepTheSelectionColours)
{
    // SITUACAO is 'C' for every third order (orders 3 and 6), which are data rows 2 and 5.
    grid.setRowColour([](const db::DataSet &data, int row) -> std::optional<QColor> {
        if (data.value(row, QStringLiteral("SITUACAO")) == db::Value("C"))
            return QColor(Qt::red);
        return std::nullopt;
    });
    const QAbstractItemModel &model = *grid.view().model();
    const int city = column("cxGridPendentesDBTVCIDADE");
    EXPECT_EQ(model.index(2, city).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // A row with no colour gives an invalid ForegroundRole rather than a default colour.
    EXPECT_FALSE(model.index(1, city).data(Qt::ForegroundRole).isValid());

    // Rows 3 and 6 are red; with row 6 selected only row 3 draws red text.
    grid.resize(700, 300);
    grid.show();
    // Focusing data row 5 selects it before the viewport is grabbed.
    grid.focusRow(5);
    const QImage image = grid.view().viewport()->grab().toImage();
    // Scans every pixel of a row's city cell for a strongly red one.
    const auto hasRedText = [&](int row) {
        const QRect rect = grid.view().visualRect(model.index(row, city));
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 150 && pixel.green() < 80 && pixel.blue() < 80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(hasRedText(2));
    EXPECT_FALSE(hasRedText(1));
    // Row 5 is red by the rule, but it is selected, so its text takes the selection colours.
    EXPECT_FALSE(hasRedText(5));
}

TEST_F(DataGridTest, AFailingColourRuleIsReportedNotThrownIntoThePaint)
{
    // One Error message with this text is expected, because the rule reads a field that does not
    // exist.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(ui::MessageKind::Error, QStringLiteral(": Field 'NAO_EXISTE' not found"));
    grid.setRowColour([](const db::DataSet &data, int row) -> std::optional<QColor> {
        data.value(row, QStringLiteral("NAO_EXISTE"));
        return QColor(Qt::red);
    });
    // When the rule fails, data() returns no colour instead of letting the exception out.
    EXPECT_FALSE(grid.view().model()->index(0, 1).data(Qt::ForegroundRole).isValid());
}

TEST_F(DataGridTest, FilterAndTickToolsTouchOnlyTheRowsShown)
{
    grid.setFooterSummary(QStringLiteral("cxGridPendentesDBTVSEQUENCIAL_PEDIDO"), {ui::FooterSummary::Kind::Count, "Total:,0"});
    // Rows 1 and 2 are ticked first, so row 2 can show that a row hidden by the filter is left
    // alone.
    rows.setValue(1, rows.fieldIndex(QStringLiteral("SELECIONADO")), 1);
    rows.setValue(2, rows.fieldIndex(QStringLiteral("SELECIONADO")), 1);

    grid.setFilter(QStringLiteral("cxGridPendentesDBTVCIDADE"), QStringLiteral("Cidade 0"));
    // "Cidade 0" keeps the even orders 2, 4 and 6, which are data rows 1, 3 and 5; the count
    // footer counts only these.
    EXPECT_EQ(shownRows(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(grid.footerText(QStringLiteral("cxGridPendentesDBTVSEQUENCIAL_PEDIDO")), QStringLiteral("Total:3"));

    grid.invertTicks();
    // Shown rows flip (1 to 0, 3 and 5 to 1), while hidden row 2 keeps its 1.
    EXPECT_EQ(ticks(), (std::vector<int>{0, 0, 1, 1, 0, 1}));
    // After the walk, both the focus and the data set's cursor stay on the last row walked.
    EXPECT_EQ(grid.focusedDataRow(), 5);
    EXPECT_EQ(rows.recNo(), 5);
    EXPECT_EQ(grid.view().model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // Rows 3 and 5 are cleared; hidden row 2 still holds 1.
    grid.setTickAll(0);
    EXPECT_EQ(ticks(), (std::vector<int>{0, 0, 1, 0, 0, 0}));

    // The shown rows are walked in display order.
    grid.view().sortByColumn(column("cxGridPendentesDBTVTOTAL_PESO"), Qt::DescendingOrder);
    EXPECT_EQ(shownRows(), (std::vector<int>{5, 3, 1}));
    grid.setTickAll(1);
    EXPECT_EQ(grid.focusedDataRow(), 1);

    // The clear-filter tool button leaves the sort in place, so all six rows show reversed and the
    // footer counts 6.
    grid.findChild<QToolButton *>(QStringLiteral("clearFilter"))->click();
    EXPECT_FALSE(grid.hasFilter());
    EXPECT_EQ(shownRows(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(grid.footerText(QStringLiteral("cxGridPendentesDBTVSEQUENCIAL_PEDIDO")), QStringLiteral("Total:6"));
}

TEST_F(DataGridTest, TickingUnderAFilterOnTheTickWalksTheRowsShownAtTheStart)
{
    rows.setValue(0, rows.fieldIndex(QStringLiteral("SELECIONADO")), 1);
    // Only unticked rows pass, so rows 1 to 5 show; ticking each one removes it from the filter
    // while the walk goes on.
    grid.setFilter(QStringLiteral("cxGridPendentesDBTVSELECIONADO"), QStringLiteral("0"));
    grid.setTickAll(1);
    // Every one of the rows shown at the start is ticked, and none is skipped as the shown set
    // shrinks; row 0 was ticked beforehand.
    EXPECT_EQ(ticks(), (std::vector<int>(6, 1)));
    EXPECT_EQ(grid.visibleRowCount(), 0);
}

TEST_F(DataGridTest, FilterValuesAreTheDistinctTextsInValueOrder)
{
    // Reopening with 12 rows; the two cities and twelve numbers give the distinct lists.
    open(12);
    EXPECT_EQ(grid.distinctTexts(column("cxGridPendentesDBTVCIDADE")), (QStringList{"Cidade 0", "Cidade 1"}));
    const QStringList numbers = grid.distinctTexts(column("cxGridPendentesDBTVSEQUENCIAL_PEDIDO"));
    // The order is by value, not by text, so "10" follows "9"; mid(8) starts at the ninth text.
    EXPECT_EQ(numbers.mid(8), (QStringList{"9", "10", "11", "12"}));
}

TEST_F(DataGridTest, ReopeningKeepsTheFilterAndRecountsTheFooter)
{
    grid.setFooterSummary(QStringLiteral("cxGridPendentesDBTVSEQUENCIAL_PEDIDO"), {ui::FooterSummary::Kind::Count, "Total:,0"});
    grid.setFooterSummary(QStringLiteral("cxGridPendentesDBTVTOTAL_PESO"), {ui::FooterSummary::Kind::Sum, "##,##0.00"});
    grid.setFilter(QStringLiteral("cxGridPendentesDBTVCIDADE"), QStringLiteral("Cidade 1"));
    // The filter set before reopening is kept: odd orders 1 to 2001 give (2001 + 1) / 2 = 1001
    // rows.
    open(2001);
    EXPECT_EQ(grid.visibleRowCount(), 1001);
    EXPECT_EQ(grid.footerText(QStringLiteral("cxGridPendentesDBTVSEQUENCIAL_PEDIDO")), QStringLiteral("Total:1.001"));
    // 1234.5 * (1 + 3 + ... + 2001) = 1234.5 * 1001^2
    EXPECT_EQ(grid.footerText(QStringLiteral("cxGridPendentesDBTVTOTAL_PESO")), QStringLiteral("1.236.970.234,50"));
}

} // namespace
} // namespace rot::test
