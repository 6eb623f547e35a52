#pragma once

#include <QDateTime>
#include <functional>

namespace rot {

// The workstation clock; tests put a fixed one in its place.
class Clock {
public:
    static QDateTime now();
    static void replace(std::function<QDateTime()> source); // empty: back to the real clock
};

} // namespace rot
