#include "sheet/ReadBack.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

QByteArray runReadBackTool(const QString &program, const QStringList &arguments, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    // Debian's interpreter, where python3-xlrd and python3-openpyxl live.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    tool.write(file.readAll());
    tool.closeWriteChannel();
    if (!tool.waitForFinished(180000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed on " + path.toStdString() + ": "
                                 + tool.readAllStandardError().toStdString());
    return tool.readAllStandardOutput();
}

QByteArray runReader(const QString &script, const QString &path)
{
    return runReadBackTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ROT_TESTS_DIR "/sheet/") + script}, path);
}

QJsonObject readBack(const QString &path)
{
    const QString script = path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ? "read_xls.py" : "read_xlsx.py";
    QJsonParseError error;
    const QJsonDocument dump = QJsonDocument::fromJson(runReader(script, path), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("reader output is not JSON: " + error.errorString().toStdString());
    return dump.object();
}
