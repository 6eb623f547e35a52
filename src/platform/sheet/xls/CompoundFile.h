#pragma once

#include <QByteArrayList>

class QIODevice;

namespace rot {

// The OLE2 compound file that carries an .xls: one "Workbook" stream in
// 512-byte sectors, then its directory, FAT and, past 109 FAT sectors, DIFAT.
class CompoundFile {
public:
    // The stream is given in parts so that large sheets are not copied once more.
    static void writeWorkbook(QIODevice &out, const QByteArrayList &stream);
};

} // namespace rot
