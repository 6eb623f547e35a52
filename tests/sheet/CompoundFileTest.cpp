/*
 * Writes byte streams of chosen sizes into a compound file through CompoundFile::writeWorkbook and
 * reads them back with the read_compound.py reader. Each read must match what was written in both
 * size and SHA-256. The sizes run from an empty stream up to streams large enough to need one or
 * two DIFAT sectors. Streams under 4096 bytes are expected back zero-padded to 4096.
 */
#include "platform/sheet/xls/CompoundFile.h"
#include "sheet/ReadBack.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rot;

namespace {

struct StreamCase {
    const char *what;
    qint64 size;
};

// Bytes that differ from sector to sector, so a misplaced sector shows.
QByteArray streamBytes(qint64 size)
{
    // Each byte is the low 8 bits of the index times a fixed multiplier, shifted right by 13. The
    // product is 64-bit, so even 17'000'000 does not overflow it.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 2654435761u) >> 13);
    return bytes;
}

TEST(CompoundFileTest, WorkbookStreamReadsBackByteForByte)
{
    const StreamCase cases[] = {
        {"empty stream, padded past the mini-stream cut-off", 0},
        {"one byte under the cut-off", 4095},
        {"odd size over several sectors", 4096 + 512 + 1},
        {"more FAT sectors than the header lists: one DIFAT sector", 8'000'000},
        {"two DIFAT sectors", 17'000'000},
    };
    QTemporaryDir dir;
    for (const StreamCase &test : cases) {
        SCOPED_TRACE(test.what);
        const QByteArray stream = streamBytes(test.size);
        const QString path = dir.filePath(QStringLiteral("stream.xls"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Given in uneven parts, as the sheets are.
        const qint64 cut = test.size / 3;
        CompoundFile::writeWorkbook(file, {stream.left(cut), stream.mid(cut, 7), stream.mid(cut + 7)});
        file.close();

        // Short streams come back padded with zeros to 4096 bytes. For example, 4095 gains one
        // zero byte and the empty stream reads as 4096 zeros; larger streams come back unpadded.
        const QByteArray padded = stream + QByteArray(std::max<qint64>(0, 4096 - test.size), '\0');
        // The reader prints the size in decimal, a space, the lowercase hex SHA-256 and a newline.
        const QByteArray expected = QByteArray::number(padded.size()) + ' '
                                    + QCryptographicHash::hash(padded, QCryptographicHash::Sha256).toHex() + '\n';
        EXPECT_EQ(runReader(QStringLiteral("read_compound.py"), path), expected);
    }
}

} // namespace
