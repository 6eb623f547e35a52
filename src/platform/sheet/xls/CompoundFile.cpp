/*
 * Lays the workbook out as an OLE2 compound file: a header sector, then the stream padded to whole
 * 512-byte sectors, one directory sector, the FAT sectors and any DIFAT sectors. Layout decides
 * how many sectors each part takes. header, directory, fat and difat all build their bytes from
 * that one plan, so they agree on sector numbers. Sector 0 is the first sector after the header.
 */
#include "platform/sheet/xls/CompoundFile.h"

#include <QIODevice>
#include <QtEndian>

namespace rot {

namespace {

constexpr qint64 kSector = 512;
constexpr quint32 kIdsPerSector = kSector / 4;
constexpr quint32 kHeaderFatIds = 109;
// Streams below this size belong in the mini stream; a padded stream avoids needing one.
constexpr qint64 kMiniStreamCutoff = 4096;

constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;

quint32 sectorsFor(qint64 bytes, qint64 perSector)
{
    // Ceiling division: 4097 bytes in 512-byte sectors gives 9.
    return quint32((bytes + perSector - 1) / perSector);
}

// Sector plan: stream, one directory sector, FAT sectors, DIFAT sectors.
struct Layout {
    // The stream is padded to at least 4096 bytes, so a 100-byte workbook still takes 8 sectors
    // and needs no mini stream.
    explicit Layout(qint64 streamBytes)
        : streamSize(std::max(streamBytes, kMiniStreamCutoff))
        , streamSectors(sectorsFor(streamSize, kSector))
    {
        // The FAT also lists its own sectors and the DIFAT's, so grow both until they settle.
        quint32 fat = 0;
        quint32 difat = 0;
        do {
            fatSectors = fat;
            difatSectors = difat;
            // Each FAT sector maps 128 sectors: the stream's, the directory's, and the FAT's and
            // DIFAT's own. For a 20-sector stream, the first pass gives 1 FAT sector for 21
            // sectors, the second pass counts 22, still 1, and the loop stops.
            fat = sectorsFor(streamSectors + 1 + fatSectors + difatSectors, kIdsPerSector);
            // The header holds 109 FAT sector numbers, and each DIFAT sector holds 127 more, its
            // last slot being the chain link.
            difat = fat > kHeaderFatIds ? sectorsFor(fat - kHeaderFatIds, kIdsPerSector - 1) : 0;
        } while (fat != fatSectors || difat != difatSectors);
    }

    quint32 directorySector() const { return streamSectors; }
    quint32 firstFatSector() const { return streamSectors + 1; }
    quint32 firstDifatSector() const { return firstFatSector() + fatSectors; }

