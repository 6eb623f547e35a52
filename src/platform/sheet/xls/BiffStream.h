#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace rot {

// BIFF8 records appended to one byte array, little-endian.
class BiffStream {
public:
    // The most data one record may carry; longer data goes on in CONTINUE records.
    static constexpr qsizetype kMaxRecordData = 8224;

    void begin(quint16 type);
    void end();
    // Closes the open record and opens a CONTINUE record for the rest of its data.
    void continueRecord();

    void u8(quint8 value);
    void u16(quint16 value);
    void u32(quint32 value);
    void f64(double value);
    // Characters only: 8-bit when compressed, else UTF-16.
    void chars(QStringView text, bool wide);
    // Count, option flags, characters; the count in 8 or 16 bits.
    void shortText(const QString &text);
    void longText(const QString &text);

    void patchU32(qsizetype at, quint32 value);
    qsizetype size() const { return m_bytes.size(); }
    qsizetype recordStart() const { return m_recordStart; }
    qsizetype room() const { return kMaxRecordData - (size() - m_recordStart - 4); }
    const QByteArray &bytes() const { return m_bytes; }

    // Text that does not fit in 8 bits must be stored as UTF-16.
    static bool needsWide(QStringView text);

private:
    void flaggedChars(const QString &text);

    QByteArray m_bytes;
    qsizetype m_recordStart = 0;
};

} // namespace rot
