/*
 * Loads the plug-in through QLibrary and resolves its three C entry points into typed function
 * pointers, throwing a readable runtime_error on any failure.
 */
#include "PluginLibrary.h"

#include <stdexcept>

namespace {
template <typename Fn>
Fn resolve(QLibrary &library, const char *name)
{
    // The bare address is cast to the declared signature, and nothing checks that the two match.
    auto function = reinterpret_cast<Fn>(library.resolve(name));
    if (!function)
        throw std::runtime_error(QStringLiteral("A biblioteca %1 não exporta a função %2.")
                                     .arg(library.fileName(), QLatin1String(name)).toStdString());
    return function;
}
} // namespace

PluginLibrary::PluginLibrary(const QString &path) : m_library(path)
{
    if (!m_library.load())
        throw std::runtime_error(QStringLiteral("Não foi possível carregar a biblioteca %1: %2")
                                     .arg(path, m_library.errorString()).toStdString());
    DBSync = resolve<DBSyncFn>(m_library, "DBSync");
    Ex_F_IntegracaoPedidosRoteirizacao = resolve<OpenScreenFn>(m_library, "Ex_F_IntegracaoPedidosRoteirizacao");
    LibExit = resolve<LibExitFn>(m_library, "LibExit");
}

PluginLibrary::~PluginLibrary()
{
    // After unload, the three resolved pointers must not be called.
    m_library.unload();
}
