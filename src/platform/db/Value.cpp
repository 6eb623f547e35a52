/*
 * Turns a Value into the forms callers read or send: numbers, dates, bytes, display text with the
 * workstation's decimal separator, and server parameter text with dot decimals and ISO dates. Both
 * text forms use isWhole, so 3.0 is written "3" in each.
 */
#include "platform/db/Value.h"

#include "platform/text/RegionalSettings.h"

#include <cmath>

namespace rot::db {

namespace {
// The strict bound of 2^63 keeps the qint64 conversion in range for every number that passes.
bool isWhole(double d)
{
    // Every whole number a 64-bit integer holds is written with its digits.
    return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9223372036854775808.0;
}

QString numberText(double d, QChar decimalSeparator)
{
    if (isWhole(d))
        return QString::number(qint64(d));
    // Fifteen significant digits hide binary noise on screen: 0.1 + 0.2 shows as "0.3", and 2.5
    // under a comma setting becomes "2,5".
    QString text = QString::number(d, 'g', 15);
    if (decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}
} // namespace

double Value::toDouble() const
{
    switch (kind()) {
    case Kind::Number:
        return std::get<double>(m_data);
    case Kind::Text: {
        QString text = std::get<QString>(m_data).trimmed();
        // The reverse of toText: the regional separator becomes a dot before the parse, so "2,5"
        // reads 2.5 under a comma setting; text that does not parse gives 0.
        text.replace(RegionalSettings::current().decimalSeparator, QLatin1Char('.'));
        return text.toDouble();
    }
    default:
        return 0.0;
    }
}

int Value::toInt() const
{
    // Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
    return int(std::llround(toDouble()));
}

QDateTime Value::toDateTime() const
{
    if (kind() == Kind::DateTime)
        return std::get<QDateTime>(m_data);
    if (kind() == Kind::Text) {
        const QString text = std::get<QString>(m_data).trimmed();
        // Accepts both shapes toText writes: date with time first, then the date alone at
        // midnight.
        QDateTime moment = QDateTime::fromString(text, kShortDateFormat + QStringLiteral(" HH:mm:ss"));
        if (!moment.isValid())
            moment = QDateTime(QDate::fromString(text, kShortDateFormat), QTime(0, 0));
        return moment;
    }
    return {};
}

QByteArray Value::toBytes() const
{
    if (kind() == Kind::Bytes)
        return std::get<QByteArray>(m_data);
    return toText().toUtf8();
}

QString Value::toText() const
{
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Number:
        return numberText(std::get<double>(m_data), RegionalSettings::current().decimalSeparator);
    case Kind::Text:
        return std::get<QString>(m_data);
    case Kind::DateTime: {
        const QDateTime &moment = std::get<QDateTime>(m_data);
        if (moment.time() == QTime(0, 0))
            return moment.date().toString(kShortDateFormat);
        return moment.toString(kShortDateFormat + QStringLiteral(" HH:mm:ss"));
    }
    case Kind::Bytes:
        return QString::fromUtf8(std::get<QByteArray>(m_data));
    }
    return {};
}

QByteArray Value::toSqlText() const
{
    switch (kind()) {
    case Kind::Number: {
        const double d = std::get<double>(m_data);
        // Seventeen digits, unlike the display's fifteen, let the server read back the exact
        // double.
        return isWhole(d) ? QByteArray::number(qint64(d)) : QByteArray::number(d, 'g', 17);
    }
    case Kind::DateTime:
        return std::get<QDateTime>(m_data).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    case Kind::Bytes:
        return std::get<QByteArray>(m_data);
    default:
        return toText().toUtf8();
    }
}

} // namespace rot::db
