/*
 * Places a line edit, a date edit, a plain-text memo, a classic grid and a second line edit on the
 * base form, then drives them with simulated keys. The tests check the form's default caption and
 * exit button, that Enter moves focus forward from fields but not from a memo, that Enter moves a
 * grid's current column and wraps, and that Escape closes the form.
 */
#include "fixtures/Application.h"
#include "host/widgets/BaseForm.h"
#include "platform/widgets/grid/ClassicDataGrid.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace rot;

class BaseForm : public testing::Test, protected test::WithApplication {
protected:
    // The layout parents the widgets to the form's client area, so the form deletes them. Their
    // order also sets the focus order that Enter follows.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(form.clientArea());
        for (QWidget *w : std::initializer_list<QWidget *>{first, date, memo, grid, last})
            layout->addWidget(w);
        model.setRowCount(2);
        model.setColumnCount(3);
        grid->setModel(&model);
        // The form must be shown and active, or setFocus and the key clicks reach no focused
        // widget.
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // processEvents lets the focus change take effect before the key is sent.
    void pressEnterIn(QWidget *widget)
    {
        widget->setFocus();
        QApplication::processEvents();
        QTest::keyClick(widget, Qt::Key_Return);
    }

    TF_Single_Form5 form;
    QLineEdit *first = new QLineEdit;
    QDateEdit *date = new QDateEdit;
    QPlainTextEdit *memo = new QPlainTextEdit;
    ui::ClassicDataGrid *grid = new ui::ClassicDataGrid;
    QLineEdit *last = new QLineEdit;
    QStandardItemModel model;
};

TEST_F(BaseForm, HasTheSairButtonAndDesignCaption)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(form.B_Sair()->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(form.B_Sair()->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(form.Sair1()->shortcut(), QKeySequence(Qt::Key_Escape));
}

// Enter in a single-line field moves focus to the next control, but in the memo it inserts a
// newline and keeps focus.
TEST_F(BaseForm, EnterMovesToTheNextControlFromFieldsButNotFromMemo)
{
    pressEnterIn(first);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_FALSE(first->hasFocus());

    memo->setPlainText(QStringLiteral("linha"));
    memo->moveCursor(QTextCursor::End);
    pressEnterIn(memo);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("linha\n"));
}

// Enter moves one column right, and from the last column (index 2) it wraps to column 0 of the
// same row, with focus kept in the grid.
TEST_F(BaseForm, EnterInAClassicGridMovesTheColumnAndWraps)
{
    grid->setCurrentIndex(model.index(1, 1));
    pressEnterIn(grid);
    EXPECT_EQ(grid->currentIndex(), model.index(1, 2));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), model.index(1, 0));
    EXPECT_TRUE(grid->hasFocus());
}

// Escape from the last field, after Enter has been pressed there, still closes the form through
// Sair1's shortcut.
TEST_F(BaseForm, EscapeAnywhereCloses)
{
    pressEnterIn(last);
    QTest::keyClick(last, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}
