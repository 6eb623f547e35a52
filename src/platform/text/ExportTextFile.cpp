/*
 * Writes export text files line by line. Each line is encoded to Windows-1252 with CR LF and added
 * to a buffer, which is written to the device once it reaches 64 KiB. The device is an
 * AtomicSave's file, or the target opened in place when it exists but is no regular file. close()
 * flushes and then publishes or closes; the destructor discards. Every failure goes through
 * fail(), which discards before it throws.
 */
#include "platform/text/ExportTextFile.h"

#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/text/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rot {

namespace {
constexpr qsizetype kBufferSize = 64 * 1024;
}

ExportTextFile::ExportTextFile(const QString &path, FileBatch *batch)
    : m_path(path)
    , m_batch(batch)
{
    const QFileInfo target(path);
    // A rename would replace a device node with a plain file.
    if (target.exists() && !target.isFile()) {
        m_inPlace = std::make_unique<QFile>(path);
        if (!m_inPlace->open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail(QCoreApplication::translate("ExportTextFile", "criar"));
    } else {
        m_save = std::make_unique<AtomicSave>(path);
    }
    // The buffer may pass kBufferSize by the last line added before a flush; the extra 1024 bytes
    // of capacity leave room for that.
    m_buffer.reserve(kBufferSize + 1024);
}

ExportTextFile::ExportTextFile(const FreeFileName &name, FileBatch *batch)
    : m_batch(batch)
    , m_save(std::make_unique<AtomicSave>(name))
{
    // The path is taken from the AtomicSave, so error messages name the file it resolved.
    m_path = m_save->target();
    m_buffer.reserve(kBufferSize + 1024);
}

ExportTextFile::~ExportTextFile()
{
    discard();
}

QFile *ExportTextFile::device()
{
    if (m_save)
        return &m_save->file();
    return m_inPlace.get();
}

void ExportTextFile::writeLine(QStringView line)
{
    // After close() or discard(), m_save is null and any in-place file is closed, so further
    // writes throw rather than being lost.
    if (!device() || !device()->isOpen())
        throw Error(QCoreApplication::translate("ExportTextFile", "O arquivo \"%1\" já foi fechado.")
                        .arg(QDir::toNativeSeparators(m_path)));
    Windows1252::encodeAppend(line, m_buffer);
    m_buffer.append("\r\n", 2);
    if (m_buffer.size() >= kBufferSize)
        flush();
}

void ExportTextFile::close()
{
    // A second close() returns here and does nothing.
    if (!device() || !device()->isOpen())
        return;
    flush();
    if (m_save) {
        // m_save is moved out first; afterwards device() returns null, so later writes and closes
        // see the file as closed.
        std::unique_ptr<AtomicSave> save = std::move(m_save);
        if (!m_batch) {
            save->commit();
            return;
        }
        save->finish();
        m_batch->add(std::move(save));
        return;
    }
    m_inPlace->close();
    if (m_inPlace->error() != QFileDevice::NoError)
        fail(QCoreApplication::translate("ExportTextFile", "fechar"));
}

void ExportTextFile::discard()
{
    // Clearing the buffer first means lines not yet flushed are never written.
    m_buffer.clear();
    m_save.reset();
    if (m_inPlace)
        m_inPlace->close();
}

void ExportTextFile::flush()
{
    if (m_buffer.isEmpty())
        return;
    const qint64 written = device()->write(m_buffer);
    const bool complete = written == m_buffer.size();
    // The buffer is emptied even when the write failed, since fail() discards the file anyway.
    m_buffer.resize(0); // keeps the capacity for the next batch
    // Flushing QFile's own buffer makes a failed write show up here rather than later.
    if (!complete || !device()->flush())
        fail(QCoreApplication::translate("ExportTextFile", "gravar"));
}

void ExportTextFile::fail(const QString &action)
{
    // The message is built before discard(), because the error text is read from the device, which
    // discard() closes.
    const QString message = QCoreApplication::translate("ExportTextFile", "Não foi possível %1 o arquivo \"%2\": %3")
                                .arg(action, QDir::toNativeSeparators(m_path),
                                     device() ? device()->errorString() : QString());
    discard();
    throw Error(message);
}

} // namespace rot
