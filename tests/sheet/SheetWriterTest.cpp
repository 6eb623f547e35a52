/*
 * Tests both SheetWriter formats, xlsx and xls, by writing workbooks and reading them back through
 * readBack's independent readers. Each cell is kept as the same JSON array the reader dumps.
 * writeCell drives the writer from that array, and expectSheet compares the dump with the written
 * list minus the cells that must stay empty. The parameterised tests run once per entry of
 * kFormats, each in its own temporary folder. Further cases cover misuse errors, a missing folder,
 * replacing an existing file only on save, and one large xls sheet.
 */
#include "platform/base/Error.h"
#include "platform/sheet/SheetWriter.h"
#include "sheet/ReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>

using namespace rot;

namespace {

// Holds a per-format factory and grid size. The row and column counts are also the first index
// past the last valid cell, which the misuse cases write to.
struct SheetFormat {
    const char *name;
    const char *suffix;
    std::unique_ptr<SheetWriter> (*create)(const QString &path);
    int rows;
    int columns;
};

// xlsx allows 1048576 rows by 16384 columns; xls allows 65536 by 256.
const SheetFormat kFormats[] = {
    {"xlsx", ".xlsx", &createXlsxWriter, 1048576, 16384},
    {"xls", ".xls", [](const QString &path) { return createXlsWriter(path); }, 65536, 256},
};

// One cell as written and as the readers dump it: [row, column, kind, value, format].
// A null value (or empty text) is written as NaN, an invalid date or "" and must read back as no cell.
QJsonArray cell(int row, int column, const char *kind, const QJsonValue &value, const char *format = nullptr)
{
    // An absent format becomes JSON null, which is how the expected text cells state that the
    // reader dumps no format for them.
    return {row, column, QString::fromLatin1(kind), value, format ? QJsonValue(QString::fromUtf8(format)) : QJsonValue()};
}

bool staysEmpty(const QJsonArray &cell)
{
    // Index 3 holds the value; null or an empty string marks a cell the reader must not report.
    return cell[3].isNull() || cell[3] == QString();
}

void writeCell(SheetWriter &writer, const QJsonArray &cell)
{
    const int row = cell[0].toInt();
    const int column = cell[1].toInt();
    const QString kind = cell[2].toString();
    // The kind picks the writer call. Any kind other than text or number is written as a date.
    if (kind == QLatin1String("text")) {
        writer.writeText(row, column, cell[3].toString());
    } else if (kind == QLatin1String("number")) {
        const QString format = cell[4].toString();
        // A null value becomes NaN, which must read back as no cell. General is passed as an empty
        // format, so the writer's default must read back as General.
        writer.writeNumber(row, column, cell[3].isNull() ? std::numeric_limits<double>::quiet_NaN() : cell[3].toDouble(),
                           format == QLatin1String("General") ? QString() : format);
    } else {
        // writeDate gets no format, so the expected format is the one the writer picks. These
        // cases pair midnight with dd/mm/yyyy and a time of day with dd/mm/yyyy hh:mm:ss. A null
        // value yields an empty string here, and so an invalid QDateTime.
        writer.writeDate(row, column, QDateTime::fromString(cell[3].toString(), Qt::ISODate));
    }
}

// One sheet as written: its name, column widths in characters keyed by column index, and its cells
// in writing order.
struct SheetCase {
    QString name;
    std::map<int, double> widths;
    QJsonArray cells;
};

struct BookCase {
    const char *what;
    QList<SheetCase> sheets;
};

// Long strings cross the 8224-byte record limit of the .xls string table, one in 8-bit, one in UTF-16.
const QList<BookCase> &bookCases()
{
    // 27 characters times 340 gives 9180 one-byte characters. The next string is 13 times 400, or
    // 5200 characters; its dash and euro sign lie outside Latin-1, making 10400 bytes in UTF-16.
    static const QString longLatin = QStringLiteral("Endereço de entrega nº 12, ").repeated(340);
    static const QString longWide = QStringLiteral("Frete — 10 € ").repeated(400);
    // Rows are written in ascending order, with columns ascending within each row. The second
    // sheet skips rows and columns to leave gaps.
    static const QList<BookCase> cases = {
        {"mixed cells on two sheets",
         {{QStringLiteral("Região Sul"),
           {{0, 30}, {2, 12.5}},
           {cell(0, 0, "text", "Cliente"), cell(0, 1, "text", "Valor"), cell(0, 2, "text", "Entrega"),
            cell(1, 0, "text", "São Paulo"), cell(1, 1, "number", 1234.5, "#,##0.00"),
            cell(1, 2, "date", "2024-02-29T00:00:00", "dd/mm/yyyy"),
            cell(2, 0, "text", QStringLiteral("Açaí & <pão> \"quente\"\n2ª linha")), cell(2, 1, "number", -0.125, "General"),
            cell(2, 2, "date", "2023-12-31T23:59:59", "dd/mm/yyyy hh:mm:ss"),
            cell(3, 0, "text", longLatin), cell(3, 1, "number", 1e15, "General"), cell(3, 2, "number", QJsonValue(), "General"),
            cell(4, 0, "text", longWide), cell(4, 1, "number", 0.5, "#,##0.00"), cell(4, 2, "date", QJsonValue()),
            cell(5, 0, "text", "")}},
          {QStringLiteral("Totais"),
           {{4, 8}},
           {cell(2, 1, "text", QStringLiteral("— fim —")), cell(2, 3, "number", 42, "General"),
            cell(7, 4, "date", "1999-01-02T08:30:00", "dd/mm/yyyy hh:mm:ss")}}}},
        {"one empty sheet", {{QStringLiteral("Vazia"), {}, {}}}},
    };
    return cases;
}

void expectSheet(const QJsonObject &actual, const SheetCase &expected)
{
    SCOPED_TRACE(expected.name.toStdString());
    EXPECT_EQ(actual[QLatin1String("name")].toString(), expected.name);

    // The dump must list the same non-empty cells in the same order, with equal kinds, values and
    // formats. Cells that stay empty are dropped from the expectation first.
    QJsonArray cells;
    for (const QJsonValue &cell : expected.cells)
        if (!staysEmpty(cell.toArray()))
            cells.append(cell);
    EXPECT_EQ(actual[QLatin1String("cells")].toArray(), cells);

    // Each format adds its own padding to the width; it stays under one character.
    const QJsonObject widths = actual[QLatin1String("widths")].toObject();
    // Only the columns given a width may appear among the dumped widths.
    EXPECT_EQ(widths.size(), qsizetype(expected.widths.size()));
    for (auto [column, width] : expected.widths) {
        const double read = widths[QString::number(column)].toDouble();
        // A width of 12.5 must read back as at least 12.5 and under 13.5.
        EXPECT_GE(read, width) << "column " << column;
        EXPECT_LT(read, width + 1) << "column " << column;
    }
}

// Each test instance gets its own temporary folder, which is removed together with the fixture.
class SheetWriterTest : public testing::TestWithParam<SheetFormat> {
protected:
    // Returns the name plus the suffix of the current format, inside the fixture's folder.
    QString path(const QString &name) const { return m_dir.filePath(name + QLatin1String(GetParam().suffix)); }
    std::unique_ptr<SheetWriter> create(const QString &name) const { return GetParam().create(path(name)); }

