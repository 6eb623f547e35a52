#pragma once

#include <QLibrary>
#include <QString>
#include <libpq-fe.h>

// The plug-in loaded by path, with its three entry points resolved.
class PluginLibrary {
public:
    using DBSyncFn = void (*)(void *, PGconn *, void *);
    using OpenScreenFn = void (*)(void *, unsigned char);
    using LibExitFn = void (*)();

    // Throws std::runtime_error with a readable reason when the file cannot be
    // loaded or lacks an entry point.
    explicit PluginLibrary(const QString &path);
    ~PluginLibrary();

    DBSyncFn DBSync = nullptr;
    OpenScreenFn Ex_F_IntegracaoPedidosRoteirizacao = nullptr;
    LibExitFn LibExit = nullptr;

private:
    QLibrary m_library;
};
