#include "platform/sheet/xls/CellStyles.h"

#include "platform/sheet/xls/BiffStream.h"

namespace rot {

namespace {

constexpr quint16 kFont = 0x0031;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
// Format indexes below this are built into the reader.
constexpr quint16 kFirstCustomFormat = 164;
constexpr quint16 kFirstCustomXf = CellStyles::kGeneralXf + 1;

void font(BiffStream &stream)
{
    stream.begin(kFont);
    stream.u16(200);    // 10 pt in twips
    stream.u16(0);      // no bold, italic...
    stream.u16(0x7FFF); // automatic colour
    stream.u16(400);    // normal weight
    stream.u16(0);      // no super- or subscript
    stream.u8(0);       // no underline
    stream.u8(0);       // family
    stream.u8(0);       // character set
    stream.u8(0);
    stream.shortText(QStringLiteral("Arial"));
    stream.end();
}

enum class XfKind { NormalStyle, Style, Cell };

void xf(BiffStream &stream, XfKind kind, quint16 format)
{
    stream.begin(kXf);
    stream.u16(0); // font
    stream.u16(format);
    stream.u16(kind == XfKind::Cell ? 0x0001 : 0xFFF5); // locked; styles have no parent
    stream.u8(0x20);                                     // bottom aligned
    stream.u8(0);
    stream.u8(0);
    // Which attributes this XF sets rather than inherits.
    stream.u8(kind == XfKind::Style ? 0xF4 : (format != 0 ? 0x04 : 0x00));
    stream.u32(0); // no borders
    stream.u32(0);
    stream.u16(0x20C0); // default pattern colours
    stream.end();
}

} // namespace

quint16 CellStyles::xfFor(const QString &numberFormat)
{
    if (numberFormat.isEmpty())
        return kGeneralXf;
    const auto found = m_xfs.constFind(numberFormat);
    if (found != m_xfs.constEnd())
        return found.value();
    const quint16 index = quint16(kFirstCustomXf + m_formats.size());
    m_formats.append(numberFormat);
    m_xfs.insert(numberFormat, index);
    return index;
}

void CellStyles::write(BiffStream &stream) const
{
    // Readers expect the first four fonts (index 4 is never used).
    for (int i = 0; i < 4; ++i)
        font(stream);
    for (qsizetype i = 0; i < m_formats.size(); ++i) {
        stream.begin(kFormat);
        stream.u16(quint16(kFirstCustomFormat + i));
        stream.longText(m_formats[i]);
        stream.end();
    }
    xf(stream, XfKind::NormalStyle, 0);
    for (int i = 1; i < kGeneralXf; ++i)
        xf(stream, XfKind::Style, 0);
    xf(stream, XfKind::Cell, 0);
    for (qsizetype i = 0; i < m_formats.size(); ++i)
        xf(stream, XfKind::Cell, quint16(kFirstCustomFormat + i));

    stream.begin(kStyle);
    stream.u16(0x8000); // built-in style on XF 0
    stream.u8(0);       // "Normal"
    stream.u8(0xFF);
    stream.end();
}

} // namespace rot
