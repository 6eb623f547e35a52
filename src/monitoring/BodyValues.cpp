/*
 * Turns a database value into the text forms a request body uses: as is, with commas as dots, or
 * as an ISO moment.
 */
#include "monitoring/BodyValues.h"

#include "platform/db/Value.h"

#include <QDateTime>

namespace rot::monitoring::bodyvalue {

QString text(const db::Value &value)
{
    return value.toText();
}

QString dotted(const db::Value &value)
{
    return value.toText().replace(QLatin1Char(','), QLatin1Char('.'));
}

QString isoMoment(const db::Value &value)
{
    if (value.isNull())
        return {};
    // Null gives an empty text; otherwise the time is written as held, with "Z" appended and no
    // conversion to UTC.
    return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

} // namespace rot::monitoring::bodyvalue
