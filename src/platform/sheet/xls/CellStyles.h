#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace rot {

class BiffStream;

// The workbook's fonts, number formats and XF records; a cell names its XF.
class CellStyles {
public:
    // The XF for cells shown with this number format; empty for the general format.
    quint16 xfFor(const QString &numberFormat);
    void write(BiffStream &stream) const;

    static constexpr quint16 kGeneralXf = 15;

private:
    QHash<QString, quint16> m_xfs;
    QStringList m_formats;
};

} // namespace rot
