#pragma once

#include <QChar>
#include <QString>

namespace rot {

// The workstation's regional settings. Built from the system locale once;
// tests replace them. The library's own short date format never changes.
struct RegionalSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');

    static const RegionalSettings &current();
    static void replace(const RegionalSettings &settings);
    static RegionalSettings fromSystemLocale();
};

inline const QString kShortDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace rot
