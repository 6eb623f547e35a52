/*
 * Keeps the one installed DialogService in a function-local static owner. current() stops the
 * process through qFatal when none is installed. install() swaps in the new service and hands the
 * previous one back to the caller, who may keep it or let it be destroyed.
 */
#include "platform/ui/DialogService.h"

#include <QtGlobal>

namespace rot::ui {

namespace {
std::unique_ptr<DialogService> &instance()
{
    static std::unique_ptr<DialogService> service;
    return service;
}
} // namespace

DialogService &DialogService::current()
{
    if (!instance())
        qFatal("no dialog service installed");
    return *instance();
}

bool DialogService::isInstalled()
{
    return instance() != nullptr;
}

std::unique_ptr<DialogService> DialogService::install(std::unique_ptr<DialogService> service)
{
    std::unique_ptr<DialogService> previous = std::move(instance());
    instance() = std::move(service);
    return previous;
}

} // namespace rot::ui
