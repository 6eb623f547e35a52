/*
 * Scans SQL text once, copying quoted strings, comments, dollar-quoted bodies, casts and ":="
 * unchanged, and replaces each :NAME with the next $n. Each distinct name, upper-cased, gets one
 * slot in names, while every use gets its own position. For example, "a = :X or b = :x" gives
 * names [X], positions [0, 0] and "a = $1 or b = $2".
 */
#include "platform/db/NamedSql.h"

namespace rot::db {

namespace {
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Index just past a quoted run that starts at i with the quote character q
// (a doubled quote inside is part of the text).
qsizetype skipQuoted(const QString &sql, qsizetype i, QChar q)
{
    for (++i; i < sql.size(); ++i) {
        if (sql[i] == q) {
            if (i + 1 < sql.size() && sql[i + 1] == q)
                ++i;
            else
                return i + 1;
        }
    }
    // An unterminated quote runs to the end of the text.
    return i;
}

// Index just past a dollar-quoted body ($tag$ ... $tag$), or start when it is none.
qsizetype skipDollarQuoted(const QString &sql, qsizetype start)
{
    qsizetype j = start + 1;
    // The tag may hold only letters and underscores. A digit ends the scan, so "$1" is not taken
    // as a tag and its "$" is copied as a single character.
    while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')) && !sql[j].isDigit())
        ++j;
    if (j >= sql.size() || sql[j] != QLatin1Char('$'))
        return start;
    const QString tag = sql.mid(start, j - start + 1);
    const qsizetype end = sql.indexOf(tag, j + 1);
    return end < 0 ? sql.size() : end + tag.size();
}
} // namespace

NamedSql NamedSql::parse(const QString &sql)
{
    NamedSql result;
    QString out;
    out.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = skipQuoted(sql, i, c);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // A line comment is copied up to its newline; the newline itself is copied as ordinary
            // text.
            end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? sql.size() : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            end = sql.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? sql.size() : end + 2;
        } else if (c == QLatin1Char('$')) {
            // Used when no dollar quote starts here, so that the scan still moves on by one
            // character.
            end = std::max(skipDollarQuoted(sql, i), i + 1);
        } else if (c == QLatin1Char(':') && (next == QLatin1Char(':') || next == QLatin1Char('='))) {
            // Both characters are copied together so that the second colon is never read as the
            // start of a parameter.
            end = i + 2;
        } else if (c == QLatin1Char(':') && isNameChar(next)) {
            end = i + 1;
            while (end < sql.size() && isNameChar(sql[end]))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1).toUpper();
            qsizetype index = result.names.indexOf(name);
            if (index < 0) {
                result.names.append(name);
                index = result.names.size() - 1;
            }
            result.positions.push_back(int(index));
            out += QLatin1Char('$') + QString::number(result.positions.size());
            i = end;
            continue;
        }
        out += QStringView(sql).mid(i, end - i);
        i = end;
    }
    result.serverSql = out.toUtf8();
    return result;
}

} // namespace rot::db
