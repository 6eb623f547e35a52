/*
 * Parses a pattern once into a prefix, a suffix, a thousands flag and digit counts; format then
 * builds each number's text from them with the current regional separators. Rounding to the
 * maximum decimals is done first, then trailing zeros are trimmed down to the minimum, then the
 * integer part is padded and grouped.
 */
#include "platform/widgets/grid/DisplayFormat.h"

#include "platform/text/RegionalSettings.h"

#include <algorithm>
#include <cmath>

namespace rot::ui {

namespace {
bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.');
}
} // namespace

DisplayFormat::DisplayFormat(const QString &pattern)
    : m_pattern(pattern)
{
    // The prefix runs up to the first placeholder and the suffix starts after the last one;
    // "Total:,0" gives the prefix "Total:", the digits ",0" and an empty suffix.
    qsizetype first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first]))
        ++first;
    qsizetype last = pattern.size();
    while (last > first && !isPlaceholder(pattern[last - 1]))
        --last;
    m_prefix = pattern.left(first);
    m_suffix = pattern.mid(last);

    bool inDecimals = false;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char(','))
            m_thousands = true;
        else if (c == QLatin1Char('.'))
            inDecimals = true;
        else if (inDecimals && (c == QLatin1Char('0') || c == QLatin1Char('#'))) {
            ++m_maxDecimals;
            if (c == QLatin1Char('0'))
                m_minDecimals = m_maxDecimals;
        } else if (c == QLatin1Char('0'))
            ++m_minIntegerDigits;
    }
}

QString DisplayFormat::format(double value) const
{
    const RegionalSettings &regional = RegionalSettings::current();
    // The sign is handled apart, so the digits are those of the absolute value rounded to the
    // maximum decimals; with "0.0#", 2.5 becomes "2.50" and is trimmed to "2.5".
    QString digits = QString::number(std::fabs(value), 'f', m_maxDecimals);
    qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? digits : digits.left(point);
    QString decimals = point < 0 ? QString() : digits.mid(point + 1);
    while (decimals.size() > m_minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);

    // A lone zero integer is dropped when the pattern has no '0' before the point, so ".##" shows
    // 0.25 as the decimal separator followed by "25".
    if (integer == QLatin1String("0") && m_minIntegerDigits == 0)
        integer.clear();
    while (integer.size() < m_minIntegerDigits)
        integer.prepend(QLatin1Char('0'));
    // Separators go in every three digits counted from the right; "1234567" becomes "1,234,567"
    // with a comma separator.
    if (m_thousands)
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, regional.thousandSeparator);

    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) {
                              return c >= QLatin1Char('1') && c <= QLatin1Char('9');
                          });
    QString text = m_prefix;
    if (negative)
        text += QLatin1Char('-');
    text += integer;
    if (!decimals.isEmpty())
        text += regional.decimalSeparator + decimals;
    return text + m_suffix;
}

} // namespace rot::ui
