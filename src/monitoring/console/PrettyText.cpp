/*
 * Formats logged requests and answers for display. prettyText checks whether the trimmed text is
 * valid JSON or XML and re-indents it: JSON by a character-level pass that keeps the text's own
 * tokens, XML through Qt's stream reader and writer. Text that fails both tests comes back
 * unchanged.
 */
#include "monitoring/console/PrettyText.h"

#include <QJsonDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rot::monitoring {

namespace {

QString indentedXml(const QString &text, bool &ok)
{
    QString out;
    QXmlStreamReader reader(text);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    // Whitespace tokens are dropped, so auto-formatting alone decides the line breaks and the
    // two-space indent.
    while (!reader.atEnd()) {
        reader.readNext();
        // No declaration the text did not have.
        if (reader.isWhitespace() || (reader.isStartDocument() && reader.documentVersion().isEmpty()))
            continue;
        writer.writeCurrentToken(reader);
    }
    // A parse error leaves ok false, and the caller then ignores the partial output.
    ok = !reader.hasError();
    return out.trimmed();
}

// Re-indents valid JSON text as it stands: members keep their order and numbers their digits.
QString indentedJson(const QString &text)
{
    QString out;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    auto newline = [&] { out += QLatin1Char('\n') + QString(depth * 2, QLatin1Char(' ')); };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inside a string every character is copied. escaped records a backslash, so that \" does
        // not end the string.
        if (inString) {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c.isSpace())
            continue;
        switch (c.unicode()) {
        case '"':
            inString = true;
            out += c;
            break;
        case '{':
        case '[': {
            out += c;
            // An empty object or list stays on its line.
            int next = i + 1;
            while (next < text.size() && text.at(next).isSpace())
                ++next;
            // "[ ]" becomes "[]", and i jumps past the closer. Otherwise, {"a":[1,2]} gives "{";
            // then "a": [ at depth 1; then 1 and 2, each on its own line at depth 2; then the
            // closers back at depths 1 and 0.
            if (next < text.size() && (text.at(next) == QLatin1Char('}') || text.at(next) == QLatin1Char(']'))) {
                out += text.at(next);
                i = next;
                break;
            }
            ++depth;
            newline();
            break;
        }
        case '}':
        case ']':
            --depth;
            newline();
            out += c;
            break;
        case ',':
            out += c;
            newline();
            break;
        case ':':
            out += QStringLiteral(": ");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

QString prettyText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1Char('{')) || trimmed.startsWith(QLatin1Char('['))) {
        QJsonParseError error;
        // The parse only validates. The output is built from the trimmed text, not from json.
        const QJsonDocument json = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && !json.isNull())
            return indentedJson(trimmed);
    }
    if (trimmed.startsWith(QLatin1Char('<'))) {
        bool ok = false;
        const QString xml = indentedXml(trimmed, ok);
        if (ok)
            return xml;
    }
    // Neither format applied, so the untrimmed original is returned.
    return text;
}

} // namespace rot::monitoring
