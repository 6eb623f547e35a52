#pragma once

// The roteirizacao program run as a scheduler runs it: the arguments and the test
// database's connection in, what it printed and how it ended out.
#include "fixtures/Application.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace rot::test {

struct ProgramOutcome {
    int exitCode = -1;
    QString out;       // standard output
    QStringList lines; // its non-empty lines
    QString err;       // standard error
};

inline ProgramOutcome runProgram(const QStringList &arguments, const QString &conninfo,
                                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // As on a server: no display, no platform plug-in named.
    QProcessEnvironment headless = environment;
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        headless.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(headless);
    program.start(builtFile(QStringLiteral("roteirizacao")),
                  arguments + QStringList{QStringLiteral("--conninfo"), conninfo});
    EXPECT_TRUE(program.waitForFinished(60000));
    ProgramOutcome outcome;
    outcome.exitCode = program.exitCode();
    outcome.out = QString::fromUtf8(program.readAllStandardOutput());
    outcome.lines = outcome.out.split(u'\n', Qt::SkipEmptyParts);
    outcome.err = QString::fromUtf8(program.readAllStandardError());
    return outcome;
}

} // namespace rot::test
