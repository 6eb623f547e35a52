/*
 * Seeds company 3 with 60 pending inconsistencies, each with a long description, and records them
 * with the server date pinned. It then opens the report screen, checks its header values, prints
 * to a PDF and reads the PDF back as text. Finding the last row's document and the end of its
 * description, plus page 2, shows that all rows printed and descriptions were not cut.
 */
#include "fixtures/Application.h"
#include "fixtures/TestDatabase.h"
#include "host/widgets/AccountingInconsistencies.h"
#include "platform/db/Query.h"
#include "sheet/ReadBack.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rot;

namespace {
// pdftotext writes to stdout when given "-", and -layout keeps each printed line together so that
// labels and values can be searched.
QString pdfText(const QString &path)
{
    return QString::fromUtf8(runReadBackTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}
} // namespace

TEST(AccountingReport, PrintsHeadingsFieldsRowsAndTheWholeDescription)
{
    test::application();
    test::TestDatabase db;
    db.exec(QStringLiteral(
        "insert into orvex_fis.empresa (codigo_empresa, razao_social) values (3, 'Frigorífico boa vista');"
        "CALL orvex.pkg_orvex_set_empresa(3); CALL orvex.fixa_sysdate('2024-03-15 10:00');"
        "insert into orvex_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, especie, documento, descricao_erro)"
        " select 3, '2024-03-14', 'CH' || g, 'NFS', 'DOC' || g, repeat('texto longo ', 40) || 'FIM' || g"
        "   from generate_series(1, 60) g;"
        "CALL orvex_fis.pkg_inconsistencia_contabil_grava_inconsistencia()"));
    TF_ProcessarContabilizacaoInconsistencia screen(db.database());
    // Only ASCII letters are upper-cased; the accented letter stays as stored.
    EXPECT_EQ(screen.sEmpresaContabil(), QStringLiteral("FRIGORíFICO BOA VISTA"));
    // Both ends of the period come from the pinned server date.
    EXPECT_EQ(screen.sPeriodoContabil(), QStringLiteral("15/03/2024 a 15/03/2024"));
    screen.abreInconsistencias();
    // All 60 recorded rows are loaded before printing.
    ASSERT_EQ(screen.Q_Inconsistencia().recordCount(), 60);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("relatorio.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    screen.imprimeRelatorio(printer);

    const QString text = pdfText(path);
    // "Pag.: 2" proves the 60 rows spill onto a second page, and "FIM60" proves the last row's
    // long description is printed to its end.
    for (const char *expected : {"Relação Inconsistências Contabilização", "Empresa:", "Período:", "FRIGORíFICO BOA VISTA",
                                 "15/03/2024 a 15/03/2024", "Espécie", "Documento", "Descrição", "Chave", "Emissão:",
                                 "Pag.: 1", "Pag.: 2", "DOC60", "FIM60", "14/03/2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}
