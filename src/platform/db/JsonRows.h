#pragma once

#include "platform/db/Value.h"

#include <QJsonArray>
#include <QStringList>
#include <initializer_list>

namespace rot::db {

// Many rows as one parameter, for a statement that reads them with
// json_to_recordset(:PARAM::json) AS X(column type, ...): each value travels
// as the text a bound parameter would send, a null as null, so the server
// converts it as it would the parameter.
class JsonRows {
public:
    // The names as the statement declares them (the server folds them to lower case).
    explicit JsonRows(const QStringList &columns);

    void append(std::initializer_list<Value> values);
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    Value param() const;

private:
    QStringList m_columns;
    QJsonArray m_rows;
};

} // namespace rot::db
