#include "platform/text/RegionalSettings.h"

#include <QLocale>
#include <mutex>
#include <optional>

namespace rot {

namespace {
std::optional<RegionalSettings> &instance()
{
    static std::optional<RegionalSettings> settings;
    return settings;
}
} // namespace

RegionalSettings RegionalSettings::fromSystemLocale()
{
    const QLocale locale = QLocale::system();
    RegionalSettings settings;
    settings.decimalSeparator = locale.decimalPoint().at(0);
    settings.thousandSeparator = locale.groupSeparator().isEmpty() ? QChar() : locale.groupSeparator().at(0);
    return settings;
}

const RegionalSettings &RegionalSettings::current()
{
    // Read once, whichever thread asks first: two imports started together on threads of
    // their own both wrote it.
    static std::once_flag read;
    std::call_once(read, [] {
        if (!instance())
            instance() = fromSystemLocale();
    });
    return *instance();
}

void RegionalSettings::replace(const RegionalSettings &settings)
{
    instance() = settings;
}

} // namespace rot