    QTemporaryDir m_dir;
};

TEST_P(SheetWriterTest, WorkbooksReadBackCellForCell)
{
    for (const BookCase &book : bookCases()) {
        SCOPED_TRACE(book.what);
        // Every book uses the name book, so each one overwrites the file of the book before it.
        const auto writer = create(QStringLiteral("book"));
        for (const SheetCase &sheet : book.sheets) {
            // Widths are set right after addSheet, and the test expects them on the sheet just
            // added.
            writer->addSheet(sheet.name);
            for (auto [column, width] : sheet.widths)
                writer->setColumnWidth(column, width);
            for (const QJsonValue &cell : sheet.cells)
                writeCell(*writer, cell.toArray());
        }
        writer->save();

        const QJsonArray sheets = readBack(path(QStringLiteral("book")))[QLatin1String("sheets")].toArray();
        // ASSERT stops before indexing when the reader finds a different number of sheets.
        ASSERT_EQ(sheets.size(), book.sheets.size());
        for (qsizetype i = 0; i < sheets.size(); ++i)
            expectSheet(sheets[i].toObject(), book.sheets[i]);
    }
}

// A misuse to act out, and a piece of text the thrown Error's message must contain.
struct Misuse {
    const char *what;
    std::function<void(SheetWriter &, const SheetFormat &)> act;
    const char *message;
};

TEST_P(SheetWriterTest, MisuseFailsWithAClearMessage)
{
    // Adds the sheet that most cases need before their misuse step.
    const auto sheet = [](SheetWriter &writer) { writer.addSheet(QStringLiteral("Dados")); };
    const Misuse cases[] = {
        {"cell before any sheet", [](SheetWriter &w, auto &) { w.writeText(0, 0, "x"); }, "sheet must be added"},
        {"row after a later row",
         [&](SheetWriter &w, auto &) {
             sheet(w);
             w.writeNumber(5, 1, 1);
             w.writeNumber(5, 0, 1);
             w.writeNumber(4, 0, 1);
         },
         "row order"},
        {"row past the format",
         [&](SheetWriter &w, const SheetFormat &f) {
             sheet(w);
             // A row index equal to the format's row count, 65536 for xls, is one past the last
             // row.
             w.writeText(f.rows, 0, "x");
         },
         "rows a"},
        {"column past the format",
         [&](SheetWriter &w, const SheetFormat &f) {
             sheet(w);
             // A column one past the last, 256 for xls, is reached through setColumnWidth rather
             // than a cell.
             w.setColumnWidth(f.columns, 10);
         },
         "columns a"},
        {"text past the cell limit",
         [&](SheetWriter &w, auto &) {
             sheet(w);
             // 32768 characters is one over the limit named in the message.
             w.writeText(0, 0, QString(32768, QLatin1Char('x')));
         },
         "at most 32767"},
        {"same sheet name in other case",
         [&](SheetWriter &w, auto &) {
             sheet(w);
             // Names that differ only in letter case count as the same sheet.
             w.addSheet(QStringLiteral("DADOS"));
         },
         "already has a sheet"},
        {"sheet name with a slash", [](SheetWriter &w, auto &) { w.addSheet(QStringLiteral("Jan/Fev")); }, "Invalid sheet name"},
        {"saving no sheet", [](SheetWriter &w, auto &) { w.save(); }, "at least one sheet"},
        {"cell after saving",
         [&](SheetWriter &w, auto &) {
             sheet(w);
             w.save();
             w.writeText(0, 0, "x");
         },
         "already saved"},
    };
    for (const Misuse &misuse : cases) {
        SCOPED_TRACE(misuse.what);
        // Each case writes to its own file, named after the case, so no case meets another's
        // output.
        const auto writer = create(QString::fromLatin1(misuse.what));
        try {
            // Only an Error is caught. Any other exception escapes the catch and fails the test,
            // and reaching ADD_FAILURE means the whole act ran without throwing.
            misuse.act(*writer, GetParam());
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(misuse.message))) << error.message().toStdString();
        }
    }
}

