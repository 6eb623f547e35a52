#pragma once

#include <QString>

namespace rot::monitoring {

// A request or an answer as the console shows it: JSON and XML indented, any
// other text as it is.
QString prettyText(const QString &text);

} // namespace rot::monitoring
