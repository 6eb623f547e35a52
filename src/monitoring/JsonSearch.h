#pragma once

#include <QString>

namespace rot::monitoring {

// The value of the first scalar member of that name at any depth (7-bit ASCII,
// depth-first in member order, arrays through their first element, names
// trimmed and compared without regard to case). Empty when nothing matches or
// the text is not a JSON object whose arrays hold objects; an answer nested
// too deep raises net::InvalidAnswer.
QString getCamposJsonString(const QString &json, const QString &member);

} // namespace rot::monitoring
