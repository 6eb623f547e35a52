#pragma once

#include "returns/RouteReturn.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace rot::returns {

// Lines of a return file read in the ANSI code page; a line ends at CR LF, LF
// or CR, and a break at the very end opens no further line.
QStringList returnFileLines(const QByteArray &bytes);

// A decimal number with the given separator (sign, digits, separator,
// exponent), as the import reads them; anything else fails with a message
// naming the line.
double parseDecimal(const QString &text, QChar separator, int linha);
// Year, month and day as three integers separated by '-', a real date.
QDate parseYearMonthDay(const QString &text, int linha);

// The Roadnet return: a header line that is skipped, then one stop a line with
// eight ';'-ended fields (',' decimals). A change of route number starts a route.
RetornoRotas parseRoadnet(const QStringList &lines);

// The first line of a PathFind file is not a route header: the import is
// refused with the detail as the second line of its message.
class HeaderRefused : public std::exception {
public:
    explicit HeaderRefused(QString detail) : m_detail(std::move(detail)) {}
    const QString &detail() const { return m_detail; }
    const char *what() const noexcept override { return "Operation aborted"; }

private:
    QString m_detail;
};

// The PathFind return: fixed-width "HEADER" lines (the first exactly 90
// characters) each followed by its stops, '.' decimals; the trip-monitoring
// layout has its own stop columns.
RetornoRotas parsePathFind(const QStringList &lines, bool monitoramento);

} // namespace rot::returns
