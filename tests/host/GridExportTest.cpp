/*
 * Tests the export of a grid of order rows to spreadsheet files. ExportaGrid asks for a file
 * through the scripted dialogs and refuses any extension other than .xlsx or .xls. It asks before
 * replacing an existing file, writes the shown rows under the column captions and reports
 * completion. EscolheArquivoExportacao is the choosing step alone, and exportGridToFile writes
 * without any dialogs. Each written file is read back into JSON cells and compared with cells
 * built by cell, so the tests check values, kinds and formats rather than bytes.
 */
#include "host/widgets/GridExport.h"

#include "fixtures/Application.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScriptedDialogs.h"
#include "sheet/ReadBack.h"
#include "platform/base/Error.h"
#include "ui/GridRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rot::test {
namespace {

using ui::MessageKind;

const QString kDone = QStringLiteral("Exportação do grid concluída.");
const QString kUnsupported = QStringLiteral("Extensão de arquivo não suportada!");
const QString kReplace = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");

// The cells of the first sheet as the independent readers of the sheet tests
// see them: [row, column, kind, value, format].
QJsonArray readCells(const QString &path)
{
    // Reads the cells of the first sheet only, each as [row, column, kind, value, format].
    return readBack(path)[QStringLiteral("sheets")][0][QStringLiteral("cells")].toArray();
}

QJsonArray cell(int row, int column, const char *kind, const QJsonValue &value, const char *format = nullptr)
{
    // With no format the fifth entry is null, which is how the header text cells compare equal.
    return {row, column, QString::fromLatin1(kind), value, format ? QJsonValue(QString::fromUtf8(format)) : QJsonValue()};
}

// Dates come back with whatever date format the writer gave them; the value is what counts.
QJsonArray withoutDateFormats(QJsonArray cells)
{
    // toArray gives a copy, so the changed cell is written back through the reference. cells is
    // taken by value, which leaves the caller's array as it was.
    for (QJsonValueRef entry : cells) {
        QJsonArray c = entry.toArray();
        if (c[2] == QLatin1String("date"))
            c[4] = QJsonValue();
        entry = c;
    }
    return cells;
}

class GridExportTest : public GridOverOrderRows {
protected:
    QString path(const QString &name) const { return folder.filePath(name); }

