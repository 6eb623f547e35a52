/*
 * Pulls fields out of a registration answer held as text, using plain substring search.
 * infCadBlocks splits the answer into its infCad sections. readCadastro fills a TXMLCadastro from
 * the first section, plus status tags taken from the whole answer, while readInfCad fills one from
 * a single section. Free-text fields pass through decodeHtmlEntities, and the middleware helpers
 * detect exception markers and strip them.
 */
#include "registration/CadastroAnswer.h"

#include "host/text/TextoUtil.h"

#include <QHash>
#include <QRegularExpression>

namespace rot::registration {

QString GetValueTag(const QString &tag, const QString &xml)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    // Uses the first opening and the first closing tag in the string, with no attributes; e.g. tag
    // nro in "<nro>12</nro>" gives start 0, from 5, end 7 and returns "12". A closing tag before
    // the opening one, or an empty element, yields an empty string.
    const int start = xml.indexOf(open);
    const int end = xml.indexOf(QLatin1String("</") + tag + QLatin1Char('>'));
    if (start < 0 || end < 0)
        return {};
    const int from = start + open.size();
    return end > from ? xml.mid(from, end - from) : QString();
}

bool FindString(const QString &part, const QString &text)
{
    // A case-sensitive substring test.
    return text.contains(part);
}

