#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace rot::net {

// Member order matters to the services (bodies in the listed order, member
// searches in document order), so every JSON value keeps it.
using Json = nlohmann::ordered_json;

// Strict parse: no comments, no trailing text. Nothing when the text is not JSON;
// JSON nested deeper than kMaxAnswerNesting raises InvalidAnswer.
std::optional<Json> parseJson(const QByteArray &utf8);
std::optional<Json> parseJson(const QString &text);

// Compact text, UTF-8 kept as is.
QString toText(const Json &value);
Json fromText(const QString &text); // a JSON string

// The member of an object, in document order; null when absent or not an object.
const Json *findMember(const Json &object, const char *name);
// Like findMember, but a missing member or a non-object is an error naming it.
const Json &requireMember(const Json &object, const char *name);

// A value read as text: strings as they are, numbers and booleans as written,
// null as empty.
QString textOf(const Json &value);
// A number, or a text that holds one; anything else is an error naming the member.
double numberOf(const Json &value, const char *name);

} // namespace rot::net
