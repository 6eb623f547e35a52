#include "platform/db/ResultReader.h"

#include <charconv>
#include <string_view>
#include <type_traits>
#include <unordered_map>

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

// Converts the cells of one column. Texts and moments that repeat (states, cities,
// situations, the few dates of a period) are converted once and then shared: a
// shared QString costs a reference count, and a local QDateTime built afresh costs a
// look-up of the time zone each time. Cache keys are views into the result, which
// outlives the reading.
class ColumnReader {
public:
    explicit ColumnReader(Oid type) : m_type(type) {}

    Value read(const char *text, int length)
    {
        switch (m_type) {
        case DateOid:
        case TimestampOid:
        case TimestampTzOid:
            return shared(m_moments, {text, size_t(length)}, [&] { return parseMoment(text, length); });
        case BoolOid:
        case ByteaOid:
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
        case OidOid:
        case Float4Oid:
        case Float8Oid:
        case NumericOid:
            return ResultReader::convert(m_type, text, length);
        default:
            return shared(m_texts, {text, size_t(length)}, [&] { return QString::fromUtf8(text, length); });
        }
    }

private:
    // A column whose values keep coming new (names, addresses) is not worth a table:
    // when most of its first cells were new, the rest are converted one by one.
    static constexpr int kProbeCells = 256;
    static constexpr size_t kMaxEntries = 8192;

    template <typename T, typename Make>
    T shared(std::unordered_map<std::string_view, T> &cache, std::string_view key, Make make)
    {
        if (!m_sharing)
            return make();
        ++m_cells;
        const auto found = cache.find(key);
        if (found != cache.end()) {
            ++m_repeats;
            return found->second;
        }
        T value = make();
        if (cache.size() < kMaxEntries)
            cache.emplace(key, value);
        // Moments stay shared: converting one costs far more than a look-up.
        if (std::is_same_v<T, QString> && m_cells >= kProbeCells && m_repeats * 2 < m_cells) {
            m_sharing = false;
            cache.clear();
        }
        return value;
    }

    Oid m_type;
    bool m_sharing = true;
    int m_cells = 0;
    int m_repeats = 0;
    std::unordered_map<std::string_view, QString> m_texts;
    std::unordered_map<std::string_view, QDateTime> m_moments;
};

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

void ResultReader::readColumns(std::vector<Value> &into) const
{
    const int rows = PQntuples(m_result);
    const int columns = PQnfields(m_result);
    std::vector<ColumnReader> readers;
    readers.reserve(size_t(columns));
    for (int c = 0; c < columns; ++c)
        readers.emplace_back(PQftype(m_result, c));
    into.clear();
    into.resize(size_t(rows) * size_t(columns));
    // Row by row through the result, each column written to its own run of cells.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!PQgetisnull(m_result, r, c))
                into[size_t(c) * size_t(rows) + size_t(r)] =
                    readers[size_t(c)].read(PQgetvalue(m_result, r, c), PQgetlength(m_result, r, c));
        }
    }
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
