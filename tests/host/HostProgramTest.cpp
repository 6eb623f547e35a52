/*
 * Runs the built host program as a separate process with arguments that must be refused, and
 * checks that it exits with code 1 and names the problem on standard error. runHost starts the
 * executable, waits up to 60 seconds for it and returns its exit code with its standard error
 * text. The test walks a table of refusal cases, and each case's label tags any failure.
 */
#include "fixtures/Application.h"
#include "fixtures/TestDatabase.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct HostRun {
    int exitCode;
    QString errors;
};

HostRun runHost(const QStringList &arguments)
{
    QProcess host;
    host.start(rot::test::builtFile(QStringLiteral("roteirizacao-host")), arguments);
    host.waitForFinished(60000);
    // Standard error is decoded as UTF-8 so the accented messages compare equal to the expected
    // texts, which are also read with fromUtf8.
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardError())};
}

struct RefusalCase {
    const char *what;
    QStringList arguments;
    const char *message;
};
} // namespace

// The host stand-in explains what went wrong instead of crashing.
TEST(HostProgram, RefusesWithAClearMessage)
{
    rot::test::TestDatabase db;
    QTemporaryDir folder;
    // An existing but empty file ending in .so gives the "not a library" case, apart from the path
    // that does not exist at all.
    QFile notALibrary(folder.filePath(QStringLiteral("vazia.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.close();
#ifdef Q_OS_WIN
    // A real shared library that lacks the DBSync export, so loading succeeds and only the symbol
    // lookup fails.
    const QString libQt = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/Qt6Core.dll");
#else
    const QString libQt = QStringLiteral("/usr/lib/x86_64-linux-gnu/libQt6Core.so.6");
#endif
    const RefusalCase cases[] = {
        {"bad connection", {"--conninfo", "dbname=banco_que_nao_existe"}, "Não foi possível conectar ao banco de dados"},
        {"missing library", {"--conninfo", db.conninfo(), "--library", folder.filePath("nao_existe.so")},
         "Não foi possível carregar a biblioteca"},
        {"not a library", {"--conninfo", db.conninfo(), "--library", notALibrary.fileName()},
         "Não foi possível carregar a biblioteca"},
        {"no exports", {"--conninfo", db.conninfo(), "--library", libQt}, "não exporta a função DBSync"},
    };
    for (const RefusalCase &c : cases) {
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        // The two library cases share one message, so the check is a substring match rather than
        // equality.
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << c.what << ": " << run.errors.toStdString();
    }
}
