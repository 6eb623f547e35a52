/*
 * Routes the errors of library events. guarded() runs the work and turns every exception except
 * Abort into a message for ErrorHandler::handle(). That calls the installed handler, or shows an
 * error box through the current dialog service when none is installed, and falls back to the debug
 * log if that throws.
 */
#include "platform/ui/EventGuard.h"

#include "platform/base/Error.h"
#include "platform/ui/DialogService.h"

#include <QDebug>

namespace rot::ui {

namespace {
ErrorHandler::Handler &installed()
{
    static ErrorHandler::Handler handler;
    return handler;
}
} // namespace

void ErrorHandler::install(Handler handler)
{
    installed() = std::move(handler);
}

void ErrorHandler::handle(QObject *sender, const QString &message) noexcept
{
    try {
        if (installed())
            installed()(sender, message);
        else
            DialogService::current().message(MessageKind::Error, message);
    } catch (...) {
        // The handler itself failed; the message must still not escape into the host.
        qWarning().noquote() << message;
    }
}

void guarded(QObject *sender, const std::function<void()> &work) noexcept
{
    try {
        work();
    } catch (const Abort &) {
    } catch (const std::exception &error) {
        // Exceptions derived from std::exception pass their text through messageOf. Anything else
        // gets a fixed text, since it carries no message.
        ErrorHandler::handle(sender, messageOf(error));
    } catch (...) {
        ErrorHandler::handle(sender, QStringLiteral("Unknown error"));
    }
}

} // namespace rot::ui
