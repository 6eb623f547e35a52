#pragma once

#include <QString>

namespace rot::db {
class Value;
}

// How a column's value is written into a platform's request body.
namespace rot::monitoring::bodyvalue {

QString text(const db::Value &value);      // workstation format
QString dotted(const db::Value &value);    // ',' replaced by '.'
QString isoMoment(const db::Value &value); // local moment, ISO 8601 with milliseconds and Z

} // namespace rot::monitoring::bodyvalue
