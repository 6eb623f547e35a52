/*
 * Builds a legacy .xls workbook in memory and writes it on save. Each Sheet collects its cell
 * records in its own BiffStream as writes arrive, while text goes to the workbook-wide
 * SharedStrings and number formats to CellStyles. save() builds the globals substream, which must
 * come before the sheets yet lists every string, every format and each sheet's starting byte. It
 * writes each BOUNDSHEET offset as zero, patches it once the sizes are summed, and puts the bytes
 * into a compound file through AtomicSave. addSheet must come before any other write, since widths
 * and cells always go to the last sheet added.
 */
#include "platform/sheet/SheetWriter.h"

#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/sheet/CellGuard.h"
#include "platform/sheet/SerialDate.h"
#include "platform/sheet/xls/BiffStream.h"
#include "platform/sheet/xls/CellStyles.h"
#include "platform/sheet/xls/CompoundFile.h"
#include "platform/sheet/xls/SharedStrings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>

namespace rot {

namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kWindow2 = 0x023E;

void bof(BiffStream &stream, quint16 substream)
{
    stream.begin(kBof);
    stream.u16(0x0600); // BIFF8
    stream.u16(substream);
    stream.u16(0x0DBB); // build
    stream.u16(0x07CC); // year
    stream.u32(0);
    stream.u32(0x00000006); // lowest version that reads it
    stream.end();
}

void eof(BiffStream &stream)
{
    stream.begin(kEof);
    stream.end();
}

void u16Record(BiffStream &stream, quint16 type, quint16 value)
{
    stream.begin(type);
    stream.u16(value);
    stream.end();
}

// Width in 1/256 of a character, with the cell padding added as in .xlsx.
quint16 storedColumnWidth(double characters)
{
    // Clamping keeps the result inside 16 bits: 255 characters gives int(1785.5) + 5 = 1790
    // pixels, and 1790 / 7 * 256 truncates to 65462. A negative width counts as 0.
    const double clamped = std::clamp(characters, 0.0, 255.0);
    // Worked example: 10 characters gives int(70.5) + 5 = 75 pixels, which is stored as 75 / 7 *
    // 256, truncated to 2742.
    const int pixels = int(clamped * 7 + 0.5) + 5;
    return quint16(pixels / 7.0 * 256);
}

// The bounds start inverted, at INT_MAX and -1, so the first include() sets all four of them. A
// lastRow still at -1 means no cell was ever included.
struct CellExtent {
    int firstRow = INT_MAX;
    int lastRow = -1;
    int firstColumn = INT_MAX;
    int lastColumn = -1;

    void include(int row, int column)
    {
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
    }
    bool empty() const { return lastRow < 0; }
};

// One worksheet: its cell records as they arrive, and what goes before and after them.
class Sheet {
public:
    explicit Sheet(const QString &name)
        : m_name(name)
    {
    }

    const QString &name() const { return m_name; }
    void setColumnWidth(int column, double characters) { m_widths[column] = storedColumnWidth(characters); }

    // The record is opened by cell(), which also grows the extent. The string index is the payload
    // and end() closes it; writeText never calls this for empty text.
    void label(int row, int column, quint32 stringIndex)
    {
        cell(kLabelSst, row, column, CellStyles::kGeneralXf);
        m_cells.u32(stringIndex);
        m_cells.end();
    }

    void number(int row, int column, quint16 xf, double value)
    {
        cell(kNumber, row, column, xf);
        m_cells.f64(value);
        m_cells.end();
    }

    // The sheet substream in parts: head, cells, tail.
    QByteArrayList substream(bool first) const
    {
        BiffStream head;
        bof(head, 0x0010);
        for (const auto &[column, width] : m_widths) {
            head.begin(kColInfo);
            head.u16(quint16(column));
            head.u16(quint16(column));
            head.u16(width);
            head.u16(CellStyles::kGeneralXf);
            head.u16(0);
            head.u16(0);
            head.end();
        }
        // The last row and column are stored one past the end: cells in rows 2 to 5 give 2 and 6.
        // A sheet with no cells writes all zeros.
        head.begin(kDimensions);
        head.u32(m_extent.empty() ? 0 : quint32(m_extent.firstRow));
        head.u32(m_extent.empty() ? 0 : quint32(m_extent.lastRow + 1));
        head.u16(m_extent.empty() ? 0 : quint16(m_extent.firstColumn));
        head.u16(m_extent.empty() ? 0 : quint16(m_extent.lastColumn + 1));
        head.u16(0);
        head.end();

        BiffStream tail;
        tail.begin(kWindow2);
        tail.u16(first ? 0x06B6 : 0x00B6); // grid, headers, zeros; the first sheet selected
        tail.u16(0);
        tail.u16(0);
        tail.u32(64); // automatic grid colour
        tail.u16(0);
        tail.u16(0);
        tail.u32(0);
        tail.end();
        eof(tail);
        return {head.bytes(), m_cells.bytes(), tail.bytes()};
    }

private:
    // The record is left open: the caller must append its payload and call end() before the next
    // record begins.
    void cell(quint16 type, int row, int column, quint16 xf)
    {
        m_extent.include(row, column);
        m_cells.begin(type);
        m_cells.u16(quint16(row));
        m_cells.u16(quint16(column));
        m_cells.u16(xf);
    }

    QString m_name;
    std::map<int, quint16> m_widths;
    BiffStream m_cells;
    CellExtent m_extent;
};

// Holds the workbook in memory and writes it on save: BIFF8 records in a
// compound file. The globals come first but need every sheet's strings and
// formats, and where each sheet starts.
class XlsWriter final : public SheetWriter {
public:
    XlsWriter(std::function<std::unique_ptr<AtomicSave>()> open, FileBatch *batch)
        : m_open(std::move(open))
        , m_batch(batch)
    {
    }