TEST_P(SheetWriterTest, FolderThatDoesNotExistFailsNamingThePath)
{
    // The folder missing is never created inside the fixture's folder.
    const QString missing = m_dir.filePath(QStringLiteral("missing/book") + GetParam().suffix);
    try {
        // The error may come from any step up to save; all of those steps sit inside the try.
        const auto writer = GetParam().create(missing);
        writer->addSheet(QStringLiteral("Dados"));
        writer->writeText(0, 0, QStringLiteral("x"));
        writer->save();
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        // The message must name the path with native separators.
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(missing))) << error.message().toStdString();
    }
    // A failed write must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("missing"))));
}

// A workbook replaces the file of its name only when saved whole; one dropped
// unsaved leaves the old file as it was and nothing beside it.
TEST_P(SheetWriterTest, ExistingFileIsReplacedOnlyBySave)
{
    const QString path = m_dir.filePath(QStringLiteral("book") + GetParam().suffix);
    {
        // Creates an earlier file of 8 bytes under the workbook's name.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("anterior");
    }
    {
        // This writer is dropped at the end of the scope without save.
        const auto writer = GetParam().create(path);
        writer->addSheet(QStringLiteral("Dados"));
        writer->writeText(0, 0, QStringLiteral("novo"));
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("anterior"));
    kept.close();
    // Hidden entries are included, so any file left beside the target would show up here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});

    const auto writer = GetParam().create(path);
    writer->addSheet(QStringLiteral("Dados"));
    writer->writeText(0, 0, QStringLiteral("novo"));
    writer->save();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    // A size other than the old 8 bytes shows that the saved workbook took the file's place.
    EXPECT_NE(QFileInfo(path).size(), 8);
}

