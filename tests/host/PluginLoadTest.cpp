/*
 * Loads the built plug-in as a host does and drives it only through its three C exports. One test
 * reads nm's dynamic symbol table, one runs the host's whole call order, and PluginTripMode covers
 * the entry that a *ROT*ROMANEIO session row selects. visibleMainScreen finds the main screen left
 * up by a non-modal open. PluginTripMode binds the plug-in in SetUp, then calls LibExit before
 * unload in TearDown, as LoadedPlugin requires.
 */
#include "fixtures/Application.h"
#include "fixtures/ModalWatcher.h"
#include "fixtures/TestDatabase.h"
#include "host/LoadedPlugin.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <gtest/gtest.h>

using namespace rot;

namespace {
QWidget *visibleMainScreen()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("F_IntegracaoPedidosRoteirizacao") && widget->isVisible())
            return widget;
    return nullptr;
}
} // namespace

TEST(PluginLoad, ExportsExactlyTheThreeEntryPoints)
{
    QProcess nm;
    // nm -D --defined-only lists only the dynamic symbols that the plug-in itself defines.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), rot::test::builtPlugin()});
    ASSERT_TRUE(nm.waitForFinished(30000));
    QStringList functions;
    for (const QString &line : QString::fromLatin1(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A defined symbol line reads "address type name". Only code types T and t, weak W and
        // indirect i are kept, so data symbols are not counted.
        if (parts.size() == 3 && QStringLiteral("TtWi").contains(parts[1]))
            functions << parts[2];
    }
    functions.sort();
    EXPECT_EQ(functions, QStringList({"DBSync", "Ex_F_IntegracaoPedidosRoteirizacao", "LibExit"}));
}

// The host's order of calls on the real library: load, bind, open modally and
// without waiting, exit, unload.
TEST(PluginLoad, HostDrivesTheLibraryThroughItsExports)
{
    test::application();
    test::TestDatabase db;
    // LANGUAGE 1, with the server time equal to local time, so the modal opens pass the clock
    // check.
    db.exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '1', 1);"
                           "CALL orvex.fixa_sysdate(localtimestamp)"));
    test::LoadedPlugin plugin;
    ASSERT_TRUE(plugin.ready()) << plugin.error().toStdString();

    // The host passes null for both pointer arguments; the plug-in only uses the connection.
    plugin.dbSync(nullptr, db.handle(), nullptr);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex.orvex_session")), QStringLiteral("0"));

    {
        test::ModalWatcher watcher;
        // An argument of 1 opens the screen modally, and each modal open returns with its screen
        // gone.
        plugin.open(nullptr, 1);
        plugin.open(nullptr, 1);
        EXPECT_EQ(watcher.seen(), QStringList({"Integração Roteirização", "Integração Roteirização"}));
        EXPECT_EQ(visibleMainScreen(), nullptr);
    }

    // With the server a day ahead, the non-modal open (0) must still show its screen with no
    // modal, while the later modal open must refuse with the warning.
    db.exec(QStringLiteral("CALL orvex.fixa_sysdate(localtimestamp + interval '1 day')"));
    {
        test::ModalWatcher watcher;
        plugin.open(nullptr, 0);
        // Lets the non-modal screen be shown before it is searched for.
        QApplication::processEvents();
        EXPECT_TRUE(watcher.seen().isEmpty());
        QWidget *screen = visibleMainScreen();
        ASSERT_NE(screen, nullptr);
        screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        test::ModalWatcher watcher;
        QString warning;
        // The callback gets each modal widget while it is up; here it keeps the text of the
        // warning box.
        watcher.then([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                warning = box->text();
        });
        plugin.open(nullptr, 1);
        EXPECT_EQ(warning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        EXPECT_EQ(visibleMainScreen(), nullptr);
    }

    plugin.libExit();
    // unload succeeds only after libExit, and the host's connection is still usable afterwards.
    EXPECT_TRUE(plugin.unload());
    EXPECT_EQ(PQstatus(db.handle()), CONNECTION_OK);
}

// The plug-in bound to a fresh database with the clock pinned, for the trip-mode entry.
class PluginTripMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("CALL orvex.fixa_sysdate(localtimestamp)"));
        ASSERT_TRUE(plugin.ready()) << plugin.error().toStdString();
        plugin.dbSync(nullptr, db.handle(), nullptr);
    }
    void TearDown() override
    {
        plugin.libExit();
        EXPECT_TRUE(plugin.unload());
    }

    // Being the first member, the application exists before the database and the plug-in are
    // built, and it outlives both.
    QApplication &app = test::application(); // before the plug-in is loaded
    test::TestDatabase db;
    test::LoadedPlugin plugin;
};

// A host that names a load in its session row *ROT*ROMANEIO gets the monitoring
// screen in trip mode on that load, once; the next call opens the main screen.
TEST_F(PluginTripMode, ALoadNamedByTheHostOpensTripModeOnce)
{
    // Seeds company 1, load 402 on it, and the session row that names the load.
    db.exec(QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social) values (1, 'Boa Mesa');"
                           "insert into orvex_ven.romaneio (sequencial_romaneio, codigo_empresa) values (402, 1);"
                           "insert into orvex.orvex_session (name, c_value, n_value) values ('*ROT*ROMANEIO', '402', 0)"));

    QString loadShown;
    bool operationsShown = false;
    test::ModalWatcher watcher;
    // Reads the trip screen's load field and operations panel while the modal is up, which is when
    // isVisible means something.
    watcher.then([&](QWidget *modal) {
        if (auto *romaneio = modal->findChild<QLineEdit *>(QStringLiteral("edtRomaneio")))
            loadShown = romaneio->text();
        if (QWidget *operacoes = modal->findChild<QWidget *>(QStringLiteral("pnlOperacoes")))
            operationsShown = operacoes->isVisible();
    });
    plugin.open(nullptr, 1);
    plugin.open(nullptr, 1);
    // The first call opens trip mode and the second opens the main screen, because the
    // *ROT*ROMANEIO row has been consumed.
    EXPECT_EQ(watcher.seen(), QStringList({"Integração Monitoramento de Viagens", "Integração Roteirização"}));
    EXPECT_EQ(loadShown, QStringLiteral("402"));
    EXPECT_TRUE(operationsShown);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex.orvex_session where name = '*ROT*ROMANEIO'")),
              QStringLiteral("0"));
}

// A load that does not exist is refused with its message; nothing opens.
TEST_F(PluginTripMode, ALoadTheCompanyDoesNotHaveIsRefusedAndNothingOpens)
{
    // Load 987654 is absent from the database, so the only modal seen is the refusal box.
    db.exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values ('*ROT*ROMANEIO', '987654', 0)"));

    QString message;
    test::ModalWatcher watcher;
    watcher.then([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            message = box->text();
    });
    plugin.open(nullptr, 1);
    EXPECT_EQ(message, QStringLiteral("Carga 987654 não encontrada."));
    EXPECT_EQ(watcher.seen().size(), 1) << watcher.seen().join(u',').toStdString();
    EXPECT_FALSE(watcher.seen().contains(QStringLiteral("Integração Monitoramento de Viagens")));
}
