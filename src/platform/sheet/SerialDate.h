#pragma once

#include <QDateTime>
#include <QString>

namespace rot {

// Spreadsheets hold a date as days since 1899-12-30, the time of day as the fraction.
double toSerialDate(const QDateTime &value);

// "dd/mm/yyyy", or "dd/mm/yyyy hh:mm:ss" when the value has a time of day.
QString serialDateFormat(const QDateTime &value);

} // namespace rot