    qint64 streamSize;
    quint32 streamSectors;
    quint32 fatSectors = 0;
    quint32 difatSectors = 0;
};

// Little-endian fields into one sector-sized block.
class Block {
public:
    explicit Block(qint64 size, char fill = 0)
        : m_bytes(size, fill)
    {
    }
    void u8(qint64 at, quint8 value) { m_bytes[at] = char(value); }
    void u16(qint64 at, quint16 value) { qToLittleEndian(value, m_bytes.data() + at); }
    void u32(qint64 at, quint32 value) { qToLittleEndian(value, m_bytes.data() + at); }
    void u64(qint64 at, quint64 value) { qToLittleEndian(value, m_bytes.data() + at); }
    void bytes(qint64 at, const QByteArray &value) { m_bytes.replace(at, value.size(), value); }
    const QByteArray &data() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray header(const Layout &layout)
{
    Block block(kSector);
    block.bytes(0, QByteArray::fromHex("D0CF11E0A1B11AE1"));
    block.u16(24, 0x003E); // minor version
    block.u16(26, 0x0003); // major version: 512-byte sectors
    block.u16(28, 0xFFFE); // little-endian
    block.u16(30, 9);      // sector size 2^9
    block.u16(32, 6);      // mini sector size 2^6
    block.u32(44, layout.fatSectors);
    block.u32(48, layout.directorySector());
    block.u32(56, quint32(kMiniStreamCutoff));
    block.u32(60, kEndOfChain); // no mini FAT
    block.u32(68, layout.difatSectors ? layout.firstDifatSector() : kEndOfChain);
    block.u32(72, layout.difatSectors);
    for (quint32 i = 0; i < kHeaderFatIds; ++i)
        block.u32(76 + 4 * i, i < layout.fatSectors ? layout.firstFatSector() + i : kFreeSect);
    return block.data();
}

void directoryEntry(Block &block, qint64 at, const QString &name, quint8 type, quint32 child, quint32 start, quint64 size)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        block.u16(at + 2 * i, name[i].unicode());
    // The name length is in bytes and includes the terminating zero, which the zero-filled block
    // already holds: "Workbook" gives 18.
    block.u16(at + 64, quint16((name.size() + 1) * 2));
    block.u8(at + 66, type);
    block.u8(at + 67, 1); // black node
    block.u32(at + 68, kNoStream);
    block.u32(at + 72, kNoStream);
    block.u32(at + 76, child);
    block.u32(at + 116, start);
    block.u64(at + 120, size);
}

QByteArray directory(const Layout &layout)
{
    Block block(kSector);
    // The root has no data of its own, as there is no mini stream; its child is entry 1, the
    // workbook stream.
    directoryEntry(block, 0, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    // The recorded size is the padded one, at least 4096 bytes, which keeps the stream out of the
    // mini stream.
    directoryEntry(block, 128, QStringLiteral("Workbook"), 2, kNoStream, 0, quint64(layout.streamSize));
    // Entries 2 and 3 stay zero except for their empty sibling and child links.
    for (qint64 at = 256; at < kSector; at += 128) {
        block.u32(at + 68, kNoStream);
        block.u32(at + 72, kNoStream);
        block.u32(at + 76, kNoStream);
    }
    return block.data();
}

QByteArray fat(const Layout &layout)
{
    // The block is filled with 0xFF so that every unused entry reads as a free sector.
    Block block(qint64(layout.fatSectors) * kSector, char(0xFF));
    quint32 sector = 0;
    // Chains each stream sector to the next one; the stream always has at least 8 sectors, so the
    // last of them exists to end the chain.
    for (; sector + 1 < layout.streamSectors; ++sector)
        block.u32(4 * sector, sector + 1);
    block.u32(4 * sector++, kEndOfChain);
    block.u32(4 * sector++, kEndOfChain); // directory
    for (quint32 i = 0; i < layout.fatSectors; ++i)
        block.u32(4 * sector++, kFatSect);
    for (quint32 i = 0; i < layout.difatSectors; ++i)
        block.u32(4 * sector++, kDifSect);
    return block.data();
}

// FAT sectors past the header's 109, 127 to a sector, each sector ending with the next one's number.
QByteArray difat(const Layout &layout)
{
    Block block(qint64(layout.difatSectors) * kSector, char(0xFF));
    for (quint32 i = kHeaderFatIds; i < layout.fatSectors; ++i) {
        const quint32 n = i - kHeaderFatIds;
        // The n-th FAT sector past the header's 109 goes to DIFAT sector n/127, slot n%127: with
        // 110 FAT sectors, sector 109 lands in the first slot.
        block.u32(qint64(n / (kIdsPerSector - 1)) * kSector + 4 * (n % (kIdsPerSector - 1)), layout.firstFatSector() + i);
    }
    // The last four bytes of each DIFAT sector link to the next one, and the final one ends the
    // chain.
    for (quint32 d = 0; d < layout.difatSectors; ++d)
        block.u32(qint64(d) * kSector + kSector - 4,
                  d + 1 < layout.difatSectors ? layout.firstDifatSector() + d + 1 : kEndOfChain);
    return block.data();
}

} // namespace

void CompoundFile::writeWorkbook(QIODevice &out, const QByteArrayList &stream)
{
    qint64 streamBytes = 0;
    for (const QByteArray &part : stream)
        streamBytes += part.size();
    const Layout layout(streamBytes);

    out.write(header(layout));
    for (const QByteArray &part : stream)
        out.write(part);
    // Zeros fill up to whole stream sectors: 10000 bytes are padded by 240 to reach 20 sectors.
    out.write(QByteArray(qint64(layout.streamSectors) * kSector - streamBytes, '\0'));
    out.write(directory(layout));
    out.write(fat(layout));
    out.write(difat(layout));
}

} // namespace rot
