/*
 * Builds the JSON text of a list of rows: each row is an object keyed by the lowered column names,
 * and each value is either its SQL text or JSON null.
 */
#include "platform/db/JsonRows.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace rot::db {

JsonRows::JsonRows(const QStringList &columns)
{
    for (const QString &column : columns)
        m_columns << column.toLower();
}

void JsonRows::append(std::initializer_list<Value> values)
{
    Q_ASSERT(values.size() == size_t(m_columns.size()));
    QJsonObject row;
    int column = 0;
    for (const Value &value : values) {
        // The values go to the columns in order; the size check runs only in debug builds.
        row.insert(m_columns[column++],
                   value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromUtf8(value.toSqlText())));
    }
    m_rows.append(row);
}

Value JsonRows::param() const
{
    return QString::fromUtf8(QJsonDocument(m_rows).toJson(QJsonDocument::Compact));
}

} // namespace rot::db
