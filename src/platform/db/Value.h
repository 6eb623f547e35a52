#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <variant>

namespace rot::db {

// A field or parameter value as the data sets carry it: numeric columns (keys
// included) arrive as double, dates from date columns without time of day.
class Value {
public:
    enum class Kind { Null, Number, Text, DateTime, Bytes };

    Value() = default;
    Value(double number) : m_data(number) {}
    Value(int number) : m_data(double(number)) {}
    Value(qint64 number) : m_data(double(number)) {}
    Value(const QString &text) : m_data(text) {}
    Value(const char *text) : m_data(QString::fromUtf8(text)) {}
    Value(const QDateTime &moment) : m_data(moment.isValid() ? Data(moment) : Data()) {}
    Value(const QDate &date) : Value(date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime()) {}
    static Value bytes(const QByteArray &data) { Value v; v.m_data = data; return v; }

    Kind kind() const { return Kind(m_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    double toDouble() const;
    int toInt() const;
    QDateTime toDateTime() const;
    QDate toDate() const { return toDateTime().date(); }
    QByteArray toBytes() const;

    // The ordinary value-to-text conversion: null empty, whole numbers without
    // decimals, other numbers with the workstation's decimal separator, dates
    // "dd/mm/yyyy" plus " hh:mm:ss" when there is a time of day.
    QString toText() const;

    // Text sent to the server for a parameter (dot decimals, ISO dates).
    QByteArray toSqlText() const;

    bool operator==(const Value &other) const { return m_data == other.m_data; }

private:
    using Data = std::variant<std::monostate, double, QString, QDateTime, QByteArray>;
    Data m_data;
};

} // namespace rot::db
