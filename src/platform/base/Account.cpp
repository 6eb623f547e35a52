/*
 * Names the account the program runs under, trying USER and then USERNAME from the environment
 * before asking the system itself.
 */
#include "platform/base/Account.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace rot {

QString operatingSystemUser()
{
    for (const char *variable : {"USER", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
#ifdef Q_OS_WIN
    wchar_t name[256 + 1];
    DWORD size = sizeof name / sizeof name[0];
    // On success size counts the terminating null, hence size - 1 characters.
    return GetUserNameW(name, &size) ? QString::fromWCharArray(name, int(size) - 1) : QString();
#else
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no limit; 16384 bytes are used then.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
#endif
}

} // namespace rot
