#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>
#include <memory>

namespace rot {

class AtomicSave;
class FileBatch;
struct FreeFileName;

// An export text file: Windows-1252, every line ended by CR LF, no byte order
// mark. Lines go to a temporary file beside the target, which close() moves
// into place when it is whole; an object that goes away unclosed (a run that
// failed half way) removes its temporary file and leaves no export file
// behind. A target that exists and is no regular file (a device) is written
// in place. Failures raise rot::Error.
class ExportTextFile {
public:
    // With a batch, close() leaves the finished file in it, to be moved into
    // place with the run's other files.
    explicit ExportTextFile(const QString &path, FileBatch *batch = nullptr);
    // Never replaces a file: published under the first name of name free then.
    explicit ExportTextFile(const FreeFileName &name, FileBatch *batch = nullptr);
    ~ExportTextFile();

    ExportTextFile(const ExportTextFile &) = delete;
    ExportTextFile &operator=(const ExportTextFile &) = delete;

    void writeLine(QStringView line);
    // Flushes and moves the file into place.
    void close();
    // Drops what was written; the target stays as it was.
    void discard();

    const QString &path() const { return m_path; }

private:
    void flush();
    [[noreturn]] void fail(const QString &action);
    QFile *device();

    QString m_path;
    FileBatch *m_batch;
    std::unique_ptr<AtomicSave> m_save;
    std::unique_ptr<QFile> m_inPlace;
    QByteArray m_buffer;
};

} // namespace rot
