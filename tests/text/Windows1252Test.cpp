/*
 * Tests the Windows-1252 codec. The cases cover a round trip of every defined byte, both-way
 * mapping of chosen characters, U+FFFD for the five unassigned bytes, one question mark for each
 * character the code page lacks, and encodeAppend adding to an existing buffer.
 */
#include "platform/text/Windows1252.h"

#include <gtest/gtest.h>

namespace {

using namespace rot;

constexpr char16_t kReplacement = 0xFFFD;

bool isUndefinedByte(int byte)
{
    // These five bytes have no character in Windows-1252.
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

TEST(Windows1252, EveryDefinedByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        if (!isUndefinedByte(byte))
            all.append(char(byte));
    }
    const QString text = Windows1252::decode(all);
    // 251 bytes must give 251 characters, one character per byte.
    ASSERT_EQ(text.size(), all.size());
    EXPECT_FALSE(text.contains(QChar(kReplacement)));
    EXPECT_EQ(Windows1252::encode(text), all);
}

struct Mapping {
    char16_t character;
    unsigned char byte;
};

class Windows1252Mapping : public testing::TestWithParam<Mapping> {};

TEST_P(Windows1252Mapping, MapsBothWays)
{
    const Mapping m = GetParam();
    const QByteArray byte(1, char(m.byte));
    EXPECT_EQ(Windows1252::encode(QString(QChar(m.character))), byte);
    EXPECT_EQ(Windows1252::decode(byte), QString(QChar(m.character)));
}

// The ends and a few middles of the range where the code page is not Latin-1,
// and letters the export files carry every day.
INSTANTIATE_TEST_SUITE_P(Characters, Windows1252Mapping,
                         testing::Values(Mapping{u'A', 0x41}, Mapping{u'€', 0x80}, Mapping{u'‚', 0x82},
                                         Mapping{u'ƒ', 0x83}, Mapping{u'Š', 0x8A}, Mapping{u'Ž', 0x8E},
                                         Mapping{u'‘', 0x91}, Mapping{u'’', 0x92}, Mapping{u'–', 0x96},
                                         Mapping{u'—', 0x97}, Mapping{u'™', 0x99}, Mapping{u'ž', 0x9E},
                                         Mapping{u'Ÿ', 0x9F}, Mapping{0x00A0, 0xA0}, Mapping{u'ç', 0xE7},
                                         Mapping{u'Ã', 0xC3}, Mapping{u'ÿ', 0xFF}));

TEST(Windows1252, UndefinedBytesDecodeToReplacementCharacter)
{
    // Each undefined byte decodes to its own replacement character, and the letters around them
    // are untouched.
    EXPECT_EQ(Windows1252::decode(QByteArray("a\x81\x8D\x8F\x90\x9Dz")),
              QStringLiteral("a") + QString(5, QChar(kReplacement)) + QStringLiteral("z"));
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    struct Case {
        const char *name;
        QString text;
        QByteArray bytes;
    };
    // This is a high surrogate with no low surrogate after it.
    const QChar loneHigh(char16_t(0xD83D));
    // A surrogate pair becomes one ?, not two. A lone surrogate, the replacement character itself
    // and each C1 control also give ?.
    const Case cases[] = {
        {"greek and chinese", QStringLiteral("Ω中x"), "??x"},
        {"pair of surrogates is one character", QStringLiteral("a😀b"), "a?b"},
        {"lone surrogate", QString(loneHigh) + QStringLiteral("b"), "?b"},
        {"lone surrogate at the end", QStringLiteral("b") + loneHigh, "b?"},
        // C1 controls share code units with the 0x80 range but are not in the code page.
        {"C1 controls", QString(QChar(char16_t(0x80))) + QChar(char16_t(0x81)) + QChar(char16_t(0x9F)), "???"},
        {"replacement character", QString(QChar(kReplacement)), "?"},
        {"question mark itself", QStringLiteral("?"), "?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Windows1252::encode(c.text), c.bytes) << c.name;
}

TEST(Windows1252, EncodeAppendKeepsWhatIsAlreadyThere)
{
    QByteArray out("linha\r\n");
    Windows1252::encodeAppend(u"São 😀", out);
    // The earlier bytes stay and the new ones follow them; ã becomes 0xE3 and the emoji a single
    // ?.
    EXPECT_EQ(out, QByteArray("linha\r\nS\xE3o ?"));
}

} // namespace
