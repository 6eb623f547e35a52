/*
 * The time comes from one replaceable function for the whole process; while it is empty, now()
 * reads the system clock.
 */
#include "platform/base/Clock.h"

namespace rot {

namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime Clock::now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

void Clock::replace(std::function<QDateTime()> clock)
{
    source() = std::move(clock);
}

} // namespace rot
