/*
 * Converts a date-time to a spreadsheet serial number and picks its display format.
 */
#include "platform/sheet/SerialDate.h"

namespace rot {

double toSerialDate(const QDateTime &value)
{
    static const QDate epoch(1899, 12, 30);
    constexpr double msecsPerDay = 24.0 * 60 * 60 * 1000;
    // Example: 1900-01-01 12:00 gives 2 days plus 0.5, so 2.5.
    return double(epoch.daysTo(value.date())) + value.time().msecsSinceStartOfDay() / msecsPerDay;
}

QString serialDateFormat(const QDateTime &value)
{
    static const QString dateOnly = QStringLiteral("dd/mm/yyyy");
    static const QString withTime = QStringLiteral("dd/mm/yyyy hh:mm:ss");
    // Only an exact midnight counts as having no time of day.
    return value.time().msecsSinceStartOfDay() == 0 ? dateOnly : withTime;
}

} // namespace rot
