/*
 * Tests the text helpers for export files. They cover removing accents and, on request, special
 * characters; plain substring and character replacement; digit extraction; blank strings; the null
 * fallback Nvl; padding or cutting to a fixed length; and fixed-width field formatting, with its
 * error for an unknown kind.
 */
#include "host/text/TextoUtil.h"

#include "platform/base/Error.h"

#include <QDate>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

using namespace rot;

TEST(RemoveAcentos, PlaceNameWithAndWithoutSpecialCharacters)
{
    const QString text = QStringLiteral("São Paulo - Açaí (SP)");
    // With true the parentheses are deleted; the hyphen and spaces stay either way.
    EXPECT_EQ(RemoveAcentos(text, true), QStringLiteral("Sao Paulo - Acai SP"));
    EXPECT_EQ(RemoveAcentos(text, false), QStringLiteral("Sao Paulo - Acai (SP)"));
}

TEST(RemoveAcentos, EveryAccentedLetterOfTheTable)
{
    const QString accented = QStringLiteral("áàãâäÁÀÃÂÄéèÉÈíìÍÌóòöõôÓÒÖÕÔúùüÚÙÜçÇñÑ");
    const QString plain = QStringLiteral("aaaaaAAAAAeeEEiiIIoooooOOOOOuuuUUUcCnN");
    // This guards the literal: 38 letters, each mapped to the letter at the same index in plain.
    ASSERT_EQ(accented.size(), 38);
    EXPECT_EQ(RemoveAcentos(accented, false), plain);
    // The flag affects only special characters, so accented letters map the same either way.
    EXPECT_EQ(RemoveAcentos(accented, true), plain);
}

TEST(RemoveAcentos, EverySpecialCharacterIsDeletedOnlyWhenAsked)
{
    const QString specials = QStringLiteral("@<>!#$%¨&*()_+={}[]?;:,|\"~^´`æÆø£Øƒªº¿®½¼ßµþýÝ");
    // All 46 are deleted with true and left alone with false.
    ASSERT_EQ(specials.size(), 46);
    EXPECT_EQ(RemoveAcentos(specials, true), QString());
    EXPECT_EQ(RemoveAcentos(specials, false), specials);
}

TEST(RemoveAcentos, KeepsWhatIsNotInEitherList)
{
    // Letters the table leaves out, and the punctuation the files rely on.
    const QString kept = QStringLiteral("êÊëîïû Rua D'Ajuda 12. - / 0123456789 xyzXYZ °§€");
    // Even with deletion on, these pass through unchanged: ê, ë, î, ï, û, the apostrophe, the
    // digits, °, § and €.
    EXPECT_EQ(RemoveAcentos(kept, true), kept);
}

