/*
 * Drives a Library object in process. Constructing it creates a fixed set of objects. DBSync binds
 * it to a host PGconn and reads the session rows named *BDE*<name>, which are gone afterwards.
 * Ex_F_IntegracaoPedidosRoteirizacao opens the main screen modally or not, and only the modal path
 * checks the server clock. Each test gets a fresh database, a temporary host folder and a Library
 * built with frameScreen. TearDown hands Clock an empty replacement so a pinned time is not
 * carried into the next test.
 */
#include "fixtures/Application.h"
#include "fixtures/ModalWatcher.h"
#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TestDatabase.h"
#include "host/widgets/BaseForm.h"
#include "host/DataModule.h"
#include "host/widgets/ErrorScreen.h"
#include "host/widgets/Library.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/EventGuard.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rot;

namespace {
const QString kCaption = QStringLiteral("Integração Roteirização");
const QDateTime kServerTime(QDate(2024, 3, 15), QTime(14, 20, 0));

// Screen factory given to Library: the object name is what the tests count and search for, and the
// caption is what ModalWatcher reports.
QDialog *frameScreen(Library &)
{
    auto *screen = new TF_Single_Form5;
    screen->setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    screen->setWindowTitle(kCaption);
    return screen;
}

int liveMainScreens()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QStringLiteral("F_IntegracaoPedidosRoteirizacao");
    return count;
}

// Writes each "NAME=value" line as a session row: the text before the first '=' follows the *BDE*
// prefix, everything after it is the value, and n_value holds a 1-based position. For example, the
// second line "USER NAME=ana" becomes ('*BDE*USER NAME', 'ana', 2).
void writeSessionParameters(PGconn *session, const QStringList &lines)
{
    int order = 0;
    for (const QString &line : lines)
        test::execOn(session, QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values ('*BDE*%1', '%2', %3)")
                                  .arg(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1), QString::number(++order)));
}
} // namespace

class LibraryLifecycle : public testing::Test, protected test::WithApplication {
protected:
    void TearDown() override { Clock::replace({}); }

    test::TestDatabase db;
    QTemporaryDir hostFolder;
    // Members are built in declaration order, so db and hostFolder exist before library takes
    // hostFolder.path(). They are destroyed in reverse order, so library goes first.
    Library library{frameScreen, hostFolder.path()};
};

TEST_F(LibraryLifecycle, LoadCreatesTheObjectsInOrderAndExitFreesThem)
{
    // Construction alone creates these objects in this order; LibExit below leaves none.
    EXPECT_EQ(library.liveObjects(), QStringList({"TF_PesquisaGlobal", "TF_PesquisaGlobal2", "TF_PesquisaGlobal5",
                                                  "TF_PesquisaGlobal5Report", "TF_Erro", "TDataModule_Library"}));
    EXPECT_EQ(Library::instance(), &library);
    library.LibExit();
    EXPECT_TRUE(library.liveObjects().isEmpty());
}

TEST_F(LibraryLifecycle, BindingTakesTheHostParametersAndLanguage)
{
    writeSessionParameters(db.handle(), {"LANGUAGE=3", "USER NAME=ana", "DEFAULT COMPANY=2"});
    library.DBSync(db.handle());
    db::Database &database = library.dataModule().Database1();
    // The parameters come back in the order written, and the handle is the host's own one, which
    // Database1 does not own.
    EXPECT_EQ(database.params(), QStringList({"LANGUAGE=3", "USER NAME=ana", "DEFAULT COMPANY=2"}));
    EXPECT_EQ(database.handle(), db.handle());
    EXPECT_FALSE(database.ownsConnection());
    EXPECT_EQ(library.dataModule().siLangDispatcher_Main().activeLanguage(), 3);
    // Binding consumes the session rows it read.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex.orvex_session")), QStringLiteral("0"));
}

TEST_F(LibraryLifecycle, MissingOrNonNumericLanguageMeansPortuguese)
{
    // The three cases are: no LANGUAGE row, a non-numeric one, and no rows at all. The language is
    // set to 2 first, so reading 1 afterwards proves that DBSync reset it.
    for (const QStringList &params : {QStringList{"USER NAME=ana"}, QStringList{"LANGUAGE=dois"}, QStringList{}}) {
        library.dataModule().siLangDispatcher_Main().setActiveLanguage(2);
        writeSessionParameters(db.handle(), params);
        library.DBSync(db.handle());
        EXPECT_EQ(library.dataModule().siLangDispatcher_Main().activeLanguage(), 1) << params.join(',').toStdString();
        EXPECT_EQ(library.dataModule().Database1().params(), params);
    }
}

