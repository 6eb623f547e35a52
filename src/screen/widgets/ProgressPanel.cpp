/*
 * Implements ui::Progress on a widget: showProgress resets the bar to zero and shows the panel,
 * setPosition and setLabel update it in place, and hideProgress clears the label and hides it
 * again; the panel starts hidden.
 */
#include "screen/widgets/ProgressPanel.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace rot {

ProgressPanel::ProgressPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlProgressBar"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("cxProgressBar"));
    m_bar->setTextVisible(false);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("cxLblProgressBar"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    hide();
}

void ProgressPanel::showProgress(int maximum, const QString &label)
{
    m_label->setText(label);
    // A negative maximum is clamped to zero, and the 0..0 range is drawn by Qt as a busy
    // indicator.
    m_bar->setRange(0, std::max(maximum, 0));
    m_bar->setValue(0);
    show();
}

void ProgressPanel::setPosition(int position)
{
    m_bar->setValue(position);
}

void ProgressPanel::setLabel(const QString &label)
{
    m_label->setText(label);
}

void ProgressPanel::hideProgress()
{
    m_label->clear();
    hide();
}

} // namespace rot
