/*
 * Checks datedExportName and its firstFree. The cases cover the name built from folder, prefix and
 * date, and the folders created on the way. They also cover the choice of the smallest free
 * numbered name when earlier exports exist, and the error when a folder cannot be made. A fixture
 * gives each test a temporary folder, the subfolder exportacao and 5 March 2024 as the date.
 */
#include "platform/text/DatedFileName.h"

#include "platform/base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace rot;

class DatedFileNameTest : public testing::Test {
protected:
    QString folder() const { return dir.filePath(QStringLiteral("exportacao")); }
    // Expected paths use native separators, as firstFree returns them.
    QString inFolder(const QString &name) const { return QDir::toNativeSeparators(QDir(folder()).filePath(name)); }

    void touch(const QString &name) const
    {
        QFile file(inFolder(name));
        // Opening for writing creates an empty file. An ASSERT failure here ends only this helper,
        // not the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    const QDate date{2024, 3, 5};
};

TEST_F(DatedFileNameTest, CreatesMissingFoldersAndNamesTheFileAfterTheDate)
{
    const QString nested = dir.filePath(QStringLiteral("a/b/c"));
    ASSERT_FALSE(QFileInfo::exists(nested));

    const QString name = datedExportName(nested, QStringLiteral("REMESSA_CLIENTE"), date).firstFree();

    // The date goes in as day-month-year: 5 March 2024 becomes 05-03-2024, between a dash after
    // the prefix and .txt.
    EXPECT_EQ(name, QDir::toNativeSeparators(nested + QStringLiteral("/REMESSA_CLIENTE-05-03-2024.txt")));
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_FALSE(QFileInfo::exists(name)) << "only the name is chosen; the writer creates the file";
}

TEST_F(DatedFileNameTest, NeverPicksAnExistingFile)
{
    struct Case {
        const char *name;
        QStringList existing;
        QString expected;
    };
    const Case cases[] = {
        {"first of the day", {}, QStringLiteral("P-05-03-2024.txt")},
        {"second of the day", {QStringLiteral("P-05-03-2024.txt")}, QStringLiteral("P-05-03-2024_1.txt")},
        {"third of the day",
         {QStringLiteral("P-05-03-2024.txt"), QStringLiteral("P-05-03-2024_1.txt")},
         QStringLiteral("P-05-03-2024_2.txt")},
        {"smallest free number fills a gap",
         {QStringLiteral("P-05-03-2024.txt"), QStringLiteral("P-05-03-2024_2.txt")},
         QStringLiteral("P-05-03-2024_1.txt")},
        {"numbered file alone does not count",
         {QStringLiteral("P-05-03-2024_1.txt")},
         QStringLiteral("P-05-03-2024.txt")},
        {"other day and other prefix do not count",
         {QStringLiteral("P-06-03-2024.txt"), QStringLiteral("Q-05-03-2024.txt")},
         QStringLiteral("P-05-03-2024.txt")},
    };
    for (const Case &c : cases) {
        // Each case starts from an emptied folder, so files from the previous case do not count.
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder()));
        for (const QString &name : c.existing)
            touch(name);
        // With P-05-03-2024.txt and P-05-03-2024_2.txt present, _1 fills the gap, so numbering is
        // not one past the highest.
        EXPECT_EQ(datedExportName(folder(), QStringLiteral("P"), date).firstFree(), inFolder(c.expected)) << c.name;
    }
}

TEST_F(DatedFileNameTest, FolderThatCannotBeCreatedIsAnError)
{
    QFile blocker(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path below a regular file can never become a folder.
    const QString impossible = blocker.fileName() + QStringLiteral("/sub");
    try {
        datedExportName(impossible, QStringLiteral("P"), date).firstFree();
        FAIL() << "no error for a folder below a file";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(impossible))) << e.message().toStdString();
    }
}

} // namespace
