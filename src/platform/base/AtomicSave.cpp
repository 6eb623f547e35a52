#include "platform/base/AtomicSave.h"

#include "platform/base/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

namespace rot {

namespace {
constexpr QFileDevice::Permissions kPlainOpen = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

QString failure(const QString &action, const QString &path, const QString &reason)
{
    return QCoreApplication::translate("AtomicSave", "Não foi possível %1 o arquivo \"%2\": %3")
        .arg(action, QDir::toNativeSeparators(path), reason);
}
} // namespace

AtomicSave::AtomicSave(const QString &target)
    : m_target(target)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    // A new name each try: the creation itself (NewOnly) tells whether it was free.
    for (int attempt = 0; attempt < 100 && !m_file.isOpen(); ++attempt) {
        m_file.setFileName(stem + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part"));
        // The permissions pass through the umask, as a plain open's do.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kPlainOpen))
            break;
        if (m_file.error() != QFileDevice::OpenError || !QFileInfo::exists(m_file.fileName()))
            break;
    }
    if (!m_file.isOpen())
        throw Error(failure(QCoreApplication::translate("AtomicSave", "criar"), target, m_file.errorString()));
}

AtomicSave::~AtomicSave()
{
    discard();
}

void AtomicSave::commit()
{
    if (!m_pending)
        return;
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        const QString reason = m_file.errorString();
        discard();
        throw Error(failure(QCoreApplication::translate("AtomicSave", "gravar"), m_target, reason));
    }
    const QFileInfo replaced(m_target);
    if (replaced.isFile())
        m_file.setPermissions(replaced.permissions());
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(m_file.fileName()).toStdString(),
                            QFile::encodeName(m_target).toStdString(), error);
    if (error) {
        discard();
        throw Error(failure(QCoreApplication::translate("AtomicSave", "gravar"), m_target,
                            QString::fromLocal8Bit(error.message().c_str())));
    }
    m_pending = false;
}

void AtomicSave::discard()
{
    if (!m_pending)
        return;
    m_pending = false;
    m_file.close();
    m_file.remove();
}

} // namespace rot
