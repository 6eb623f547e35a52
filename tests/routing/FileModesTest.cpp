/*
 * Checks that the export text file, the xls sheet and the xlsx sheet writers leave file
 * permissions as a plain open would. Each writer runs under each umask case in a fresh temporary
 * folder, with the umask changed only for the write. Afterwards the test checks the mode, a
 * non-empty size and that no other file remains in the folder.
 */
#include "platform/sheet/SheetWriter.h"
#include "platform/text/ExportTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace rot;

// Puts the process umask back however the test ends.
class UmaskScope {
public:
    // umask returns the previous mask; keeping it lets the destructor restore it even when an
    // assertion leaves early.
    explicit UmaskScope(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

mode_t modeOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    // Keeps the permission bits, setuid, setgid and sticky included, and drops the file-type bits.
    return info.st_mode & 07777;
}

// One sheet with one cell, enough for the saved file to be non-empty.
void writeSheet(std::unique_ptr<SheetWriter> sheet)
{
    sheet->addSheet(QStringLiteral("Pedidos_xls"));
    sheet->writeText(0, 0, QStringLiteral("Documento"));
    sheet->save();
}

struct FileKind {
    const char *name;
    const char *fileName;
    std::function<void(const QString &)> write;
};

const FileKind kKinds[] = {
    {"export text file", "PED-15-03-2024.txt",
     [](const QString &path) {
         ExportTextFile file(path);
         file.writeLine(u"1;2");
         file.close();
     }},
    {"Visilog sheet", "PED15032024_153005.xls", [](const QString &path) { writeSheet(createXlsWriter(path)); }},
    {"conference export", "Pendentes.xlsx", [](const QString &path) { writeSheet(createXlsxWriter(path)); }},
};

} // namespace

// Every file ends as a plain open would leave it: a new one with 0666 less the
// umask (whatever mode the temporary file was made with), a replaced one with
// its own mode; nothing of the temporary file stays beside it.
TEST(FileModes, EveryKindOfFileEndsWithThePlainOpenMode)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows files have no Unix mode and no umask";
#endif
    struct Case {
        mode_t umask;
        int existingMode; // -1: no file before
        mode_t expected;
    };
    // A new file gets 0666 less the umask, for example 0666 & ~027 = 0640; an existing file keeps
    // its mode, so 0664 stays 0664 under umask 077.
    const Case cases[] = {
        {022, -1, 0644},
        {027, -1, 0640},
        {002, -1, 0664},
        {022, 0600, 0600},
        {077, 0664, 0664},
    };
    for (const FileKind &kind : kKinds) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << kind.name << ", umask 0" << std::oct << c.umask << ", existing 0"
                                            << c.existingMode);
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(kind.fileName));
            if (c.existingMode >= 0) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.close();
                // The mode is set after creating the file, since the open's mode is limited by the
                // current umask.
                ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.existingMode)), 0);
            }
            {
                // The umask applies only inside this block, around the write.
                UmaskScope mask(c.umask);
                kind.write(path);
            }
            EXPECT_EQ(modeOf(path), c.expected);
            EXPECT_GT(QFile(path).size(), 0);
            // Hidden entries are listed too, so a leftover temporary dotfile would fail this
            // check.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QString::fromLatin1(kind.fileName)});
        }
    }
}