    // The guard sees the name before the sheet exists; every later write goes to this sheet until
    // another is added.
    void addSheet(const QString &name) override
    {
        m_guard.startSheet(name);
        m_sheets.emplace_back(name);
    }

    void setColumnWidth(int column, double characters) override
    {
        m_guard.checkColumn(column);
        m_sheets.back().setColumnWidth(column, characters);
    }

    void writeText(int row, int column, const QString &text) override
    {
        m_guard.checkCell(row, column);
        m_guard.checkText(text);
        // Empty text writes no record, so the cell stays blank, although it still passes both
        // checks.
        if (!text.isEmpty())
            m_sheets.back().label(row, column, m_strings.add(text));
    }

    void writeNumber(int row, int column, double value, const QString &numberFormat) override
    {
        m_guard.checkCell(row, column);
        // NaN and infinities are checked for position and then skipped, which leaves the cell
        // empty.
        if (std::isfinite(value))
            m_sheets.back().number(row, column, m_styles.xfFor(numberFormat), value);
    }

    void writeDate(int row, int column, const QDateTime &value) override
    {
        m_guard.checkCell(row, column);
        // An invalid date is skipped. A valid one is stored as a serial number with a format
        // chosen from the value itself.
        if (value.isValid())
            m_sheets.back().number(row, column, m_styles.xfFor(serialDateFormat(value)), toSerialDate(value));
    }

    // Offsets come from a running total: sheet 0 starts right after the globals, and each later
    // sheet starts after the head, cells and tail of the one before it. They are patched into
    // globals before its bytes are taken at the prepend, so the copy that is written holds the
    // real offsets.
    void save() override
    {
        m_guard.finish();
        QByteArrayList stream;
        std::vector<qsizetype> sheetOffsetFields;
        BiffStream globals = this->globals(sheetOffsetFields);
        qint64 offset = globals.size();
        for (std::size_t i = 0; i < m_sheets.size(); ++i) {
            // sheetOffsetFields has one entry per sheet, in m_sheets order, because globals()
            // pushes one for each BOUNDSHEET it writes.
            globals.patchU32(sheetOffsetFields[i], quint32(offset));
            for (const QByteArray &part : m_sheets[i].substream(i == 0)) {
                stream.append(part);
                offset += part.size();
            }
        }
        stream.prepend(globals.bytes());

        // The target is opened only once every byte of the workbook is ready.
        std::unique_ptr<AtomicSave> file = m_open();
        CompoundFile::writeWorkbook(file->file(), stream);
        // Without a batch the file is committed here. With one, it is finished and handed over, so
        // it is moved into place with the run's other files.
        if (!m_batch) {
            file->commit();
            return;
        }
        file->finish();
        m_batch->add(std::move(file));
    }

private:
    // Workbook globals; the sheet offsets in BOUNDSHEET are filled in later, at sheetOffsetFields.
    BiffStream globals(std::vector<qsizetype> &sheetOffsetFields) const
    {
        BiffStream stream;
        bof(stream, 0x0005);
        u16Record(stream, kCodePage, 1200); // UTF-16
        stream.begin(kWindow1);
        stream.u16(0);
        stream.u16(0);
        stream.u16(0x25BC); // window size in twips
        stream.u16(0x1572);
        stream.u16(0x0038); // scroll bars and sheet tabs shown
        stream.u16(0);      // active sheet
        stream.u16(0);      // first tab shown
        stream.u16(1);      // selected sheets
        stream.u16(0x0258); // tab bar width
        stream.end();
        u16Record(stream, kDateMode, 0); // dates count from 1900
        // The formats go in before the BOUNDSHEET records, and the string table after them. Both
        // are complete only here, after all cell writes.
        m_styles.write(stream);
        for (const Sheet &sheet : m_sheets) {
            stream.begin(kBoundSheet);
            // The position of the offset field is recorded before its zero placeholder is written,
            // so patchU32 can overwrite exactly those four bytes.
            sheetOffsetFields.push_back(stream.size());
            stream.u32(0);
            stream.u8(0); // visible
            stream.u8(0); // worksheet
            stream.shortText(sheet.name());
            stream.end();
        }
        m_strings.write(stream);
        eof(stream);
        return stream;
    }

    std::function<std::unique_ptr<AtomicSave>()> m_open;
    FileBatch *m_batch;
    // These limits are BIFF8's sheet size, 65536 rows and 256 columns, which is also why rows and
    // columns fit the quint16 fields of each record.
    CellGuard m_guard{{QStringLiteral(".xls"), 65536, 256}};
    std::vector<Sheet> m_sheets;
    SharedStrings m_strings;
    CellStyles m_styles;
};

} // namespace

std::unique_ptr<SheetWriter> createXlsWriter(const QString &path, FileBatch *batch)
{
    // The lambda captures the path by value, so the AtomicSave is created only when save() asks
    // for it.
    return std::make_unique<XlsWriter>([path] { return std::make_unique<AtomicSave>(path); }, batch);
}

std::unique_ptr<SheetWriter> createXlsWriter(const QString &path, const FreeFileName &freeName, FileBatch *batch)
{
    // The same as the plain path version, but freeName travels with the path into AtomicSave when
    // save() opens the file.
    return std::make_unique<XlsWriter>([path, freeName] { return std::make_unique<AtomicSave>(path, freeName); }, batch);
}

} // namespace rot
