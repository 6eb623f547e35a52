/*
 * Screen that lists the rows of ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO in a grid and prints them
 * as a report. The query is built here but not opened, so abreInconsistencias must run before the
 * grid or the report sees any rows. The company name and the period are read once, at
 * construction. On each print they go to AccountingReport together with the query's rows.
 */
#include "host/widgets/AccountingInconsistencies.h"

#include "host/widgets/AccountingReport.h"
#include "host/DatabaseRoutines.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(db::Database &database,
                                                                                   QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    // The base screen's window flags have no maximize button, so it is added after the base sets
    // them.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    m_imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    connect(m_imprime, &QToolButton::clicked, this, [this] { ui::guarded(this, [this] { B_ImprimeClick(); }); });

    // The grid shows DESCRICAO, cut to 250 characters, while the report prints the full
    // DESCRICAO_ERRO.
    m_inconsistencias = std::make_unique<db::Query>(database, QStringLiteral(
        "SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"
        "  FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO I"
        " ORDER BY I.DATA, I.ESPECIE"));
    m_inconsistencias->setObjectName(QStringLiteral("Q_Inconsistencia"));

    m_grid = new ui::DataGrid(clientArea());
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    const struct {
        const char *name, *field;
        QString caption;
    } columns[] = {
        {"cxGrid1DBTableView1CODIGO_EMPRESA", "CODIGO_EMPRESA", tr("Empresa")},
        {"cxGrid1DBTableView1DATA", "DATA", tr("Data")},
        {"cxGrid1DBTableView1CHAVE", "CHAVE", tr("Chave")},
        {"cxGrid1DBTableView1ESPECIE", "ESPECIE", tr("Espécie")},
        {"cxGrid1DBTableView1DOCUMENTO", "DOCUMENTO", tr("Documento")},
        {"cxGrid1DBTableView1DESCRICAO", "DESCRICAO", tr("Descrição")},
    };
    for (const auto &c : columns) {
        ui::GridColumn column;
        column.name = QLatin1String(c.name);
        column.field = QLatin1String(c.field);
        column.caption = c.caption;
        m_grid->addColumn(column);
    }
    // Row count in the footer, under the company column.
    m_grid->setFooterSummary(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"),
                             {ui::FooterSummary::Kind::Count, tr("Total:,0")});
    m_grid->setDataSet(m_inconsistencias.get());
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid);

    m_empresa = NomeEmpresa(database, EmpresaAtual(database));
    const QString hoje = DataHoraServidor(database).date().toString(kShortDateFormat);
    // Both ends of the period are the server's date, in the short date format.
    m_periodo = hoje + tr(" a ", "entre as datas do período") + hoje;
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The grid is a child widget, destroyed by the base class after the unique_ptr has deleted the
    // query. Unbinding here keeps the grid from touching a deleted data set.
    m_grid->setDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::abreInconsistencias()
{
    m_inconsistencias->close();
    m_inconsistencias->open();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // No print dialog is shown; the report goes to the printer as QPrinter sets it up by default.
    QPrinter printer(QPrinter::HighResolution);
    imprimeRelatorio(printer);
}

void TF_ProcessarContabilizacaoInconsistencia::imprimeRelatorio(QPrinter &printer)
{
    AccountingReport report;
    report.empresa = m_empresa;
    report.periodo = m_periodo;
    report.print(*m_inconsistencias, printer);
}

} // namespace rot
