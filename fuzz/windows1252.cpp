// Windows-1252 text: every byte the code page defines comes back unchanged through
// decode and encode, the five undefined ones as '?'; any UTF-16 text encodes to one
// byte a character.
#include "FuzzInput.h"
#include "platform/text/Windows1252.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool undefinedByte(uchar byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

qsizetype characterCount(const std::u16string &units)
{
    qsizetype count = 0;
    for (size_t i = 0; i < units.size(); ++i, ++count)
        if (QChar::isHighSurrogate(units[i]) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1]))
            ++i;
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QByteArray again = rot::Windows1252::encode(rot::Windows1252::decode(bytes));
    if (again.size() != bytes.size())
        std::abort();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (again[i] != (undefinedByte(uchar(bytes[i])) ? '?' : bytes[i]))
            std::abort();

    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    if (rot::Windows1252::encode(units).size() != characterCount(units))
        std::abort();
    return 0;
}
