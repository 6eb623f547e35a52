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
    using OpenTripFn = void (*)(void *, double);

    // Throws std::runtime_error with a readable reason when the file cannot be
    // loaded or lacks an entry point.
    explicit PluginLibrary(const QString &path);
    ~PluginLibrary();

    DBSyncFn DBSync = nullptr;
    OpenScreenFn Ex_F_IntegracaoPedidosRoteirizacao = nullptr;
    LibExitFn LibExit = nullptr;
    // Trip mode of the monitoring screen; null when the plug-in does not export it.
    OpenTripFn Ex_F_IntegracaoMonitoramentoViagens = nullptr;

private:
    QLibrary m_library;
};
