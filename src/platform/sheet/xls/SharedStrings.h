#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace rot {

class BiffStream;

// The workbook's string table: each distinct text stored once, cells refer to its index.
class SharedStrings {
public:
    quint32 add(const QString &text);
    // SST, continued past the record limit, and the EXTSST index Excel expects after it.
    void write(BiffStream &stream) const;

private:
    QHash<QString, quint32> m_indexes;
    QStringList m_strings;
    quint32 m_uses = 0;
};

} // namespace rot