    // Removed together with the fixture, taking every written file with it.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};


class GridExportByName : public GridExportTest, public testing::WithParamInterface<const char *> {};

TEST_P(GridExportByName, WritesTheRowsShownUnderTheCaptionsInTheirKinds)
{
    // Filtering on Cidade 0 and sorting by order number downwards is expected to leave orders 6, 4
    // and 2 in that order. Ticking row 3 must not change the columns that are written.
    grid.setFilter(QStringLiteral("cxGridPendentesDBTVCIDADE"), QStringLiteral("Cidade 0"));
    grid.view().sortByColumn(grid.columnIndex(QStringLiteral("cxGridPendentesDBTVSEQUENCIAL_PEDIDO")), Qt::DescendingOrder);
    rows.setValue(3, rows.fieldIndex(QStringLiteral("SELECIONADO")), 1);
    const QString file = path(QString::fromUtf8(GetParam()));
    dialogs.answerFile(file);
    dialogs.expectMessage(MessageKind::Information, kDone);

    ExportaGrid(grid);

    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const ui::FileDialogRequest &request = dialogs.fileRequests().front();
    EXPECT_EQ(request.title, QStringLiteral("Exportar dados do grid"));
    // Descriptions and patterns alternate, separated by |, for .xlsx first and then .xls.
    EXPECT_EQ(request.filter, QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
    // A name typed without extension takes the chosen filter's.
    EXPECT_TRUE(request.defaultExtension.isEmpty());
    // The file does not exist yet, so no replace question is asked.
    EXPECT_TRUE(dialogs.confirmations().isEmpty());

    // The tick column is a tool of the screen and hidden columns are left out.
    QJsonArray expected{cell(0, 0, "text", "Pedido"), cell(0, 1, "text", "Cidade"), cell(0, 2, "text", "Peso"),
                        cell(0, 3, "text", "Entrega")};
    // Row 0 holds the captions, so the data starts at row 1.
    int line = 1;
    for (int n : {6, 4, 2}) {
        expected.append(cell(line, 0, "number", n, "General"));
        expected.append(cell(line, 1, "text", "Cidade 0"));
        // For order 6 this gives 7407 with the grid's two-decimal format, and a date of 2024-01-07
        // as an ISO timestamp at midnight.
        expected.append(cell(line, 2, "number", n * 1234.5, "##,##0.00"));
        expected.append(cell(line, 3, "date", QDate(2024, 1, 1).addDays(n).startOfDay().toString(Qt::ISODate)));
        ++line;
    }
    EXPECT_EQ(withoutDateFormats(readCells(file)), expected);
}

// The extension is compared in capitals, so any spelling of .xls and .xlsx will do.
INSTANTIATE_TEST_SUITE_P(Extensions, GridExportByName, testing::Values("grade.xlsx", "grade.xLsX", "grade.XLS", "grade.xls"));

// A cell keeps the exact value under the grid's display format: 168 is what it shows.
TEST_F(GridExportTest, NumbersShowAsTheGridShowsThemAndKeepTheirValue)
{
    // A numeric with many decimals, which the column's ##,##0 format shows as 168.
    db::Query volumes(s_database->database(), QStringLiteral("select 168.4401352212043::numeric as total_qtde"));
    volumes.open();
    ui::DataGrid volumeGrid;
    volumeGrid.addColumn({"cxGridPendentesDBTVTOTAL_QTDE", "TOTAL_QTDE", "Volumes", true, false, "##,##0", 60});
    volumeGrid.setDataSet(&volumes);
    for (const char *name : {"volumes.xlsx", "volumes.xls"}) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromUtf8(name));
        // Written without dialogs; both formats must keep the full value and carry the grid's
        // format.
        exportGridToFile(volumeGrid, file);
        EXPECT_EQ(readCells(file), (QJsonArray{cell(0, 0, "text", "Volumes"),
                                               cell(1, 0, "number", 168.4401352212043, "##,##0")}));
    }
}

TEST_F(GridExportTest, OtherExtensionsAreRefusedBeforeAnythingIsWritten)
{
    // These are refused: another extension, no extension, .Null, a name ending in .bak after
    // .xlsx, and .xlsx found only in the folder part of the path.
    for (const char *name : {"grade.csv", "grade", "grade.Null", "grade.xlsx.bak", "pasta.xlsx/grade"}) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromUtf8(name));
        dialogs.answerFile(file);
        try {
            ExportaGrid(grid);
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), kUnsupported);
        }
        // The name is refused before anything is written, so no file appears and no completion
        // message is shown.
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(GridExportTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    const QString file = path(QStringLiteral("grade.xlsx"));
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    dialogs.answerFile(file);
    // Answering no leaves the old content untouched.
    dialogs.answerConfirm(false);
    ExportaGrid(grid);
    EXPECT_EQ(dialogs.confirmations(), QStringList{kReplace});
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    kept.close();

    dialogs.answerFile(file);
    dialogs.answerConfirm(true);
    dialogs.expectMessage(MessageKind::Information, kDone);
    ExportaGrid(grid);
    // 4 caption cells plus 6 rows of 4 cells each gives 28 cells.
    EXPECT_EQ(readCells(file).size(), 4 + 6 * 4);
}

TEST_F(GridExportTest, ChoosingTheFile)
{
    const QString existing = path(QStringLiteral("existe.xls"));
    // The QFile closes when it is destroyed, leaving an empty file named existe.xls.
    QFile(existing).open(QIODevice::WriteOnly);

    // An empty answer stands for a cancelled dialog and gives an empty name; declining to replace
    // a file does the same.
    dialogs.answerFile(QString());
    EXPECT_EQ(EscolheArquivoExportacao(), QString());
    dialogs.answerFile(existing);
    dialogs.answerConfirm(false);
    EXPECT_EQ(EscolheArquivoExportacao(), QString());
    dialogs.answerFile(existing);
    dialogs.answerConfirm(true);
    EXPECT_EQ(EscolheArquivoExportacao(), existing);
    const QString fresh = path(QStringLiteral("nova.xlsx"));
    dialogs.answerFile(fresh);
    EXPECT_EQ(EscolheArquivoExportacao(), fresh);
    // Only the two choices of the existing file asked about replacing it; the new file did not.
    EXPECT_EQ(dialogs.confirmations().size(), 2);

    // Cancelling the dialog ends the export quietly.
    dialogs.answerFile(QString());
    ExportaGrid(grid);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(GridExportTest, AnEmptyGridGivesAValidFileWithTheHeaderOnly)
{
    // With open(0), the expected file holds only the caption row, in both formats.
    open(0);
    for (const char *name : {"vazia.xlsx", "vazia.xls"}) {
        const QString file = path(QString::fromUtf8(name));
        dialogs.answerFile(file);
        dialogs.expectMessage(MessageKind::Information, kDone);
        ExportaGrid(grid);
        EXPECT_EQ(readCells(file), (QJsonArray{cell(0, 0, "text", "Pedido"), cell(0, 1, "text", "Cidade"),
                                               cell(0, 2, "text", "Peso"), cell(0, 3, "text", "Entrega")}))
            << name;
    }
}

} // namespace
} // namespace rot::test
