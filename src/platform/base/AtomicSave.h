#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rot {

// The name of an export file that never replaces another file: stem +
// extension, or stem + "_<n>" + extension with the smallest n whose file does
// not exist. A file saved under it is published with a move that refuses a
// taken name and asks again, since another workstation may have taken the
// name between the choice and the publication.
struct FreeFileName {
    QString stem;
    QString extension;

    QString firstFree() const;
};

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
    // Replaces what target holds when published.
    explicit AtomicSave(const QString &target);
    // Never replaces a file: published under target, or, taken by then, under
    // the first name of freeName free then.
    AtomicSave(const QString &target, const FreeFileName &freeName);
    // The same, under freeName's first free name now.
    explicit AtomicSave(const FreeFileName &freeName);
    ~AtomicSave();

    AtomicSave(const AtomicSave &) = delete;
    AtomicSave &operator=(const AtomicSave &) = delete;

    // Open for writing until commit().
    QFile &file() { return m_file; }
    // For writers that open the file by name themselves.
    QString temporaryPath() const { return m_file.fileName(); }
    // Where the file goes; once published, where it went.
    const QString &target() const { return m_target; }

    // Flushes the file to disk and closes it, still under its temporary name.
    void finish();
    // Moves the finished file into place.
    void publish();
    // Removes a published file again (its run could not record it).
    void withdraw();
    // finish() and publish().
    void commit();
    // Drops what was written; the target stays as it was.
    void discard();

private:
    void openTemporary();
    void moveIntoPlace();
    void moveToFreeName();

    QString m_target;
    std::optional<FreeFileName> m_freeName;
    QFile m_file;
    bool m_pending = true;
    bool m_published = false;
};

// The files of one run that appear together or not at all: each waits,
// finished, under its temporary name until publish() moves them into place, in
// the order they were added; whatever is dropped unpublished goes. A run that
// records its files in the database publishes them before its commit (so the
// records name the files as published) and withdraws them when the commit
// fails.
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

    // Moves every file into place. A file that cannot be moved raises
    // rot::Error and withdraws the ones before it.
    void publish();
    // Removes every published file again.
    void withdraw();
    // Runs the steps after publication, once.
    void announce();
    // The targets in place so far, in order.
    const QStringList &published() const { return m_published; }
    // Where the file first meant for target went; target itself when it is not in the batch.
    QString publishedAs(const QString &target) const;

private:
    std::vector<std::unique_ptr<AtomicSave>> m_done;
    QHash<QString, QString> m_renamed;
    std::vector<std::unique_ptr<AtomicSave>> m_files;
    std::vector<std::function<void()>> m_afterPublish;
    QStringList m_published;
};

} // namespace rot
