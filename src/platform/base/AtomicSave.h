#pragma once

#include <QFile>
#include <QString>

namespace rot {

// The one way the library writes a file: the bytes go to a temporary file
// beside the target, which commit() moves into place in one step, so a reader
// never sees half a file and a failure leaves the target as it was. The file
// ends with the mode a plain open would give: a new one gets 0666 less the
// user's umask, a replaced one keeps its mode. An object that goes away
// uncommitted removes its temporary file. Failures raise rot::Error.
class AtomicSave {
public:
    explicit AtomicSave(const QString &target);
    ~AtomicSave();

    AtomicSave(const AtomicSave &) = delete;
    AtomicSave &operator=(const AtomicSave &) = delete;

    // Open for writing until commit().
    QFile &file() { return m_file; }
    // For writers that open the file by name themselves.
    QString temporaryPath() const { return m_file.fileName(); }
    const QString &target() const { return m_target; }

    void commit();
    // Drops what was written; the target stays as it was.
    void discard();

private:
    QString m_target;
    QFile m_file;
    bool m_pending = true;
};

} // namespace rot
