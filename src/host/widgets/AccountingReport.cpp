/*
 * Paints the inconsistency rows onto A4 portrait pages with 10 mm margins, working in points. Each
 * page starts with pageHeader (title, company, period, column heads and a rule) and ends with
 * pageFooter (issue date and page number). Each row is measured with word wrap first and moves to
 * a new page if it would cross the footer. The column shares add up to 1.00 of the page width.
 */
#include "host/widgets/AccountingReport.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/db/DataSet.h"
#include "platform/text/RegionalSettings.h"

#include <QPainter>
#include <QPrinter>

namespace rot {

namespace {
struct ReportColumn {
    QString head;
    const char *field;
    // Fraction of the printable width given to the column; the text inside it loses kGap on the
    // right.
    double widthShare;
};

// Layout in points on the printable page.
constexpr qreal kLine = 14;
constexpr qreal kGap = 4;
} // namespace

void AccountingReport::print(const db::DataSet &rows, QPrinter &printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(tr("Não foi possível iniciar a impressão."));
    // Work in points whatever the printer's resolution.
    const qreal scale = printer.resolution() / 72.0;
    // At 600 dpi the scale is 600 / 72 ≈ 8.33, so one point becomes about 8.33 device pixels.
    painter.scale(scale, scale);
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPoints().size());

    const ReportColumn columns[] = {
        {tr("Empresa"), "CODIGO_EMPRESA", 0.09}, {tr("Espécie"), "ESPECIE", 0.10},
        {tr("Documento"), "DOCUMENTO", 0.13}, {tr("Descrição"), "DESCRICAO_ERRO", 0.40},
        {tr("Data"), "DATA", 0.12}, {tr("Chave"), "CHAVE", 0.16},
    };
    // The issue date comes from Clock, not from the database server.
    const QString emissao = tr("Emissão:") + QLatin1Char(' ') + Clock::now().date().toString(kShortDateFormat);
    // Sizes in the scaled units, that is in points.
    QFont normal = painter.font();
    normal.setPixelSize(8);
    QFont bold = normal;
    bold.setBold(true);
    QFont title = bold;
    title.setPixelSize(12);

    int pageNumber = 0;
    qreal y = 0;
    // With 10 mm margins the paint rect is about 538.6 x 785.2 points, so the footer rule sits
    // near 771.2.
    const qreal footerTop = page.height() - kLine;
    auto pageHeader = [&] {
        ++pageNumber;
        y = 0;
        painter.setFont(title);
        painter.drawText(QRectF(0, y, page.width(), 2 * kLine), Qt::AlignHCenter | Qt::AlignVCenter,
                         tr("Relação Inconsistências Contabilização"));
        y += 2 * kLine + kGap;
        painter.setFont(bold);
        painter.drawText(QPointF(0, y + kLine - 3), tr("Empresa:"));
        painter.drawText(QPointF(0, y + 2 * kLine - 3), tr("Período:"));
        painter.setFont(normal);
        painter.drawText(QPointF(60, y + kLine - 3), empresa);
        painter.drawText(QPointF(60, y + 2 * kLine - 3), periodo);
        y += 2 * kLine + kGap;
        painter.setFont(bold);
        qreal x = 0;
        for (const ReportColumn &column : columns) {
            const qreal width = column.widthShare * page.width();
            painter.drawText(QRectF(x, y, width - kGap, kLine), Qt::AlignLeft | Qt::AlignVCenter, column.head);
            x += width;
        }
        y += kLine;
        painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
        y += kGap;
        painter.setFont(normal);
    };
    auto pageFooter = [&] {
        painter.setFont(normal);
        painter.drawLine(QPointF(0, footerTop), QPointF(page.width(), footerTop));
        painter.drawText(QRectF(0, footerTop, page.width() / 2, kLine), Qt::AlignLeft | Qt::AlignVCenter, emissao);
        painter.drawText(QRectF(page.width() / 2, footerTop, page.width() / 2, kLine), Qt::AlignRight | Qt::AlignVCenter,
                         tr("Pag.:") + QLatin1Char(' ') + QString::number(pageNumber));
    };

    pageHeader();
    for (int row = 0; row < rows.recordCount(); ++row) {
        // The description grows; the line is as tall as its tallest cell.
        qreal height = kLine;
        std::vector<QString> texts;
        for (const ReportColumn &column : columns) {
            texts.push_back(rows.value(row, QLatin1String(column.field)).toText());
            const qreal width = column.widthShare * page.width() - kGap;
            height = std::max(height, painter.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, texts.back()).height());
        }
        // A row is never split. When it would reach past the footer less the gap (767.2 on A4),
        // the page is closed first. A row taller than a whole page still prints in one piece.
        if (y + height > footerTop - kGap && y > 0) {
            pageFooter();
            printer.newPage();
            pageHeader();
        }
        qreal x = 0;
        for (size_t i = 0; i < std::size(columns); ++i) {
            const qreal width = columns[i].widthShare * page.width();
            painter.drawText(QRectF(x, y, width - kGap, height), Qt::TextWordWrap | Qt::AlignTop, texts[i]);
            x += width;
        }
        // Rows are spaced two points apart.
        y += height + kGap / 2;
    }
    // With no rows, one page is still printed, with its header and footer only.
    pageFooter();
    painter.end();
}

} // namespace rot
