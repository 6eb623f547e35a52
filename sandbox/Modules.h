#pragma once

#include "Module.h"

#include <memory>
#include <vector>

namespace sandbox {

// Every service the sandbox plays; a new service adds one line in Modules.cpp.
std::vector<std::unique_ptr<Module>> allModules();

} // namespace sandbox
