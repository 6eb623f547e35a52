#include "Modules.h"

#include "cep/CepModule.h"
#include "nfe/NfeModule.h"
#include "ravex/RavexModule.h"
#include "visilog/VisilogModule.h"

namespace sandbox {

std::filesystem::path ModuleContext::dataFile(const std::string &moduleName) const
{
    return dataFolder.empty() ? std::filesystem::path() : dataFolder / (moduleName + ".json");
}

std::vector<std::unique_ptr<Module>> allModules()
{
    std::vector<std::unique_ptr<Module>> modules;
    modules.push_back(std::make_unique<VisilogModule>());
    modules.push_back(std::make_unique<RavexModule>());
    modules.push_back(std::make_unique<NfeModule>());
    modules.push_back(std::make_unique<CepModule>());
    return modules;
}

} // namespace sandbox