QString decodeHtmlEntities(const QString &text)
{
    static const QHash<QString, char16_t> named = {
        {QStringLiteral("amp"), u'&'},     {QStringLiteral("lt"), u'<'},      {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},    {QStringLiteral("apos"), u'\''},   {QStringLiteral("nbsp"), u'\u00A0'},
        {QStringLiteral("ordf"), u'ª'},    {QStringLiteral("ordm"), u'º'},    {QStringLiteral("deg"), u'°'},
        {QStringLiteral("Aacute"), u'Á'},  {QStringLiteral("aacute"), u'á'},  {QStringLiteral("Agrave"), u'À'},
        {QStringLiteral("agrave"), u'à'},  {QStringLiteral("Acirc"), u'Â'},   {QStringLiteral("acirc"), u'â'},
        {QStringLiteral("Atilde"), u'Ã'},  {QStringLiteral("atilde"), u'ã'},  {QStringLiteral("Auml"), u'Ä'},
        {QStringLiteral("auml"), u'ä'},    {QStringLiteral("Eacute"), u'É'},  {QStringLiteral("eacute"), u'é'},
        {QStringLiteral("Ecirc"), u'Ê'},   {QStringLiteral("ecirc"), u'ê'},   {QStringLiteral("Egrave"), u'È'},
        {QStringLiteral("egrave"), u'è'},  {QStringLiteral("Iacute"), u'Í'},  {QStringLiteral("iacute"), u'í'},
        {QStringLiteral("Icirc"), u'Î'},   {QStringLiteral("icirc"), u'î'},   {QStringLiteral("Oacute"), u'Ó'},
        {QStringLiteral("oacute"), u'ó'},  {QStringLiteral("Ocirc"), u'Ô'},   {QStringLiteral("ocirc"), u'ô'},
        {QStringLiteral("Otilde"), u'Õ'},  {QStringLiteral("otilde"), u'õ'},  {QStringLiteral("Ouml"), u'Ö'},
        {QStringLiteral("ouml"), u'ö'},    {QStringLiteral("Uacute"), u'Ú'},  {QStringLiteral("uacute"), u'ú'},
        {QStringLiteral("Ucirc"), u'Û'},   {QStringLiteral("ucirc"), u'û'},   {QStringLiteral("Uuml"), u'Ü'},
        {QStringLiteral("uuml"), u'ü'},    {QStringLiteral("Ccedil"), u'Ç'},  {QStringLiteral("ccedil"), u'ç'},
        {QStringLiteral("Ntilde"), u'Ñ'},  {QStringLiteral("ntilde"), u'ñ'},
    };
    // Matches decimal references of up to 7 digits, hex ones of up to 6, and names of 2 to 8
    // letters; a reference without its semicolon is not matched.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
    QString result;
    result.reserve(text.size());
    qsizetype last = 0;
    // Text between accepted matches is copied as it stands, and each reference is decoded only
    // once, so "&amp;lt;" becomes "&lt;", not "<".
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            code = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt();
        else if (const auto found = named.constFind(name); found != named.constEnd())
            code = found.value();
        // Zero covers unknown names and numbers that fail to parse; values past the Unicode range
        // or inside the surrogate range are skipped as well.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            continue; // not an entity we know: left as written
        result += QStringView(text).mid(last, match.capturedStart() - last);
        result += QString::fromUcs4(&code, 1);
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

QString formatCep(const QString &cep)
{
    // Inserts a hyphen after the fifth character, e.g. "12345678" becomes "12345-678"; five
    // characters or fewer come back unchanged.
    if (cep.size() <= 5)
        return cep;
    return cep.left(5) + QLatin1Char('-') + cep.mid(5);
}

bool isMiddlewareException(const QString &answer)
{
    // Detection is case-sensitive, while middlewareExceptionText removes the markers in any case.
    return answer.contains(QLatin1String("EXCEPTION")) || answer.contains(QLatin1String("EspdManNFeException"));
}

QString middlewareExceptionText(const QString &answer)
{
    QString text = answer;
    text.remove(QStringLiteral("EspdManNFeException"), Qt::CaseInsensitive);
    text.remove(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
    // Every '|' and ';' is dropped, not only those next to a marker.
    text.remove(QLatin1Char('|'));
    text.remove(QLatin1Char(';'));
    return text;
}

QStringList infCadBlocks(const QString &answer)
{
    QStringList blocks;
    const QString open = QStringLiteral("<infCad>");
    const QString close = QStringLiteral("</infCad>");
    qsizetype from = 0;
    while (true) {
        const qsizetype start = answer.indexOf(open, from);
        if (start < 0)
            break;
        // The closing tag is searched from the opening one, and each block keeps both tags; an
        // unclosed last block is dropped.
        const qsizetype end = answer.indexOf(close, start);
        if (end < 0)
            break;
        blocks.append(answer.mid(start, end + close.size() - start));
        // Scanning resumes after the closing tag, so blocks never overlap.
        from = end + close.size();
    }
    return blocks;
}

namespace {
void readAddress(const QString &block, TXMLCadastro &cadastro)
{
    QString endereco = decodeHtmlEntities(GetValueTag(QStringLiteral("xLgr"), block));
    // The complement is appended after ", " only when its tag is present.
    if (FindString(QStringLiteral("<xCpl>"), block))
        endereco += QStringLiteral(", ") + decodeHtmlEntities(GetValueTag(QStringLiteral("xCpl"), block));
    cadastro.Endereco = endereco;
    cadastro.Numero = GetValueTag(QStringLiteral("nro"), block);
    cadastro.Bairro = decodeHtmlEntities(GetValueTag(QStringLiteral("xBairro"), block));
    // Without <xMun> the city keeps whatever value the record already had.
    if (FindString(QStringLiteral("<xMun>"), block))
        cadastro.Cidade = decodeHtmlEntities(GetValueTag(QStringLiteral("xMun"), block));
    cadastro.CEP = SomenteNumeros(GetValueTag(QStringLiteral("CEP"), block));
}

void readIdentity(const QString &block, TXMLCadastro &cadastro)
{
    cadastro.Nome = decodeHtmlEntities(GetValueTag(QStringLiteral("xNome"), block));
    cadastro.Fantasia = decodeHtmlEntities(GetValueTag(QStringLiteral("xFant"), block));
    cadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), block);
    cadastro.IE = GetValueTag(QStringLiteral("IE"), block);
}
} // namespace

void readCadastro(const QString &answer, TXMLCadastro &cadastro)
{
    const QStringList blocks = infCadBlocks(answer);
    // Only the first section is read. With none, the empty string makes the section's fields read
    // empty, except the city, which readAddress then leaves unchanged.
    const QString first = blocks.isEmpty() ? QString() : blocks.first();
    cadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), first);
    // Status code and reason come from the whole answer, outside any section.
    cadastro.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), answer);
    cadastro.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), answer);
    readIdentity(first, cadastro);
    readAddress(first, cadastro);
    cadastro.UF = GetValueTag(QStringLiteral("UF"), first);
    cadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), first);
    cadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), first);
}

void readInfCad(const QString &block, TXMLCadastro &cadastro)
{
    cadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), block);
    readIdentity(block, cadastro);
    cadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), block);
    cadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), block);
    cadastro.UF = GetValueTag(QStringLiteral("UF"), block);
    // Address fields are set only when the section has an <ender> element; otherwise the record
    // keeps its earlier address.
    if (FindString(QStringLiteral("<ender>"), block))
        readAddress(block, cadastro);
}

} // namespace rot::registration
