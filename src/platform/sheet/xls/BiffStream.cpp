/*
 * Builds a BIFF8 byte stream. begin writes a record's type and a zero length, the value writers
 * append its data, and end patches in the real length, so begin and end must pair around each
 * record.
 */
#include "platform/sheet/xls/BiffStream.h"

#include <QtEndian>
#include <cstring>

namespace rot {

namespace {
constexpr quint16 kContinue = 0x003C;
}

void BiffStream::begin(quint16 type)
{
    m_recordStart = m_bytes.size();
    u16(type);
    u16(0);
}

void BiffStream::end()
{
    // The 4-byte type-and-length header is not counted: a record begun at 100 with 10 data bytes
    // ends at 114, giving length 10.
    const qsizetype length = m_bytes.size() - m_recordStart - 4;
    Q_ASSERT(length <= kMaxRecordData);
    qToLittleEndian(quint16(length), m_bytes.data() + m_recordStart + 2);
}

void BiffStream::continueRecord()
{
    end();
    begin(kContinue);
}

void BiffStream::u8(quint8 value)
{
    m_bytes.append(char(value));
}

void BiffStream::u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 2);
}

void BiffStream::u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 4);
}

void BiffStream::f64(double value)
{
    quint64 bits;
    // Copies the double's bits unchanged before putting them in little-endian order.
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    m_bytes.append(bytes, 8);
}

void BiffStream::chars(QStringView text, bool wide)
{
    // A narrow write keeps only the low byte, so callers decide on wide with needsWide first.
    for (const QChar c : text) {
        if (wide)
            u16(c.unicode());
        else
            u8(quint8(c.unicode()));
    }
}

void BiffStream::shortText(const QString &text)
{
    u8(quint8(text.size()));
    flaggedChars(text);
}

void BiffStream::longText(const QString &text)
{
    u16(quint16(text.size()));
    flaggedChars(text);
}

void BiffStream::flaggedChars(const QString &text)
{
    const bool wide = needsWide(text);
    u8(wide ? 1 : 0);
    chars(text, wide);
}

void BiffStream::patchU32(qsizetype at, quint32 value)
{
    // Overwrites four bytes already written, at an absolute offset in the array.
    qToLittleEndian(value, m_bytes.data() + at);
}

bool BiffStream::needsWide(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return true;
    return false;
}

} // namespace rot
