/*
 * Collects the workbook's cell strings once each, then writes them as an SST record split over
 * CONTINUE records, followed by an EXTSST index into it. All add calls must come before write,
 * because write records the use and string counts at its start.
 */
#include "platform/sheet/xls/SharedStrings.h"

#include "platform/sheet/xls/BiffStream.h"

#include <QList>
#include <algorithm>

namespace rot {

namespace {
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kExtSst = 0x00FF;

struct Bucket {
    quint32 streamPosition;
    quint16 recordOffset;
};
} // namespace

quint32 SharedStrings::add(const QString &text)
{
    // Every reference is counted, duplicates included: adding "a", "b", "a" returns 0, 1, 0 with 3
    // uses and 2 strings.
    ++m_uses;
    const auto found = m_indexes.constFind(text);
    if (found != m_indexes.constEnd())
        return found.value();
    const quint32 index = quint32(m_strings.size());
    m_indexes.insert(text, index);
    m_strings.append(text);
    return index;
}

void SharedStrings::write(BiffStream &stream) const
{
    // Every n-th string is indexed; EXTSST must itself fit in one record.
    const qsizetype perBucket = std::max<qsizetype>(8, m_strings.size() / 128 + 1);
    // perBucket is always more than the string count divided by 128, so there are at most 128
    // buckets of 8 bytes each; 2000 strings give 16 strings per bucket.
    QList<Bucket> buckets;

    stream.begin(kSst);
    stream.u32(m_uses);
    stream.u32(quint32(m_strings.size()));
    for (qsizetype i = 0; i < m_strings.size(); ++i) {
        const QString &text = m_strings[i];
        const bool wide = BiffStream::needsWide(text);
        const qsizetype unit = wide ? 2 : 1;
        // A string's header never splits from its first character.
        if (stream.room() < 3 + unit)
            stream.continueRecord();
        if (i % perBucket == 0)
            buckets.append({quint32(stream.size()), quint16(stream.size() - stream.recordStart())});
        stream.u16(quint16(text.size()));
        stream.u8(wide ? 1 : 0);
        for (qsizetype done = 0; done < text.size();) {
            if (stream.room() < unit) {
                // The rest of a split string restates its compression.
                stream.continueRecord();
                stream.u8(wide ? 1 : 0);
            }
            // Takes as many whole characters as the record still holds: with 5 bytes left, a
            // UTF-16 string takes 2, and the next round moves to a CONTINUE record.
            const qsizetype count = std::min(text.size() - done, stream.room() / unit);
            stream.chars(QStringView(text).mid(done, count), wide);
            done += count;
        }
    }
    stream.end();

    stream.begin(kExtSst);
    stream.u16(quint16(perBucket));
    for (const Bucket &bucket : buckets) {
        stream.u32(bucket.streamPosition);
        stream.u16(bucket.recordOffset);
        stream.u16(0);
    }
    stream.end();
}

} // namespace rot
