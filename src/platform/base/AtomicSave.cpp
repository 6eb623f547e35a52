/*
 * Writes each file to a hidden temporary beside its target, syncs it to disk and then moves it
 * into place in one rename. An AtomicSave either replaces its target or, given a FreeFileName,
 * moves only onto a name still free, stepping to the next free name when one is taken. A FileBatch
 * holds finished AtomicSaves, publishes them in the order added, remembers renamed targets, and
 * can withdraw every published one when a later step fails. The order for a file is: construct,
 * which opens the temporary, then write, finish, publish and perhaps withdraw; the destructor
 * drops anything unpublished.
 */
#include "platform/base/AtomicSave.h"

#include "platform/base/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rot {

namespace {
// Read and write for owner, group and others, that is 0666.
constexpr QFileDevice::Permissions kPlainOpen = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

QString failure(const QString &action, const QString &path, const QString &reason)
{
    return QCoreApplication::translate("AtomicSave", "Não foi possível %1 o arquivo \"%2\": %3")
        .arg(action, QDir::toNativeSeparators(path), reason);
}

// A file name as the system takes it: UTF-16 on Windows, whatever the code page.
std::filesystem::path systemPath(const QString &name)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(name).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// NameTaken: the target existed and nothing moved. Failed: reason holds the system's message.
enum class Move { Done, NameTaken, Failed };

// The file's data on the disk, not only in the system's cache.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return ::_commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// Moves from to to in one step, refusing to when to exists.
Move moveWithoutReplacing(const QString &from, const QString &to, QString &reason)
{
#ifdef Q_OS_WIN
    // Without MOVEFILE_REPLACE_EXISTING the move fails on an existing target;
    // MOVEFILE_WRITE_THROUGH returns only once the move is on disk.
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()), MOVEFILE_WRITE_THROUGH))
        return Move::Done;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return Move::NameTaken;
    reason = QString::fromStdString(std::system_category().message(int(error)));
    return Move::Failed;
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // RENAME_NOREPLACE makes the rename fail with EEXIST instead of overwriting the target.
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: a hard link is refused on a taken name just the same.
        result = ::link(source.constData(), target.constData());
        if (result == 0)
            ::unlink(source.constData());
    }
    if (result == 0)
        return Move::Done;
    // errno comes from renameat2 or from link, whichever ran last.
    if (errno == EEXIST)
        return Move::NameTaken;
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return Move::Failed;
#endif
}
} // namespace

// Example: stem "/out/rota" and extension ".txt", with rota.txt and rota_1.txt present, gives
// "/out/rota_2.txt". The name is only checked, not reserved, so moveToFreeName retries when it has
// been taken by then.
QString FreeFileName::firstFree() const
{
    QString name = stem + extension;
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = stem + QLatin1Char('_') + QString::number(n) + extension;
    return name;
}

AtomicSave::AtomicSave(const QString &target)
    : m_target(target)
{
    openTemporary();
}

AtomicSave::AtomicSave(const QString &target, const FreeFileName &freeName)
    : m_target(target)
    , m_freeName(freeName)
{
    openTemporary();
}

// The first free name is chosen now; publishing may still land on a later one.
AtomicSave::AtomicSave(const FreeFileName &freeName)
    : AtomicSave(freeName.firstFree(), freeName)
{
}

