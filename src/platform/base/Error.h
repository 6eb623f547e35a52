#pragma once

#include <QString>
#include <stdexcept>

namespace rot {

// Every failure the library raises carries a user-readable message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The text a user is shown for any failure: our own message, else the library's.
inline QString messageOf(const std::exception &error)
{
    const auto *own = dynamic_cast<const Error *>(&error);
    return own ? own->message() : QString::fromUtf8(error.what());
}

// Ends a command early without any message; event guards swallow it.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace rot
