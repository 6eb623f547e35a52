/*
 * Holds the grid captions in one process-wide table. text() returns the loaded caption for an id,
 * or the built-in text when there is none. load() counts each bracketed line as the next section,
 * starting at 0, and keeps the Id=Text lines of the chosen section. It replaces the table only
 * when the file opens and holds that section; a failed load leaves the old captions in place.
 */
#include "platform/ui/GridCaptions.h"

#include <QFile>
#include <QTextStream>

namespace rot::ui {

QHash<QString, QString> &GridCaptions::table()
{
    static QHash<QString, QString> captions;
    return captions;
}

QString GridCaptions::text(const QString &id, const QString &builtIn)
{
    return table().value(id, builtIn);
}

bool GridCaptions::load(const QString &path, int languageIndex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QHash<QString, QString> captions;
    int section = -1;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Lines are trimmed first, so indented section headers and comments are still recognised.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            ++section;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines with no '=' and lines that start with one. The id is trimmed; the
        // text keeps any spaces after '=' but not those at the line's end.
        if (section == languageIndex && equals > 0)
            captions.insert(line.left(equals).trimmed(), line.mid(equals + 1));
    }
    // With two sections and languageIndex 2, section ends at 1, so this returns false and the
    // table is untouched.
    if (section < languageIndex)
        return false;
    table() = captions;
    return true;
}

void GridCaptions::reset()
{
    table().clear();
}

} // namespace rot::ui
