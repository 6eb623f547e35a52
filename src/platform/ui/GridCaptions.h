#pragma once

#include <QHash>
#include <QString>

namespace rot::ui {

// The grid's own captions ("(Todos)", footers, filter bar...). A captions file
// can replace them: an INI-style text whose sections are languages in file
// order; a section's "Id=Text" lines give that language's captions.
class GridCaptions {
public:
    static QString text(const QString &id, const QString &builtIn);
    // Loads the section at languageIndex (0-based); false when the file or section is missing.
    static bool load(const QString &path, int languageIndex);
    static void reset();

private:
    static QHash<QString, QString> &table();
};

} // namespace rot::ui
