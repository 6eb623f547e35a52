#pragma once

#include <QString>

namespace rot {

// The operating-system account the program runs under: the environment's
// USER (USERNAME on Windows), else the name the system gives the account, so
// a run without a login shell (cron, a service) still names its user.
QString operatingSystemUser();

} // namespace rot
