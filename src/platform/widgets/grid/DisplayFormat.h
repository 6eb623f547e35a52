#pragma once

#include <QString>

namespace rot::ui {

// A numeric display format as the screens write them ("##,##0.00",
// "Total:,0"): '0' and '#' digit places, ',' anywhere turns on the thousands
// separator, '.' starts the decimals ('0' fixed, '#' optional), text before
// and after the digits is kept. Separators come from the regional settings.
class DisplayFormat {
public:
    DisplayFormat() = default;
    explicit DisplayFormat(const QString &pattern);

    bool isEmpty() const { return m_pattern.isEmpty(); }
    const QString &pattern() const { return m_pattern; }
    QString format(double value) const;

private:
    QString m_pattern;
    QString m_prefix;
    QString m_suffix;
    bool m_thousands = false;
    int m_minIntegerDigits = 0;
    int m_minDecimals = 0;
    int m_maxDecimals = 0;
};

} // namespace rot::ui
