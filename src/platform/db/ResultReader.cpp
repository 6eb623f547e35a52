#include "platform/db/ResultReader.h"

#include <algorithm>
#include <charconv>
#include <string>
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

// What a column's cells become, by the server's type of the column.
enum class CellKind { Number, Flag, Moment, Bytes, Text };

CellKind kindOf(Oid type)
{
    switch (type) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return CellKind::Number;
    case BoolOid:
        return CellKind::Flag;
    case DateOid:
    case TimestampOid:
    case TimestampTzOid:
        return CellKind::Moment;
    case ByteaOid:
        return CellKind::Bytes;
    default:
        return CellKind::Text;
    }
}

double parseNumber(const char *text, int length)
{
    double value = 0;
    std::from_chars(text, text + length, value);
    return value;
}

Value convertCell(CellKind kind, const char *text, int length)
{
    switch (kind) {
    case CellKind::Number:
        return parseNumber(text, length);
    case CellKind::Flag:
        return text[0] == 't' ? 1 : 0;
    case CellKind::Moment:
        return parseMoment(text, length);
    case CellKind::Bytes: {
        size_t size = 0;
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        Value bytes = Value::bytes(QByteArray(reinterpret_cast<const char *>(raw), qsizetype(size)));
        PQfreemem(raw);
        return bytes;
    }
    case CellKind::Text:
        break;
    }
    return QString::fromUtf8(text, length);
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename T>
using TextCache = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

} // namespace

// Converts the cells of one column. Texts and moments that repeat (states, cities,
// situations, the few dates of a period) are converted once and then shared: a
// shared QString costs a reference count, and a local QDateTime built afresh costs a
// look-up of the time zone each time. The keys are copies: a streamed row's result
// is freed once read.
class ColumnReader {
public:
    explicit ColumnReader(Oid type) : m_kind(kindOf(type)) {}

    Value read(const char *text, int length)
    {
        switch (m_kind) {
        case CellKind::Moment:
            return shared(m_moments, {text, size_t(length)}, [&] { return parseMoment(text, length); });
        case CellKind::Text:
            return shared(m_texts, {text, size_t(length)}, [&] { return QString::fromUtf8(text, length); });
        default:
            return convertCell(m_kind, text, length);
        }
    }

private:
    // A column whose values keep coming new (names, addresses) is not worth a table:
    // when most of its first cells were new, the rest are converted one by one.
    static constexpr int kProbeCells = 256;
    static constexpr size_t kMaxEntries = 8192;

    template <typename T, typename Make>
    T shared(TextCache<T> &cache, std::string_view key, Make make)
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
            cache.emplace(std::string(key), value);
        // Moments stay shared: converting one costs far more than a look-up.
        if (std::is_same_v<T, QString> && m_cells >= kProbeCells && m_repeats * 2 < m_cells) {
            m_sharing = false;
            cache.clear();
        }
        return value;
    }

    CellKind m_kind;
    bool m_sharing = true;
    int m_cells = 0;
    int m_repeats = 0;
    TextCache<QString> m_texts;
    TextCache<QDateTime> m_moments;
};

ResultReader::ResultReader(std::vector<Value> storage) : m_cells(std::move(storage))
{
    m_cells.clear();
}

ResultReader::~ResultReader() = default;

void ResultReader::start(const PGresult *result)
{
    const int count = PQnfields(result);
    m_fieldNames.reserve(count);
    m_columns.reserve(size_t(count));
    for (int c = 0; c < count; ++c) {
        m_fieldNames.append(QString::fromUtf8(PQfname(result, c)).toUpper());
        m_columns.push_back(std::make_unique<ColumnReader>(PQftype(result, c)));
    }
    // As many rows as the storage held last time, so a reopened list fits as it is.
    if (count > 0) {
        m_rowCapacity = std::max<size_t>(m_cells.capacity() / size_t(count), 64);
        m_cells.resize(m_rowCapacity * size_t(count));
    }
}

// Doubles the rows each column can hold, moving the columns apart from the last one
// down, each from its last cell down, so no cell is overwritten before it moved.
void ResultReader::growRows()
{
    const size_t columns = m_columns.size();
    const size_t capacity = m_rowCapacity * 2;
    m_cells.resize(capacity * columns);
    for (size_t c = columns; c-- > 1;) {
        for (size_t r = m_rows; r-- > 0;)
            m_cells[c * capacity + r] = std::move(m_cells[c * m_rowCapacity + r]);
    }
    m_rowCapacity = capacity;
}

void ResultReader::read(const PGresult *result)
{
    // A result without columns has nothing to learn, so learning again is harmless.
    if (m_columns.empty())
        start(result);
    const int rows = PQntuples(result);
    const size_t columns = m_columns.size();
    for (int r = 0; r < rows; ++r, ++m_rows) {
        if (m_rows == m_rowCapacity)
            growRows();
        // Every cell is written, nulls too: after a growth a cell may still hold what
        // was moved out of it.
        for (size_t c = 0; c < columns; ++c) {
            Value &cell = m_cells[c * m_rowCapacity + m_rows];
            if (PQgetisnull(result, r, int(c)))
                cell = Value();
            else
                cell = m_columns[c]->read(PQgetvalue(result, r, int(c)), PQgetlength(result, r, int(c)));
        }
    }
}

std::vector<Value> ResultReader::takeColumns()
{
    // Columns closed up to the rows read, from the first one up, so each cell moves
    // down onto a cell already moved or empty.
    const size_t columns = m_columns.size();
    if (m_rows != m_rowCapacity) {
        for (size_t c = 1; c < columns; ++c) {
            for (size_t r = 0; r < m_rows; ++r)
                m_cells[c * m_rows + r] = std::move(m_cells[c * m_rowCapacity + r]);
        }
    }
    m_cells.resize(m_rows * columns);
    m_rowCapacity = m_rows;
    return std::move(m_cells);
}

} // namespace rot::db
