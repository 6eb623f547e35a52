#pragma once

// The roteirizacao program run as a scheduler runs it: the arguments and the test
// database's connection in, what it printed and how it ended out.
#include "fixtures/Application.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace rot::test {

struct ProgramOutcome {
    int exitCode = -1;
    QString out;       // standard output
    QStringList lines; // its non-empty lines
    QString err;       // standard error
    QStringList errLines; // its non-empty lines
};

// The program started and left running, for runs that overlap.
inline std::unique_ptr<QProcess> startProgram(const QStringList &arguments, const QString &conninfo,
                                              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // As on a server: no display, no platform plug-in named.
    QProcessEnvironment headless = environment;
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        headless.remove(QString::fromLatin1(name));
    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(headless);
    program->start(builtFile(QStringLiteral("roteirizacao")),
                   arguments + QStringList{QStringLiteral("--conninfo"), conninfo});
    EXPECT_TRUE(program->waitForStarted(10000));
    return program;
}

// Waits for a started program's end.
inline ProgramOutcome finishProgram(QProcess &program)
{
    EXPECT_TRUE(program.waitForFinished(60000));
    // Windows' text streams end their lines with CRLF.
    const auto text = [](const QByteArray &bytes) {
        QString read = QString::fromUtf8(bytes);
#ifdef Q_OS_WIN
        read.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
        return read;
    };
    ProgramOutcome outcome;
    outcome.exitCode = program.exitCode();
    outcome.out = text(program.readAllStandardOutput());
    outcome.lines = outcome.out.split(u'\n', Qt::SkipEmptyParts);
    outcome.err = text(program.readAllStandardError());
    outcome.errLines = outcome.err.split(u'\n', Qt::SkipEmptyParts);
    return outcome;
}

inline ProgramOutcome runProgram(const QStringList &arguments, const QString &conninfo,
                                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    return finishProgram(*startProgram(arguments, conninfo, environment));
}

} // namespace rot::test
