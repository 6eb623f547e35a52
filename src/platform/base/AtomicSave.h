#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace rot {

// The one way the library writes a file: the bytes go to a temporary file
// beside the target, which commit() moves into place in one step, so a reader
// never sees half a file and a failure leaves the target as it was. commit()
// is two steps that a caller may take apart: finish() puts the whole file on
// disk under its temporary name, publish() moves it into place (an export run
// publishes its files only once the database has recorded them). The file
// ends with the mode a plain open would give: a new one gets 0666 less the
// user's umask, a replaced one keeps its mode. An object that goes away
// unpublished removes its temporary file. Failures raise rot::Error.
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

    // Flushes the file to disk and closes it, still under its temporary name.
    void finish();
    // Moves the finished file into place.
    void publish();
    // finish() and publish().
    void commit();
    // Drops what was written; the target stays as it was.
    void discard();

private:
    QString m_target;
    QFile m_file;
    bool m_pending = true;
};

// The files of one run that appear together or not at all: each waits,
// finished, under its temporary name until publish() moves them into place, in
// the order they were added; whatever is dropped unpublished goes.
class FileBatch {
public:
    FileBatch();
    ~FileBatch();

    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;

    // file: finished.
    void add(std::unique_ptr<AtomicSave> file);
    // Runs once every file is in place (a writer's success message).
    void afterPublish(std::function<void()> step);

    // Moves every file into place, then runs the steps after publication. A
    // file that cannot be moved raises rot::Error; the ones before it stay.
    void publish();
    // The targets in place so far, in order.
    const QStringList &published() const { return m_published; }

private:
    std::vector<std::unique_ptr<AtomicSave>> m_files;
    std::vector<std::function<void()>> m_afterPublish;
    QStringList m_published;
};

} // namespace rot