// Enough rows that the .xls string table runs over many CONTINUE records and
// the file past the 109 FAT sectors the compound-file header can list.
constexpr int kLargeRows = 24000;
// 24000 rows of 20 cells give 480000 cells.
constexpr int kLargeColumns = 20;

// Every value follows from row and column alone, so the check rebuilds each expected cell instead
// of storing it.
QJsonArray largeCell(int row, int column)
{
    static const QString cities[] = {QStringLiteral("São Paulo"), QStringLiteral("Curitiba"), QStringLiteral("Belém"),
                                     QStringLiteral("Goiânia")};
    switch (column) {
    case 0:
        return cell(row, column, "text", QStringLiteral("Pedido %1 — Açaí").arg(row));
    case 1:
        return cell(row, column, "text", QStringLiteral("Cliente %1, São Paulo").arg(row));
    case 2:
        // The cities cycle every four rows.
        return cell(row, column, "text", cities[row % 4]);
    case 3:
        // Dates run from 2024-01-01 plus row modulo 1000 days, all at midnight, so they read back
        // as dd/mm/yyyy.
        return cell(row, column, "date", QDate(2024, 1, 1).addDays(row % 1000).startOfDay().toString(Qt::ISODate),
                    "dd/mm/yyyy");
    default:
        // For example, row 3, column 7 gives 307.25.
        return cell(row, column, "number", row * 100.0 + column + 0.25, "General");
    }
}

// The .xlsx side streams through libxlsxwriter, whose size limits are its own.
TEST(XlsWriterTest, LargeSheetReadsBackCellForCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.xls"));
    const auto writer = createXlsWriter(path);
    writer->addSheet(QStringLiteral("Pedidos"));
    for (int row = 0; row < kLargeRows; ++row)
        for (int column = 0; column < kLargeColumns; ++column)
            writeCell(*writer, largeCell(row, column));
    writer->save();
    // The header's 109 FAT sectors of 128 entries each map 109 × 128 sectors of 512 bytes, 7143424
    // bytes in all. A larger file needs DIFAT sectors.
    ASSERT_GT(QFileInfo(path).size(), 109 * 128 * 512) << "too small to need DIFAT sectors";

    const QJsonArray sheets = readBack(path)[QLatin1String("sheets")].toArray();
    ASSERT_EQ(sheets.size(), 1);
    const QJsonArray cells = sheets[0].toObject()[QLatin1String("cells")].toArray();
    // There is one dumped cell per written cell, since none of these values is empty.
    ASSERT_EQ(cells.size(), kLargeRows * kLargeColumns);
    for (qsizetype i = 0; i < cells.size(); ++i)
        ASSERT_EQ(cells[i].toArray(), largeCell(int(i / kLargeColumns), int(i % kLargeColumns))) << "cell " << i;
}

// Names each instance after its format, for example
// Formats/SheetWriterTest.WorkbooksReadBackCellForCell/xls.
INSTANTIATE_TEST_SUITE_P(Formats, SheetWriterTest, testing::ValuesIn(kFormats),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
