#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

namespace rot {

// An export text file: Windows-1252, every line ended by CR LF, no byte order
// mark. The file is created anew on construction; lines are buffered and the
// file is flushed and closed when the object goes away, so a run that fails
// half way keeps what it wrote. Failures raise rot::Error.
class ExportTextFile {
public:
    explicit ExportTextFile(const QString &path);
    ~ExportTextFile();

    ExportTextFile(const ExportTextFile &) = delete;
    ExportTextFile &operator=(const ExportTextFile &) = delete;

    void writeLine(QStringView line);
    // Flushes and closes, raising the failure the destructor would swallow.
    void close();

private:
    void flush();
    [[noreturn]] void fail(const QString &action);

    QFile m_file;
    QByteArray m_buffer;
};

} // namespace rot
