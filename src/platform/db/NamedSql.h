#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rot::db {

// SQL text with named parameters ":NAME" turned into the server's "$n" form.
// Names are compared without regard to case and a name used twice is one
// parameter; "::" casts, ":=" and anything inside quotes or comments are left alone.
struct NamedSql {
    QByteArray serverSql;
    QStringList names; // upper case, in order of first use; names[i] is $(i+1)

    static NamedSql parse(const QString &sql);
    int indexOf(const QString &name) const { return names.indexOf(name.toUpper()); }
};

} // namespace rot::db
