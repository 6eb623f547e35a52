// The plug-in's only exported functions. Failures propagate to the host as
// they are; errors inside screens never get here (the event guard takes them).
#include "host/DatabaseRoutines.h"
#include "host/DataModule.h"
#include "host/widgets/Library.h"
#include "monitoring/TripQueries.h"
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "screen/widgets/IntegracaoPedidosRoteirizacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#define ROT_EXPORT extern "C" __declspec(dllexport)
#else
#define ROT_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

QString hostFolder()
{
    // The host's executable, whether or not its application object exists yet.
#ifdef Q_OS_WIN
    wchar_t path[MAX_PATH * 4];
    const DWORD size = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return QFileInfo(QString::fromWCharArray(path, int(size))).canonicalPath();
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#endif
}

// The load a host names in its session row *ROT*ROMANEIO (taken once): the
// screen then opens as the monitoring screen in trip mode on that load of the
// current company. The ERP's load screens open trip mode so; the main screen never does.
qint64 takeTripLoad(rot::db::Database &db)
{
    rot::db::Query query(db, QStringLiteral("select c_value from orvex.orvex_session where name = '*ROT*ROMANEIO'"));
    query.open();
    if (query.recordCount() == 0)
        return 0;
    const qint64 load = query.value(0, 0).toText().trimmed().toLongLong();
    query.setSql(QStringLiteral("delete from orvex.orvex_session where name = '*ROT*ROMANEIO'"));
    query.exec();
    return load;
}

// Lives from the library's load to its unload.
struct LoadedLibrary {
    std::optional<rot::Library> library;
    LoadedLibrary()
    {
        library.emplace([](rot::Library &bound) -> QDialog * {
            rot::db::Database &db = bound.dataModule().Database1();
            if (const qint64 load = takeTripLoad(db); load > 0) {
                const double empresa = rot::EmpresaAtual(db);
                if (!rot::monitoring::TripQueries::loadExists(db, empresa, load)) {
                    rot::ui::DialogService::current().message(rot::ui::MessageKind::Error,
                                                              rot::monitoring::TripQueries::loadNotFound(load));
                    return nullptr;
                }
                auto *trip = new rot::TF_IntegracaoMonitoramentoViagens(db, empresa, bound.applicationWindow());
                trip->openTrip(load);
                return trip;
            }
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

ROT_EXPORT void LibExit()
{
    library().LibExit();
}
