#pragma once

#include "platform/base/Error.h"

#include <QByteArray>
#include <QString>

namespace rot::net {

// An answer no caller may trust: too large, nested too deep, or not in the
// service's format. It fails the call that received it like any other failure.
class InvalidAnswer : public Error {
public:
    explicit InvalidAnswer(const QString &reason);
};

// Deeper answers are refused while they are read, so nothing that walks a
// parsed answer can run out of stack.
constexpr int kMaxAnswerNesting = 256;

// The largest answer body read (setting MAX_ANSWER_BYTES, 16 MB unless set).
qint64 maxAnswerBytes();

// An answer as it may appear in a message, a console line or a log row: its
// first 2,000 characters, then "... (N bytes)" when it is longer.
QString quoteAnswer(const QString &answer);

} // namespace rot::net
