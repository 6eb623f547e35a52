#include "platform/sheet/SheetWriter.h"

#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/sheet/CellGuard.h"
#include "platform/sheet/SerialDate.h"

#include <QFile>
#include <QHash>
#include <QStringEncoder>
#include <cmath>
#include <xlsxwriter.h>

namespace rot {

namespace {

struct WorkbookFree {
    void operator()(lxw_workbook *book) const { lxw_workbook_free(book); }
};

// libxlsxwriter in constant-memory mode: each row goes to disk once a later
// row starts, so memory stays flat however long the export.
class XlsxWriter final : public SheetWriter {
public:
    // The workbook goes to a temporary file beside the target and takes its
    // place only when whole: a failed or abandoned export leaves no half file.
    explicit XlsxWriter(const QString &path)
        : m_path(path)
        , m_temporary(path)
    {
        // libxlsxwriter opens the file by its name.
        m_temporary.file().close();
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        m_book.reset(workbook_new_opt(QFile::encodeName(m_temporary.temporaryPath()).constData(), &options));
        if (!m_book)
            throw Error(QStringLiteral("Cannot start the spreadsheet %1.").arg(path));
    }

    void addSheet(const QString &name) override
    {
        m_guard.startSheet(name);
        m_sheet = workbook_add_worksheet(m_book.get(), utf8(name));
        if (!m_sheet)
            throw Error(QStringLiteral("Cannot add the sheet \"%1\" to %2.").arg(name, m_path));
    }

    void setColumnWidth(int column, double characters) override
    {
        m_guard.checkColumn(column);
        check(worksheet_set_column(m_sheet, column, column, characters, nullptr));
    }

    void writeText(int row, int column, const QString &text) override
    {
        m_guard.checkCell(row, column);
        m_guard.checkText(text);
        check(worksheet_write_string(m_sheet, row, column, utf8(text), nullptr));
    }

    void writeNumber(int row, int column, double value, const QString &numberFormat) override
    {
        m_guard.checkCell(row, column);
        if (std::isfinite(value))
            check(worksheet_write_number(m_sheet, row, column, value, format(numberFormat)));
    }

    void writeDate(int row, int column, const QDateTime &value) override
    {
        m_guard.checkCell(row, column);
        if (value.isValid())
            check(worksheet_write_number(m_sheet, row, column, toSerialDate(value), format(serialDateFormat(value))));
    }

    void save() override
    {
        m_guard.finish();
        m_sheet = nullptr;
        // workbook_close frees the workbook whatever its outcome.
        const lxw_error error = workbook_close(m_book.release());
        if (error != LXW_NO_ERROR)
            throw Error(QStringLiteral("Cannot write the spreadsheet %1: %2.")
                            .arg(m_path, QString::fromUtf8(lxw_strerror(error))));
        // Replaces an existing file in one step, as the grid export allows after asking.
        m_temporary.commit();
    }

private:
    // Converts into one reused buffer: no allocation per cell.
    const char *utf8(const QString &text)
    {
        m_utf8.resize(m_encoder.requiredSpace(text.size()) + 1);
        char *end = m_encoder.appendToBuffer(m_utf8.data(), text);
        *end = '\0';
        return m_utf8.constData();
    }

    lxw_format *format(const QString &numberFormat)
    {
        if (numberFormat.isEmpty())
            return nullptr;
        lxw_format *&cached = m_formats[numberFormat];
        if (!cached) {
            cached = workbook_add_format(m_book.get());
            format_set_num_format(cached, utf8(numberFormat));
        }
        return cached;
    }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw Error(QStringLiteral("Cannot write to the spreadsheet %1: %2.")
                            .arg(m_path, QString::fromUtf8(lxw_strerror(error))));
    }

    QString m_path;
    AtomicSave m_temporary;
    std::unique_ptr<lxw_workbook, WorkbookFree> m_book;
    lxw_worksheet *m_sheet = nullptr;
    CellGuard m_guard{{QStringLiteral(".xlsx"), LXW_ROW_MAX, LXW_COL_MAX}};
    QHash<QString, lxw_format *> m_formats;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    QByteArray m_utf8;
};

} // namespace

std::unique_ptr<SheetWriter> createXlsxWriter(const QString &path)
{
    return std::make_unique<XlsxWriter>(path);
}

} // namespace rot
