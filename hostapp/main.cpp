// Stand-in for the ERP desktop client: opens its own database session, loads
// the plug-in by path and drives its three entry points in the host's order.
#include "HostSession.h"
#include "PluginLibrary.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <stdexcept>

namespace {

// The plug-in beside the host, as each system names a library.
#ifdef Q_OS_WIN
const QString kPluginFile = QStringLiteral("roteirizacao.dll");
#else
const QString kPluginFile = QStringLiteral("libroteirizacao.so");
#endif

// A message box only where someone sees it: a desktop (Windows always has one), not the
// offscreen platform of servers and tests, which would wait on it for ever.
bool hasDesktop()
{
    // An explicit offscreen or minimal platform wins over any display variable.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen" || platform == "minimal")
        return false;
#ifdef Q_OS_WIN
    return true;
#else
    // Elsewhere a desktop is assumed only when an X11 or Wayland display is named.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#endif
}

// Always writes to standard error, shows the box only where hasDesktop allows, and returns 1,
// which main passes on as the exit code.
int fail(const QString &message)
{
    std::cerr << message.toStdString() << std::endl;
    if (hasDesktop())
        QMessageBox::critical(nullptr, QStringLiteral("roteirizacao-host"), message);
    return 1;
}

// The host window's texts in the session's language (1 Portuguese, 2 Spanish, 3 English).
struct HostTexts {
    const char *opened;
    const char *again;
};

HostTexts hostTexts(int language)
{
    switch (language) {
    case 2: return {"Integración Ruteo abierta sin esperar.\nCerrar esta ventana termina el programa.", "Abrir otra vez"};
    case 3: return {"Routing Integration opened without waiting.\nClosing this window ends the program.", "Open again"};
    // Any other code falls back to Portuguese, including 0 from a --language that does not parse.
    default: return {"Integração Roteirização aberta sem esperar.\nFechar esta janela encerra o programa.", "Abrir outra vez"};
    }
}

// The host's own window, so that a screen opened without waiting lives beside it.
int runHostWindow(QApplication &app, PluginLibrary &plugin, int language)
{
    const HostTexts texts = hostTexts(language);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ERP (host)"));
    // The layout, label and button are parented to window, so they go with it when runHostWindow
    // returns.
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QString::fromUtf8(texts.opened), &window));
    auto *again = new QPushButton(QString::fromUtf8(texts.again), &window);
    // plugin is captured by reference; this is sound because main destroys it only after
    // runHostWindow returns.
    QObject::connect(again, &QPushButton::clicked, [&plugin] {
        try {
            // Each click opens the screen again without waiting, and a plug-in exception becomes a
            // box instead of leaving the Qt slot.
            plugin.Ex_F_IntegracaoPedidosRoteirizacao(nullptr, 0);
        } catch (const std::exception &error) {
            QMessageBox::critical(nullptr, QStringLiteral("roteirizacao-host"), QString::fromUtf8(error.what()));
        }
    });
    layout->addWidget(again);
    window.show();
    // Blocks until the windows close; the screen that opened without waiting shares this event
    // loop.
    return app.exec();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("roteirizacao-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loads the routing-integration plug-in and opens its screen."));
    parser.addHelpOption();
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
        QStringLiteral("libpq connection string (default: the PG* environment)."), QStringLiteral("conninfo"));
    // By default the plug-in is looked for beside the host's executable.
    const QCommandLineOption library(QStringLiteral("library"), QStringLiteral("Path of the plug-in."),
        QStringLiteral("path"), QDir(QCoreApplication::applicationDirPath()).filePath(kPluginFile));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"), QStringLiteral("Open the screen without waiting."));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Current company code."),
                                     QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption trip(QStringLiteral("trip"),
                                  QStringLiteral("Open the monitoring screen in trip mode on this load of the company."),
                                  QStringLiteral("load"));
    parser.addOptions({conninfo, library, nonModal, language, company, trip});
    // Handles --help and unknown options, exiting before any session is opened.
    parser.process(app);

    try {
        QString tripLoad;
        if (parser.isSet(trip)) {
            bool ok = false;
            tripLoad = parser.value(trip).trimmed();
            // Accepts " 42 " after trimming; "12a" fails to parse (ok false), and "0" or "-5"
            // parse but are refused by the <= 0 test.
            if (tripLoad.toLongLong(&ok) <= 0 || !ok)
                throw std::runtime_error("--trip takes a load number");
        }
        // toInt turns a language or company that does not parse into 0.
        HostSession session({parser.value(conninfo), parser.value(language).toInt(), parser.value(company).toInt(), tripLoad});
        PluginLibrary plugin(parser.value(library));
        // DBSync hands over the host's connection first, before either screen call.
        plugin.DBSync(nullptr, session.handle(), nullptr);
        int result = 0;
        // --trip overrides --non-modal: on a trip the screen always opens waiting.
        if (parser.isSet(nonModal) && !parser.isSet(trip)) {
            // Argument 0 returns at once, and the host window keeps the program alive.
            plugin.Ex_F_IntegracaoPedidosRoteirizacao(nullptr, 0);
            result = runHostWindow(app, plugin, parser.value(language).toInt());
        } else {
            // Argument 1 returns only after the screen closes.
            plugin.Ex_F_IntegracaoPedidosRoteirizacao(nullptr, 1);
        }
        // Runs before plugin and then session are destroyed, which unloads the library before the
        // connection closes.
        plugin.LibExit();
        return result;
    } catch (const std::exception &error) {
        // Covers a refused --trip, a failed login or load, and an entry point that throws; in each
        // case LibExit is skipped and the exit code is 1.
        return fail(QString::fromUtf8(error.what()));
    }
}
