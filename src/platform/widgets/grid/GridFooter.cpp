/*
 * Paints summary texts under the sections of a header view it does not own, keyed by logical
 * column. The header's resize, move, geometry and count signals each just schedule a repaint, so
 * cell positions are recomputed from the header on every paint instead of being stored.
 */
#include "platform/widgets/grid/GridFooter.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>

namespace rot::ui {

GridFooter::GridFooter(QHeaderView &header, QWidget *parent)
    : QWidget(parent), m_header(header)
{
    const auto repaint = [this] { update(); };
    connect(&m_header, &QHeaderView::sectionResized, this, repaint);
    connect(&m_header, &QHeaderView::sectionMoved, this, repaint);
    connect(&m_header, &QHeaderView::geometriesChanged, this, repaint);
    connect(&m_header, &QHeaderView::sectionCountChanged, this, repaint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void GridFooter::setTexts(const QMap<int, QString> &texts)
{
    // Equal maps return here without scheduling a repaint.
    if (texts == m_texts)
        return;
    m_texts = texts;
    update();
}

QSize GridFooter::sizeHint() const
{
    return {0, fontMetrics().height() + 8};
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.setPen(palette().windowText().color());
    // The header sits inside the table's frame; line the footer up with it.
    const int offset = m_header.mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (m_header.isSectionHidden(it.key()))
            continue;
        // sectionViewportPosition takes the logical index and already reflects scrolling and moved
        // sections; the 3-pixel inset on each side keeps text off the column borders.
        const QRect cell(offset + m_header.sectionViewportPosition(it.key()) + 3, 0,
                         m_header.sectionSize(it.key()) - 6, height());
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, it.value());
    }
}

} // namespace rot::ui
