/*
 * Builds a strip with a flat close button on the left and a label filling the rest of the width.
 * The button only re-emits clearRequested, so the owner decides what clearing means and then
 * updates the label through setText. The label's text is the widget's only state, and text() reads
 * it back.
 */
#include "platform/widgets/grid/GridFilterBar.h"

#include "platform/ui/GridCaptions.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace rot::ui {

GridFilterBar::GridFilterBar(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this))
{
    auto *clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("clearFilter"));
    clear->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    clear->setAutoRaise(true);
    // Named context: lupdate does not follow "namespace rot::ui", so tr() here would never match.
    clear->setToolTip(GridCaptions::text(QStringLiteral("GridFilterClear"),
                                         QCoreApplication::translate("GridFilterBar", "Limpar filtro")));
    connect(clear, &QToolButton::clicked, this, &GridFilterBar::clearRequested);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(clear);
    // Stretch 1 gives the label all spare width while the button keeps its own size.
    layout->addWidget(m_label, 1);
}

void GridFilterBar::setText(const QString &text)
{
    m_label->setText(text);
}

QString GridFilterBar::text() const
{
    return m_label->text();
}

} // namespace rot::ui
