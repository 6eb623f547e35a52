#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace rot::db {

// SQL text with named parameters ":NAME" turned into the server's "$n" form.
// Names are compared without regard to case and a name used twice carries one
// value; "::" casts, ":=" and anything inside quotes or comments are left alone.
// Each use becomes a position of its own so the server may type each use apart.
struct NamedSql {
    QByteArray serverSql;
    QStringList names;       // upper case, in order of first use
    std::vector<int> positions;  // $(k+1) carries the value of names[positions[k]]

    static NamedSql parse(const QString &sql);
    int indexOf(const QString &name) const { return names.indexOf(name.toUpper()); }
};

} // namespace rot::db
