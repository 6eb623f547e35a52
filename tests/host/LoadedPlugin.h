#pragma once

#include "fixtures/Application.h"

#include <QLibrary>
#include <libpq-fe.h>

namespace rot::test {

// The built plug-in loaded as a host loads it, its three exports resolved.
// Leaving unloads it; exit() must have run by then, as the host guarantees.
class LoadedPlugin {
public:
    LoadedPlugin() : m_library(builtPlugin())
    {
        if (m_library.load()) {
            dbSync = reinterpret_cast<void (*)(void *, PGconn *, void *)>(m_library.resolve("DBSync"));
            open = reinterpret_cast<void (*)(void *, unsigned char)>(m_library.resolve("Ex_F_IntegracaoPedidosRoteirizacao"));
            libExit = reinterpret_cast<void (*)()>(m_library.resolve("LibExit"));
        }
    }
    ~LoadedPlugin() { m_library.unload(); }
    LoadedPlugin(const LoadedPlugin &) = delete;
    LoadedPlugin &operator=(const LoadedPlugin &) = delete;

    bool ready() const { return dbSync && open && libExit; }
    QString error() const { return m_library.errorString(); }
    bool unload() { return m_library.unload(); }

    void (*dbSync)(void *, PGconn *, void *) = nullptr;
    void (*open)(void *, unsigned char) = nullptr;
    void (*libExit)() = nullptr;

private:
    QLibrary m_library;
};

} // namespace rot::test
