/*
 * Runs external reader processes for the tests. runReadBackTool runs a program with the Python
 * path variables cleared, returns what it prints, and throws when it fails. runReader points
 * /usr/bin/python3 at a script in the test sheet folder. readBack picks the xls or xlsx script by
 * suffix and parses its output as JSON.
 */
#include "sheet/ReadBack.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

QByteArray runReadBackTool(const QString &program, const QStringList &arguments)
{
    // Debian's interpreter, where python3-xlrd and python3-openpyxl live.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Dropping these two keeps the caller's Python settings from pointing the interpreter at other
    // modules.
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    // The wait ends after three minutes. A timeout, a crash or a non-zero exit all throw, with the
    // command line and the tool's standard error in the message.
    if (!tool.waitForFinished(180000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " " + arguments.join(QLatin1Char(' ')).toStdString()
                                 + " failed: " + tool.readAllStandardError().toStdString());
    return tool.readAllStandardOutput();
}

QByteArray runReader(const QString &script, const QString &path)
{
    return runReadBackTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ROT_TESTS_DIR "/sheet/") + script, path});
}

QJsonObject readBack(const QString &path)
{
    // Only a case-insensitive .xls suffix picks read_xls.py; every other path goes to
    // read_xlsx.py.
    const QString script = path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ? "read_xls.py" : "read_xlsx.py";
    QJsonParseError error;
    const QJsonDocument dump = QJsonDocument::fromJson(runReader(script, path), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("reader output is not JSON: " + error.errorString().toStdString());
    // A valid document whose top level is not an object gives an empty object here.
    return dump.object();
}
