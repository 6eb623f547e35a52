/*
 * Tests ExportTextFile, which writes lines in Windows-1252 with CRLF endings and lets the target
 * appear only on close. The cases check the exact bytes, and that an unclosed or discarded file
 * leaves any earlier file untouched with no temporary beside it. Further cases cover replacing an
 * existing file, a long run kept in order, errors for a missing folder and for writing after
 * close, and a write failure that close reports on /dev/full.
 */
#include "platform/text/ExportTextFile.h"

#include "platform/base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace rot;

class ExportTextFileTest : public testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("REMESSA.txt")); }

    // EXPECT is used because ASSERT cannot appear in a function that returns a value; a file that
    // fails to open reads as empty.
    QByteArray bytesOnDisk() const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir dir;
};

TEST_F(ExportTextFileTest, WritesWindows1252LinesEndedByCrLfWithoutBom)
{
    {
        ExportTextFile file(path());
        file.writeLine(u"Ação;1");
        file.writeLine(u"");
        file.writeLine(u"€ Ω fim");
        file.close();
    }
    // ç and ã are single bytes, € becomes 0x80, and Ω lies outside the code page and becomes ?.
    // Each line ends in CR LF, and nothing comes before the first byte.
    EXPECT_EQ(bytesOnDisk(), QByteArray("A\xE7\xE3o;1\r\n\r\n\x80 ? fim\r\n"));
}

// A run that fails half way leaves neither a partial file nor its temporary
// file, and an earlier file of that name stays as it was.
TEST_F(ExportTextFileTest, LeavingScopeUnclosedLeavesNothingBehind)
{
    {
        ExportTextFile file(path());
        file.writeLine(u"pendente");
    }
    // Dropped without close, the file leaves nothing under the target's name.
    EXPECT_FALSE(QFile::exists(path()));
    {
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("anterior\r\n");
    }
    {
        ExportTextFile file(path());
        file.writeLine(u"pendente");
        file.discard();
        // After discard, writing throws, and the earlier content stays as it was.
        EXPECT_THROW(file.writeLine(u"tarde"), Error);
    }
    EXPECT_EQ(bytesOnDisk(), QByteArray("anterior\r\n"));
    // Hidden entries are included, so a leftover temporary file would be listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("REMESSA.txt")});
}

// Nothing shows under the target's name until the file is whole.
TEST_F(ExportTextFileTest, TargetAppearsOnlyWhenClosed)
{
    ExportTextFile file(path());
    for (int i = 0; i < 20000; ++i)
        file.writeLine(u"linha que passa do tamanho do buffer");
    // This is checked before close, after far more data than one buffer holds.
    EXPECT_FALSE(QFile::exists(path()));
    file.close();
    // Each line is 36 characters plus CR LF, 38 bytes, for 760000 bytes in all.
    EXPECT_EQ(bytesOnDisk().size(), 20000 * (qsizetype(qstrlen("linha que passa do tamanho do buffer")) + 2));
}

TEST_F(ExportTextFileTest, ReplacesAnExistingFile)
{
    {
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new line, so any leftover tail of it would fail the
        // equality below.
        old.write("conteudo antigo bem mais longo\r\n");
    }
    ExportTextFile file(path());
    file.writeLine(u"novo");
    file.close();
    EXPECT_EQ(bytesOnDisk(), QByteArray("novo\r\n"));
}

// Enough lines to cross the write buffer several times, of varying length so
// a batch boundary falls inside a line.
TEST_F(ExportTextFileTest, LargeFileKeepsEveryLineInOrder)
{
    QByteArray expected;
    {
        ExportTextFile file(path());
        for (int i = 0; i < 30000; ++i) {
            const QString line = QStringLiteral("%1;Pedido nº %2").arg(i, 6, 10, QLatin1Char('0')).arg(QString(i % 7, u'é'));
            file.writeLine(line);
            // º and é have the same byte in Latin-1 and in Windows-1252, so toLatin1 gives the
            // expected bytes.
            expected += line.toLatin1() + "\r\n";
        }
        file.close();
    }
    const QByteArray actual = bytesOnDisk();
    ASSERT_EQ(actual.size(), expected.size());
    // EXPECT_TRUE reports only the expression, not both large buffers.
    EXPECT_TRUE(actual == expected);
}

TEST_F(ExportTextFileTest, FolderThatDoesNotExistIsAnErrorNamingTheFile)
{
    const QString missing = dir.filePath(QStringLiteral("nao/existe/REMESSA.txt"));
    try {
        // The constructor already throws here, before any line is written.
        ExportTextFile file(missing);
        FAIL() << "opened a file in a missing folder";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(missing))) << e.message().toStdString();
    }
}

TEST_F(ExportTextFileTest, WritingAfterCloseIsAnError)
{
    ExportTextFile file(path());
    file.close();
    // After close, further lines throw.
    EXPECT_THROW(file.writeLine(u"tarde"), Error);
}

TEST(ExportTextFileFullDisk, FailedWriteIsReportedByClose)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    // Writes to /dev/full fail for lack of space. The failure shows at close, not at writeLine.
    ExportTextFile file(QStringLiteral("/dev/full"));
    file.writeLine(u"linha");
    EXPECT_THROW(file.close(), Error);
    // Written in place: a device is never replaced by a renamed file.
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
}

} // namespace
