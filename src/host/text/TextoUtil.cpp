/*
 * Text helpers for the fixed-width export files: accent stripping through two lookup tables built
 * at compile time, digit filtering, padding, and the 'A'/'N' field format built on the padding
 * helpers. RemoveAcentos picks one table per call. For codes of 256 and up it falls back to a
 * search of kEspeciais. The other functions are thin wrappers over QString calls with their edge
 * cases pinned down.
 */
#include "host/text/TextoUtil.h"

#include "platform/base/Error.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace rot {

namespace {

struct Troca {
    std::u16string_view letras;
    char16_t por;
};

// Letters missing here (ê, Ê, ë, î, ï, û...) stay as they are.
constexpr std::array<Troca, 14> kAcentos = {{
    {u"áàãâä", u'a'}, {u"ÁÀÃÂÄ", u'A'},
    {u"éè", u'e'}, {u"ÉÈ", u'E'},
    {u"íì", u'i'}, {u"ÍÌ", u'I'},
    {u"óòöõô", u'o'}, {u"ÓÒÖÕÔ", u'O'},
    {u"úùü", u'u'}, {u"ÚÙÜ", u'U'},
    {u"ç", u'c'}, {u"Ç", u'C'},
    {u"ñ", u'n'}, {u"Ñ", u'N'},
}};

// Adds up the letters of all replacement groups. The assertion below stops the build if a group
// gains or loses a letter and the count is not updated.
constexpr std::size_t contarLetras()
{
    std::size_t total = 0;
    for (const Troca &troca : kAcentos)
        total += troca.letras.size();
    return total;
}
static_assert(contarLetras() == 38);

constexpr std::u16string_view kEspeciais =
    u"@<>!#$%¨&*()_+={}[]?;:,|\"~^´`æÆø£Øƒªº¿®½¼ßµþýÝ";
static_assert(kEspeciais.size() == 46);

// One entry per character code below 0x100, built once so a long export does
// not scan both lists for every character; the rare codes above go to the list.
constexpr char16_t kRemover = 0xFFFF;
// Zero means "keep as is", so the zero-filled table leaves every unlisted code untouched.
constexpr char16_t kManter = 0;

constexpr std::array<char16_t, 256> makeTabela(bool removerEspeciais)
{
    std::array<char16_t, 256> tabela{};
    if (removerEspeciais) {
        for (const char16_t c : kEspeciais) {
            if (c < 256)
                tabela[c] = kRemover;
        }
    }
    // Replacements are written after removals, so a letter found in both lists is replaced rather
    // than deleted.
    for (const Troca &troca : kAcentos) {
        for (const char16_t c : troca.letras)
            tabela[c] = troca.por;
    }
    return tabela;
}

char16_t regraAcima(char16_t codigo, bool removerEspeciais)
{
    return removerEspeciais && kEspeciais.find(codigo) != kEspeciais.npos ? kRemover : kManter;
}

constexpr std::array<char16_t, 256> kSoAcentos = makeTabela(false);
constexpr std::array<char16_t, 256> kAcentosEEspeciais = makeTabela(true);

} // namespace

QString SubstituiTexto(const QString &texto, const QString &procurado, const QString &substituto)
{
    // QString::replace with an empty search text would insert substituto between every character.
    if (procurado.isEmpty())
        return texto;
    return QString(texto).replace(procurado, substituto);
}

QString SomenteNumeros(const QString &texto)
{
    QString numeros;
    numeros.reserve(texto.size());
    // Only ASCII digits pass: "12.345-6" gives "123456".
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            numeros.append(c);
    }
    return numeros;
}

QString RemoveAcentos(const QString &texto, bool removerEspeciais)
{
    const auto &tabela = removerEspeciais ? kAcentosEEspeciais : kSoAcentos;
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t codigo = c.unicode();
        // "Ação!" with removerEspeciais gives "Acao"; without it, "Acao!".
        const char16_t regra = codigo < 256 ? tabela[codigo] : regraAcima(codigo, removerEspeciais);
        if (regra == kRemover)
            continue;
        resultado.append(regra == kManter ? c : QChar(regra));
    }
    return resultado;
}

QString Espacos(int quantidade)
{
    return QString(qMax(0, quantidade), QLatin1Char(' '));
}

QString TrocaCaractere(const QString &texto, QChar de, QChar para)
{
    return QString(texto).replace(de, para);
}

QString completarEsquerda(const QString &texto, int tamanho, QChar preenchimento)
{
    // A negative tamanho counts as zero, which truncates any text to empty.
    return texto.rightJustified(qMax(0, tamanho), preenchimento, true);
}

QString completarDireita(const QString &texto, int tamanho, QChar preenchimento)
{
    return texto.leftJustified(qMax(0, tamanho), preenchimento, true);
}

// Example: formatarCampo(" 42 ", 'N', 5) trims to "42" and pads it to "00042";
// formatarCampo("abcdef", 'A', 4) gives "abcd".
QString formatarCampo(const QString &valor, QChar tipo, int tamanho)
{
    if (tipo == QLatin1Char('A'))
        return completarDireita(valor.trimmed(), tamanho, QLatin1Char(' '));
    if (tipo == QLatin1Char('N'))
        return completarEsquerda(valor.trimmed(), tamanho, QLatin1Char('0'));
    throw Error(QCoreApplication::translate("TextoUtil", "Tipo de campo inválido: %1").arg(tipo));
}

} // namespace rot