TEST(SubstituiTexto, Cases)
{
    struct Case {
        QString text, searched, replacement, expected;
    };
    // An empty search leaves the text unchanged. Matching runs left to right without overlap, so
    // aaa holds one aa followed by a lone a. Matching is case-sensitive, and an empty replacement
    // deletes each match.
    const Case cases[] = {
        {QStringLiteral("a;b;c"), QStringLiteral(";"), QStringLiteral(";;"), QStringLiteral("a;;b;;c")},
        {QStringLiteral("a;b;c"), QString(), QStringLiteral("x"), QStringLiteral("a;b;c")},
        {QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b"), QStringLiteral("ba")},
        {QStringLiteral("aAa"), QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("xAx")},
        {QStringLiteral("1.234,50"), QStringLiteral("."), QString(), QStringLiteral("1234,50")},
        {QStringLiteral("abc"), QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("abc")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SubstituiTexto(c.text, c.searched, c.replacement), c.expected) << c.text.toStdString();
}

TEST(SomenteNumeros, KeepsOnlyAsciiDigitsInOrder)
{
    EXPECT_EQ(SomenteNumeros(QStringLiteral("12.345.678/0001-90")), QStringLiteral("12345678000190"));
    EXPECT_EQ(SomenteNumeros(QStringLiteral("CEP 89.010-000 ²½")), QStringLiteral("89010000"));
    // Digits of other scripts are not what the routing systems read.
    EXPECT_EQ(SomenteNumeros(QStringLiteral("١٢３4")), QStringLiteral("4"));
    EXPECT_EQ(SomenteNumeros(QStringLiteral("sem números")), QString());
}

TEST(Espacos, CountOfBlanks)
{
    EXPECT_EQ(Espacos(3), QStringLiteral("   "));
    EXPECT_EQ(Espacos(0), QString());
    // A negative count gives an empty string, not an error.
    EXPECT_EQ(Espacos(-2), QString());
}

TEST(TrocaCaractere, ReplacesEveryOccurrence)
{
    EXPECT_EQ(TrocaCaractere(QStringLiteral("1,5;2,75"), u',', u'.'), QStringLiteral("1.5;2.75"));
    EXPECT_EQ(TrocaCaractere(QStringLiteral("abc"), u'x', u'y'), QStringLiteral("abc"));
}

TEST(Nvl, NullGivesTheAlternativeAnythingElseTheValue)
{
    EXPECT_EQ(Nvl(QVariant(), QVariant(7)), QVariant(7));
    // Zero is a value, not null.
    EXPECT_EQ(Nvl(QVariant(0), QVariant(7)), QVariant(0));
    EXPECT_EQ(Nvl(QVariant(QStringLiteral("x")), QStringLiteral("y")), QVariant(QStringLiteral("x")));
    // An invalid QDate counts as null.
    EXPECT_EQ(Nvl(QDate(), QDate(2024, 1, 2)), QDate(2024, 1, 2));
}

struct Fill {
    QString text;
    int length;
    QChar fill;
    QString left, right;
};

TEST(Completar, FillsOrCutsToTheLength)
{
    // completarEsquerda pads on the left and completarDireita on the right. Text longer than the
    // length keeps its first characters on both sides, and a length of zero or less gives an empty
    // string.
    const Fill cases[] = {
        {QStringLiteral("123"), 5, u' ', QStringLiteral("  123"), QStringLiteral("123  ")},
        {QStringLiteral("ABCDEFG"), 5, u' ', QStringLiteral("ABCDE"), QStringLiteral("ABCDE")},
        // A 16-digit number filled to 15 loses its last digit on either side.
        {QStringLiteral("1234567890123456"), 15, u' ', QStringLiteral("123456789012345"), QStringLiteral("123456789012345")},
        {QStringLiteral("12345"), 5, u' ', QStringLiteral("12345"), QStringLiteral("12345")},
        {QString(), 3, u'0', QStringLiteral("000"), QStringLiteral("000")},
        {QStringLiteral("abc"), 0, u' ', QString(), QString()},
        {QStringLiteral("abc"), -1, u' ', QString(), QString()},
    };
    for (const Fill &c : cases) {
        EXPECT_EQ(completarEsquerda(c.text, c.length, c.fill), c.left) << c.text.toStdString() << " " << c.length;
        EXPECT_EQ(completarDireita(c.text, c.length, c.fill), c.right) << c.text.toStdString() << " " << c.length;
    }
}

TEST(FormatarCampo, FixedWidthFields)
{
    struct Case {
        QString value;
        char kind;
        int width;
        QString expected;
    };
    // Both kinds trim the value first. A pads with spaces on the right, and N pads with zeros on
    // the left. Longer input keeps its first width characters, N leaves a comma as it is, and
    // blank input gives a field of only fill characters.
    const Case cases[] = {
        {QStringLiteral(" abc "), 'A', 5, QStringLiteral("abc  ")},
        {QStringLiteral(" 42 "), 'N', 5, QStringLiteral("00042")},
        {QStringLiteral("ABCDEFG"), 'A', 5, QStringLiteral("ABCDE")},
        {QStringLiteral("1234567"), 'N', 5, QStringLiteral("12345")},
        {QStringLiteral("12,5"), 'N', 6, QStringLiteral("0012,5")},
        {QString(), 'A', 3, QStringLiteral("   ")},
        {QString(), 'N', 3, QStringLiteral("000")},
        {QStringLiteral("   "), 'N', 3, QStringLiteral("000")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatarCampo(c.value, QLatin1Char(c.kind), c.width), c.expected)
            << '"' << c.value.toStdString() << "\" " << c.kind << c.width;
}

TEST(FormatarCampo, UnknownKindIsAnError)
{
    // Only A and N are known kinds.
    EXPECT_THROW(formatarCampo(QStringLiteral("x"), u'X', 3), Error);
}

} // namespace
