#include "sheet/ReadBack.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

QByteArray runReader(const QString &script, const QString &path)
{
    const QString folder = QStringLiteral(ROT_TESTS_DIR "/sheet");

    // Debian's interpreter, where python3-xlrd and python3-openpyxl live.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    QProcess reader;
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral("/usr/bin/python3"), {folder + QLatin1Char('/') + script, path});
    if (!reader.waitForFinished(180000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw std::runtime_error("reader failed on " + path.toStdString() + ": "
                                 + reader.readAllStandardError().toStdString());
    return reader.readAllStandardOutput();
}

QJsonObject readBack(const QString &path)
{
    const QString script = path.endsWith(QLatin1String(".xls")) ? "read_xls.py" : "read_xlsx.py";
    QJsonParseError error;
    const QJsonDocument dump = QJsonDocument::fromJson(runReader(script, path), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("reader output is not JSON: " + error.errorString().toStdString());
    return dump.object();
}
