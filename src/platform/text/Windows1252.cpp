/*
 * Converts between UTF-16 and Windows-1252. A 32-entry table covers bytes 0x80 to 0x9F, and every
 * other byte maps to the code point of the same value. Decoding is a lookup in a 256-entry table
 * built at compile time. Encoding maps ASCII and 0xA0 to 0xFF straight across, and searches the 32
 * entries for any other unit.
 */
#include "platform/text/Windows1252.h"

#include <array>

namespace rot::Windows1252 {

namespace {

constexpr char16_t kUndefined = 0xFFFD;
constexpr char kUnmappable = '?';

// 0x80 to 0x9F are where the code page differs from Latin-1.
constexpr std::array<char16_t, 32> kRange80 = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = (byte >= 0x80 && byte < 0xA0) ? kRange80[byte - 0x80] : char16_t(byte);
    return table;
}

constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

char encodeUnit(char16_t unit)
{
    // Units 0x80 to 0x9F fail both tests and become '?', since those byte values hold other
    // characters in this code page.
    if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100))
        return char(unit);
    // U+FFFD is excluded so that it is never encoded as one of the undefined byte slots.
    if (unit >= 0x100 && unit != kUndefined) {
        for (std::size_t i = 0; i < kRange80.size(); ++i) {
            if (kRange80[i] == unit)
                return char(0x80 + i);
        }
    }
    return kUnmappable;
}

} // namespace

void encodeAppend(QStringView text, QByteArray &out)
{
    const qsizetype start = out.size();
    // The output is sized to one byte per UTF-16 unit, the most it can need. A surrogate pair uses
    // two units but writes one byte, so the final resize trims it: "a" plus an emoji is 3 units
    // and 2 bytes.
    out.resize(start + text.size());
    char *dest = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A lone surrogate falls through to encodeUnit, which has no match for it and gives '?'.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            *dest++ = kUnmappable;
            ++i;
            continue;
        }
        *dest++ = encodeUnit(unit.unicode());
    }
    out.resize(dest - out.data());
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    encodeAppend(text, out);
    return out;
}

QString decode(QByteArrayView bytes)
{
    // Every byte decodes to exactly one unit, so the string is sized up front and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *dest = text.data();
    for (const char byte : bytes)
        *dest++ = QChar(kDecode[static_cast<unsigned char>(byte)]);
    return text;
}

} // namespace rot::Windows1252
