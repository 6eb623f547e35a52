#include "platform/text/ExportTextFile.h"

#include "platform/base/Error.h"
#include "platform/text/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rot {

namespace {
constexpr qsizetype kBufferSize = 64 * 1024;
}

ExportTextFile::ExportTextFile(const QString &path)
    : m_path(path)
{
    const QFileInfo target(path);
    // A rename would replace a device node with a plain file.
    if (target.exists() && !target.isFile())
        m_file = std::make_unique<QFile>(path);
    else
        m_file = std::make_unique<QSaveFile>(path);
    // Our own buffer does the batching; a second one inside the device would only copy.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail(QCoreApplication::translate("ExportTextFile", "criar"));
    m_buffer.reserve(kBufferSize + 1024);
}

ExportTextFile::~ExportTextFile()
{
    discard();
}

void ExportTextFile::writeLine(QStringView line)
{
    if (!m_file || !m_file->isOpen())
        throw Error(QCoreApplication::translate("ExportTextFile", "O arquivo \"%1\" já foi fechado.")
                        .arg(QDir::toNativeSeparators(m_path)));
    Windows1252::encodeAppend(line, m_buffer);
    m_buffer.append("\r\n", 2);
    if (m_buffer.size() >= kBufferSize)
        flush();
}

void ExportTextFile::close()
{
    if (!m_file || !m_file->isOpen())
        return;
    flush();
    if (auto *save = qobject_cast<QSaveFile *>(m_file.get())) {
        if (!save->commit())
            fail(QCoreApplication::translate("ExportTextFile", "fechar"));
        return;
    }
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        fail(QCoreApplication::translate("ExportTextFile", "fechar"));
}

void ExportTextFile::discard()
{
    m_buffer.clear();
    if (!m_file || !m_file->isOpen())
        return;
    // A save file must not be closed: going away unclosed removes its temporary file.
    if (qobject_cast<QSaveFile *>(m_file.get()))
        m_file.reset();
    else
        m_file->close();
}

void ExportTextFile::flush()
{
    if (m_buffer.isEmpty())
        return;
    const qint64 written = m_file->write(m_buffer);
    const bool complete = written == m_buffer.size();
    m_buffer.resize(0); // keeps the capacity for the next batch
    if (!complete || !m_file->flush())
        fail(QCoreApplication::translate("ExportTextFile", "gravar"));
}

void ExportTextFile::fail(const QString &action)
{
    const QString message = QCoreApplication::translate("ExportTextFile", "Não foi possível %1 o arquivo \"%2\": %3")
                                .arg(action, QDir::toNativeSeparators(m_path), m_file->errorString());
    discard();
    throw Error(message);
}

} // namespace rot
