/*
 * Owns the library's process-wide objects and runs its exported entry points. The constructor
 * creates, in a fixed order, the four lookup screens, the error screen and the data module,
 * installs the desktop dialog service unless one is present, and registers itself as the process's
 * instance. DBSync binds the host's connection and must come before a screen is opened; LibExit
 * releases the objects; the destructor finishes off. A QApplication is made only when the host has
 * none, and it is destroyed last.
 */
#include "host/widgets/Library.h"

#include "host/DataModule.h"
#include "host/DatabaseRoutines.h"
#include "host/widgets/ErrorScreen.h"
#include "host/widgets/LookupScreens.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/GridCaptions.h"
#include "platform/widgets/WidgetDialogService.h"

#include <QApplication>
#include <QDialog>

namespace rot {

namespace {
Library *g_library = nullptr;

// QApplication keeps references to argc and argv for its whole life, so they are static here
// rather than locals.
std::unique_ptr<QApplication> applicationIfMissing()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "roteirizacao";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// The server and local clocks may differ by up to three hours either way.
constexpr qint64 kClockTolerance = 3 * 60 * 60 * 1000;

// Moving out first means the member already reads null while the object's destructor runs.
template <typename T>
void release(std::unique_ptr<T> &object)
{
    // The reference is cleared before the object goes.
    std::unique_ptr<T> going = std::move(object);
    going.reset();
}
} // namespace

Library::Library(MainScreenFactory mainScreenFactory, const QString &hostFolder)
    : m_ownApplication(applicationIfMissing()), m_mainScreenFactory(std::move(mainScreenFactory))
{
    m_lookupScreens = {std::make_unique<TF_PesquisaGlobal>(), std::make_unique<TF_PesquisaGlobal2>(),
                       std::make_unique<TF_PesquisaGlobal5>(), std::make_unique<TF_PesquisaGlobal5Report>()};
    m_erro = std::make_unique<TF_Erro>();
    m_dataModule = std::make_unique<TDataModule_Library>(hostFolder);
    // Inside the host, messages and file choices are the desktop's; a test may have put its script first.
    if (!ui::DialogService::isInstalled())
        ui::DialogService::install(std::make_unique<ui::WidgetDialogService>());
    // Registered only after every member has been built.
    g_library = this;
}

Library::~Library()
{
    // Only the registered instance clears the pointer, so a newer Library stays registered.
    if (g_library == this)
        g_library = nullptr;
    // Without an application object (the host's is gone at process exit) widgets cannot be freed.
    if (!QCoreApplication::instance()) {
        // With no application left, these widgets are released from ownership and not deleted.
        for (auto &screen : m_lookupScreens)
            (void)screen.release();
        (void)m_erro.release();
        (void)m_applicationWindow.release();
        return;
    }
    // A non-modal screen that closed has deleted itself and its QPointer is null, so this delete
    // does nothing then; it goes before LibExit frees the data module.
    delete m_mainScreen.data();
    LibExit();
    // Widgets go before the application they depend on.
    m_applicationWindow.reset();
    m_ownApplication.reset();
}

Library *Library::instance()
{
    return g_library;
}

QStringList Library::liveObjects() const
{
    QStringList names;
    // Strips the namespace from the class name, e.g. "rot::TF_Erro" becomes "TF_Erro"; released
    // objects are skipped, so after LibExit the list is empty.
    auto add = [&names](const QObject *object) {
        if (object)
            names << QString::fromLatin1(object->metaObject()->className()).remove(QStringLiteral("rot::"));
    };
    for (const auto &screen : m_lookupScreens)
        add(screen.get());
    add(m_erro.get());
    add(m_dataModule.get());
    return names;
}

void Library::DBSync(PGconn *handle)
{
    // After LibExit the data module is gone and binding is refused.
    if (!m_dataModule)
        throw Error(QStringLiteral("The library was already finalised"));
    if (!m_applicationWindow) {
        m_applicationWindow = std::make_unique<QWidget>();
        m_applicationWindow->setObjectName(QStringLiteral("ApplicationWindow"));
        // Closing this hidden window must not count towards quitting the host's event loop.
        m_applicationWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    TF_Erro *erro = m_erro.get();
    // The handler keeps a plain pointer to the error screen; LibExit uninstalls it before that
    // screen is freed.
    ui::ErrorHandler::install([erro](QObject *sender, const QString &message) { erro->Translate(sender, message); });

    db::Database &database = m_dataModule->Database1();
    erro->setDatabase(&database);
    // The handle is adopted to read the session parameters, the database is detached while they
    // are set, and the same handle is adopted again.
    database.close();
    database.adopt(handle);
    const QString params = m_dataModule->LeParametrosSessao();
    database.detach();
    // One parameter per line; blank lines are dropped.
    database.setParams(params.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    database.adopt(handle);

    bool isNumber = false;
    // A missing or non-numeric LANGUAGE falls back to language 1, e.g. " 2 " gives 2 and "" gives
    // 1.
    const int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&isNumber);
    m_dataModule->siLangDispatcher_Main().setActiveLanguage(isNumber ? language : 1);
}

void Library::Ex_F_IntegracaoPedidosRoteirizacao(bool modal)
{
    // A non-modal screen deletes itself on close and is tracked only through the QPointer; a
    // factory returning null does nothing.
    if (!modal) {
        m_mainScreen = m_mainScreenFactory(*this);
        if (!m_mainScreen)
            return;
        m_mainScreen->setAttribute(Qt::WA_DeleteOnClose);
        m_mainScreen->show();
        return;
    }
    // A modal screen is owned here and deleted on return.
    std::unique_ptr<QDialog> screen(m_mainScreenFactory(*this));
    if (!screen)
        return;
    const QDateTime server = DataHoraServidor(m_dataModule->Database1());
    const QDateTime local = Clock::now();
    // The tolerance is 10,800,000 ms; server 10:00 against local 13:30 is 12,600,000 ms apart, so
    // the warning is shown under the screen's title and the screen never opens.
    if (qAbs(server.msecsTo(local)) <= kClockTolerance)
        screen->exec();
    else
        ui::DialogService::current().message(ui::MessageKind::Warning,
            QCoreApplication::translate("Library", "Data/hora do servidor é muito diferente do computador local."),
            screen->windowTitle());
}

void Library::LibExit()
{
    // The handler is uninstalled before the error screen is freed so no error can reach a deleted
    // object; grid captions are reset last.
    for (auto &screen : m_lookupScreens)
        release(screen);
    if (m_erro)
        ui::ErrorHandler::install({});
    release(m_erro);
    release(m_dataModule);
    ui::GridCaptions::reset();
}

} // namespace rot