TEST_F(LibraryLifecycle, BindingAgainClosesTheFirstSessionsDataSetsAndTakesTheSecond)
{
    writeSessionParameters(db.handle(), {"LANGUAGE=1"});
    library.DBSync(db.handle());
    db::Query list(library.dataModule().Database1(), QStringLiteral("select 1 as um"));
    list.open();

    PGconn *second = db.connect();
    writeSessionParameters(second, {"LANGUAGE=2", "USER NAME=bia"});
    // Binding a second connection closes the query opened under the first binding and replaces the
    // parameters with the second session's rows.
    library.DBSync(second);
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(library.dataModule().Database1().handle(), second);
    EXPECT_EQ(library.dataModule().Database1().params(), QStringList({"LANGUAGE=2", "USER NAME=bia"}));
    EXPECT_EQ(PQstatus(db.handle()), CONNECTION_OK); // the first handle is the host's: never closed
    // LibExit runs while second is still open; the test opened that connection, so the test closes
    // it.
    library.LibExit();
    PQfinish(second);
}

TEST_F(LibraryLifecycle, ErrorsOfLibraryEventsReachTheErrorScreenOnceBound)
{
    library.DBSync(db.handle());
    test::ModalWatcher watcher;
    // An Error thrown inside a guarded event shows the "Mensagem" modal, and the error screen
    // keeps the technical text.
    ui::guarded(nullptr, [] { throw Error(QStringLiteral("falha qualquer")); });
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Mensagem")});
    EXPECT_EQ(library.errorScreen().sMensagemTecnica(), QStringLiteral("falha qualquer"));
}

struct ClockCase {
    qint64 localOffsetSeconds;
    bool shown;
};

class ModalClockCheck : public LibraryLifecycle, public testing::WithParamInterface<ClockCase> {};

TEST_P(ModalClockCheck, ScreenOnlyWithinThreeHoursEachWay)
{
    library.DBSync(db.handle());
    db.exec(QStringLiteral("CALL orvex.fixa_sysdate('2024-03-15 14:20:00')"));
    // The server time is pinned to kServerTime and the local clock returns it shifted by the
    // case's offset. Offsets of 0 and ±10800 seconds open the screen, while ±10801 do not, so
    // exactly three hours still passes.
    Clock::replace([] { return kServerTime.addSecs(GetParam().localOffsetSeconds); });
    test::ScriptedDialogs dialogs;
    if (!GetParam().shown)
        dialogs.expectMessage(ui::MessageKind::Warning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    test::ModalWatcher watcher;
    library.Ex_F_IntegracaoPedidosRoteirizacao(true);
    EXPECT_EQ(watcher.seen(), GetParam().shown ? QStringList{kCaption} : QStringList{});
    // No main screen remains in either outcome.
    EXPECT_EQ(liveMainScreens(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, ModalClockCheck,
                         testing::Values(ClockCase{0, true}, ClockCase{3 * 3600, true}, ClockCase{-3 * 3600, true},
                                         ClockCase{3 * 3600 + 1, false}, ClockCase{-3 * 3600 - 1, false}));

TEST_F(LibraryLifecycle, TwoModalCallsEachCreateShowAndFreeTheirScreen)
{
    library.DBSync(db.handle());
    test::ModalWatcher watcher;
    // Each modal call builds a new screen and frees it before returning, so the second call starts
    // from zero again.
    library.Ex_F_IntegracaoPedidosRoteirizacao(true);
    EXPECT_EQ(liveMainScreens(), 0);
    library.Ex_F_IntegracaoPedidosRoteirizacao(true);
    EXPECT_EQ(liveMainScreens(), 0);
    EXPECT_EQ(watcher.seen(), QStringList({kCaption, kCaption}));
}

TEST_F(LibraryLifecycle, NonModalCallSkipsTheClockAndClosingDoesNotQuitTheHost)
{
    library.DBSync(db.handle());
    // With the server a day ahead, a clock check would warn; the absence of any message shows the
    // non-modal path skips the check.
    db.exec(QStringLiteral("CALL orvex.fixa_sysdate(localtimestamp + interval '1 day')"));
    test::ScriptedDialogs dialogs; // no message expected
    library.Ex_F_IntegracaoPedidosRoteirizacao(false);
    ASSERT_EQ(liveMainScreens(), 1);
    QWidget *screen = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("F_IntegracaoPedidosRoteirizacao"))
            screen = widget;
    EXPECT_TRUE(screen->isVisible());
    // With WA_QuitOnClose off, closing this window cannot end the host's application.
    EXPECT_FALSE(screen->testAttribute(Qt::WA_QuitOnClose));
    bool quit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    screen->close();
    // Runs the deletion that the close queued, so the count can drop to 0 without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(liveMainScreens(), 0);
    EXPECT_FALSE(quit);
}

TEST_F(LibraryLifecycle, ServerTimeFailureInTheModalPathReachesTheHost)
{
    library.DBSync(db.handle());
    // Renaming the server-time function makes the modal path's clock query fail. The Error
    // propagates to the caller, and no screen is left behind.
    db.exec(QStringLiteral("alter function orvex.sysdate() rename to sysdate_fora"));
    EXPECT_THROW(library.Ex_F_IntegracaoPedidosRoteirizacao(true), Error);
    EXPECT_EQ(liveMainScreens(), 0);
}
