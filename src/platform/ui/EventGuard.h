#pragma once

#include <QString>
#include <functional>

class QObject;

namespace rot::ui {

// Where every error of a library event ends: the error screen once the
// session is bound, a plain error message before that.
class ErrorHandler {
public:
    using Handler = std::function<void(QObject *sender, const QString &message)>;
    static void install(Handler handler);
    static void handle(QObject *sender, const QString &message) noexcept;
};

// Runs an event's work so that no exception reaches Qt: the silent abort is
// swallowed, anything else goes to the error handler.
void guarded(QObject *sender, const std::function<void()> &work) noexcept;

} // namespace rot::ui
