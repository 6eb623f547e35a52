#pragma once

#include <functional>

namespace rot::monitoring {
class MonitoringCommands;
}

namespace rot {

// Runs the monitoring platform's commands where their log shows: the
// monitoring screen on the desktop, standard error on the command line.
using PlatformRunner = std::function<void(const std::function<void(monitoring::MonitoringCommands &)> &)>;

} // namespace rot
