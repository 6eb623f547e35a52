#pragma once

#include <QString>

namespace rot::monitoring {

// Black for progress, red for errors, green for success, the highlight colour
// for notices (already integrated, not found).
enum class LogColor { Black, Red, Green, Highlight };

// Where a command's progress lines go: the monitoring screen's rich-text log,
// or a list in a test.
class MonitoringLog {
public:
    virtual ~MonitoringLog() = default;
    virtual void exibirLog(const QString &texto, LogColor cor) = 0;
};

} // namespace rot::monitoring
