// The plug-in's only exported functions. Failures propagate to the host as
// they are; errors inside screens never get here (the event guard takes them).
#include "host/DataModule.h"
#include "host/DatabaseRoutines.h"
#include "host/Library.h"
#include "monitoring/IntegracaoMonitoramentoViagens.h"
#include "platform/base/Error.h"
#include "screen/IntegracaoPedidosRoteirizacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#define ROT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

QString hostFolder()
{
    // The host's executable, whether or not its application object exists yet.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// Lives from the library's load to its unload.
struct LoadedLibrary {
    std::optional<rot::Library> library;
    LoadedLibrary()
    {
        library.emplace([](rot::Library &bound) -> QDialog * {
            return new rot::TF_IntegracaoPedidosRoteirizacao(bound.dataModule(), bound.applicationWindow());
        }, hostFolder());
    }
};

LoadedLibrary g_loaded;

rot::Library &library()
{
    if (!rot::Library::instance())
        throw rot::Error(QStringLiteral("The library is not loaded"));
    return *rot::Library::instance();
}

} // namespace

ROT_EXPORT void DBSync(void *, PGconn *handle, void *)
{
    library().DBSync(handle);
}

ROT_EXPORT void Ex_F_IntegracaoPedidosRoteirizacao(void *, unsigned char modal)
{
    library().Ex_F_IntegracaoPedidosRoteirizacao(modal != 0);
}

// Trip mode of the monitoring screen on a load of the current company, modal.
// The ERP reaches it from its own load screens; the main screen never does.
ROT_EXPORT void Ex_F_IntegracaoMonitoramentoViagens(void *, double sequencialRomaneio)
{
    rot::Library &bound = library();
    rot::db::Database &db = bound.dataModule().Database1();
    rot::TF_IntegracaoMonitoramentoViagens::runTrip(bound.applicationWindow(), db, rot::EmpresaAtual(db),
                                                    sequencialRomaneio);
}

ROT_EXPORT void LibExit()
{
    library().LibExit();
}