void AtomicSave::openTemporary()
{
    const QFileInfo info(m_target);
    // Target "/out/rota.txt" gives temporaries such as "/out/.rota.txt.<base-36 number>.part" in
    // the same directory, so the final rename stays within one file system.
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    // A new name each try: the creation itself (NewOnly) tells whether it was free.
    for (int attempt = 0; attempt < 100 && !m_file.isOpen(); ++attempt) {
        m_file.setFileName(stem + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part"));
        // The permissions pass through the umask, as a plain open's do.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kPlainOpen))
            break;
        // Only an open error on a name that exists, a collision, leads to another try, at most 100
        // in all; any other error ends the loop and throws below.
        if (m_file.error() != QFileDevice::OpenError || !QFileInfo::exists(m_file.fileName()))
            break;
    }
    if (!m_file.isOpen())
        throw Error(failure(QCoreApplication::translate("AtomicSave", "criar"), m_target, m_file.errorString()));
}

AtomicSave::~AtomicSave()
{
    discard();
}

void AtomicSave::finish()
{
    // Does nothing once the object was discarded, published or already finished (file closed), so
    // publish can call it after a caller's own finish().
    if (!m_pending || !m_file.isOpen())
        return;
    // On disk before anything records the file as written.
    const bool synced = m_file.flush() && syncToDisk(m_file.handle());
    m_file.close();
    // Closing can fail too, so its error is checked as well; the reason is read before discard
    // closes and removes the file.
    if (!synced || m_file.error() != QFileDevice::NoError) {
        const QString reason = m_file.errorString();
        discard();
        throw Error(failure(QCoreApplication::translate("AtomicSave", "gravar"), m_target, reason));
    }
}

void AtomicSave::publish()
{
    if (!m_pending)
        return;
    finish();
    if (m_freeName)
        moveToFreeName();
    else
        moveIntoPlace();
    m_pending = false;
    m_published = true;
}

void AtomicSave::moveIntoPlace()
{
    const QFileInfo replaced(m_target);
    // The temporary takes the replaced file's permissions, so the target keeps its mode; a new
    // target keeps the mode it got at creation.
    if (replaced.isFile())
        m_file.setPermissions(replaced.permissions());
    std::error_code error;
    // std::filesystem::rename replaces an existing target in the one step.
    std::filesystem::rename(systemPath(m_file.fileName()), systemPath(m_target), error);
    if (error) {
        discard();
        throw Error(failure(QCoreApplication::translate("AtomicSave", "gravar"), m_target,
                            QString::fromLocal8Bit(error.message().c_str())));
    }
}

void AtomicSave::moveToFreeName()
{
    // Another workstation may publish under the same names at the same moment:
    // a taken name sends us on to the next free one, never over it.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QString reason;
        switch (moveWithoutReplacing(m_file.fileName(), m_target, reason)) {
        case Move::Done:
            return;
        case Move::NameTaken:
            // m_target follows the new name, so target() then tells where the file went.
            m_target = m_freeName->firstFree();
            break;
        case Move::Failed:
            discard();
            throw Error(failure(QCoreApplication::translate("AtomicSave", "gravar"), m_target, reason));
        }
    }
    discard();
    throw Error(failure(QCoreApplication::translate("AtomicSave", "gravar"), m_target,
                        QCoreApplication::translate("AtomicSave", "nenhum nome livre")));
}

void AtomicSave::withdraw()
{
    // Removes only a file this object published; a second call does nothing.
    if (!m_published)
        return;
    m_published = false;
    QFile::remove(m_target);
}

void AtomicSave::commit()
{
    publish();
}

void AtomicSave::discard()
{
    // After publish m_pending is false, so discard and the destructor leave the published file
    // alone.
    if (!m_pending)
        return;
    m_pending = false;
    m_file.close();
    m_file.remove();
}

FileBatch::FileBatch() = default;
FileBatch::~FileBatch() = default;

void FileBatch::add(std::unique_ptr<AtomicSave> file)
{
    m_files.push_back(std::move(file));
}

void FileBatch::afterPublish(std::function<void()> step)
{
    m_afterPublish.push_back(std::move(step));
}

// A file leaves m_files only once it is moved. On a failure the files already published are
// withdrawn and the error is raised again; the unpublished ones stay in m_files until the batch
// goes.
void FileBatch::publish()
{
    while (!m_files.empty()) {
        AtomicSave &file = *m_files.front();
        const QString meant = file.target();
        try {
            file.publish();
        } catch (const Error &) {
            withdraw();
            throw;
        }
        // A file published under a name other than its first target is recorded, so publishedAs
        // maps the first name to the real one.
        if (file.target() != meant)
            m_renamed.insert(meant, file.target());
        m_published << file.target();
        m_done.push_back(std::move(m_files.front()));
        m_files.erase(m_files.begin());
    }
}

void FileBatch::withdraw()
{
    // m_done is emptied, so a second withdraw does nothing; unpublished files are not touched.
    for (const std::unique_ptr<AtomicSave> &file : m_done)
        file->withdraw();
    m_done.clear();
    m_published.clear();
    m_renamed.clear();
}

void FileBatch::announce()
{
    // The steps are moved out and the member cleared first, so each step runs once; a step added
    // while they run waits for the next announce.
    const std::vector<std::function<void()>> steps = std::move(m_afterPublish);
    m_afterPublish.clear();
    for (const std::function<void()> &step : steps)
        step();
}

QString FileBatch::publishedAs(const QString &target) const
{
    return m_renamed.value(target, target);
}

} // namespace rot
