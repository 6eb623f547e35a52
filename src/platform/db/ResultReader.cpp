#include "platform/db/ResultReader.h"

#include <charconv>

namespace rot::db {

namespace {
enum : Oid {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, DateOid = 1082, TimestampOid = 1114,
    TimestampTzOid = 1184, NumericOid = 1700
};

int digits(const char *p, int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        n = n * 10 + (p[i] - '0');
    return n;
}

// "yyyy-mm-dd[ hh:mi:ss[.fff][+tz]]" as the server writes it in ISO style.
QDateTime parseMoment(const char *text, int length)
{
    if (length < 10)
        return {};
    const bool dayFirst = text[2] == '/'; // a session left in SQL, DMY style
    const QDate date = dayFirst ? QDate(digits(text + 6, 4), digits(text + 3, 2), digits(text, 2))
                                : QDate(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2));
    QTime time(0, 0);
    if (length >= 19)
        time = QTime(digits(text + 11, 2), digits(text + 14, 2), digits(text + 17, 2));
    return QDateTime(date, time);
}

double parseNumber(const char *text, int length)
{
    double value = 0;
    std::from_chars(text, text + length, value);
    return value;
}
} // namespace

QStringList ResultReader::fieldNames() const
{
    QStringList names;
    const int count = PQnfields(m_result);
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QString::fromUtf8(PQfname(m_result, i)).toUpper());
    return names;
}

std::vector<Value> ResultReader::values() const
{
    const int rows = PQntuples(m_result);
    const int columns = PQnfields(m_result);
    std::vector<Oid> types(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        types[size_t(c)] = PQftype(m_result, c);
    std::vector<Value> values;
    values.reserve(size_t(rows) * size_t(columns));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(m_result, r, c))
                values.emplace_back();
            else
                values.push_back(convert(types[size_t(c)], PQgetvalue(m_result, r, c), PQgetlength(m_result, r, c)));
        }
    }
    return values;
}

Value ResultReader::convert(Oid type, const char *text, int length)
{
    switch (type) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return parseNumber(text, length);
    case BoolOid:
        return text[0] == 't' ? 1 : 0;
    case DateOid:
    case TimestampOid:
    case TimestampTzOid:
        return parseMoment(text, length);
    case ByteaOid: {
        size_t size = 0;
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        Value bytes = Value::bytes(QByteArray(reinterpret_cast<const char *>(raw), qsizetype(size)));
        PQfreemem(raw);
        return bytes;
    }
    default:
        return QString::fromUtf8(text, length);
    }
}

} // namespace rot::db
