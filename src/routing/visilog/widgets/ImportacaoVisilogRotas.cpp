/*
 * Form that runs a route import and lists its inconsistencies. The grid shows a query over
 * RETORNO_ROTEIRIZADOR_INCONSIS limited to the ids stored under key 1 of CLAUSULA_IN, ordered by
 * order. processaRetorno runs a fresh importer and reopens that query only when the result is
 * inconsistent, and the export button exports whatever the grid shows.
 */
#include "routing/visilog/widgets/ImportacaoVisilogRotas.h"

#include "host/widgets/GridExport.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"
#include "routing/visilog/VisilogImporter.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot {

TF_ImportacaoVisilogRotas::TF_ImportacaoVisilogRotas(db::Database &db, double codigoEmpresa, ui::Progress &progress,
                                                     QWidget *parent)
    : TF_Single_Form5(parent), m_db(db), m_codigoEmpresa(codigoEmpresa), m_progress(progress)
{
    setObjectName(QStringLiteral("F_ImportacaoVisilogRotas"));
    setWindowTitle(tr("Importação de Rotas Visilog"));
    resize(800, 450);

    m_exportar = addToolButton(QStringLiteral("btnExportarExcel"), tr("&Exportar"), tr("Exportar"));
    connect(m_exportar, &QToolButton::clicked, this, [this] { ui::guarded(this, [this] { btnExportarExcelClick(); }); });

    // Owned by the form and not opened here, so the list stays empty until an inconsistent import.
    m_inconsistencias = std::make_unique<db::Query>(m_db, QStringLiteral(
        "SELECT I.ID_INCONSISTENCIA, I.SEQUENCIAL_PEDIDO, I.PLACA, I.DESCRICAO_INCONSISTENCIA"
        "  FROM ORVEX_VEN.RETORNO_ROTEIRIZADOR_INCONSIS I"
        " WHERE I.ID_INCONSISTENCIA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1)"
        " ORDER BY I.SEQUENCIAL_PEDIDO"));
    m_inconsistencias->setObjectName(QStringLiteral("qryInconsistencias"));

    m_grid = new ui::DataGrid(clientArea());
    m_grid->setObjectName(QStringLiteral("cxGridPendentes"));
    m_grid->addColumn({QStringLiteral("cxGridPendentesID_INCONSISTENCIA"), QStringLiteral("ID_INCONSISTENCIA"),
                       QStringLiteral("ID"), false});
    m_grid->addColumn({QStringLiteral("cxGridPendentesSEQUENCIAL_PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                       tr("Pedido"), true, false, {}, 80});
    m_grid->addColumn({QStringLiteral("cxGridPendentesPLACA"), QStringLiteral("PLACA"), tr("Placa"), true, false, {}, 90});
    m_grid->addColumn({QStringLiteral("cxGridPendentesDESCRICAO_INCONSISTENCIA"),
                       QStringLiteral("DESCRICAO_INCONSISTENCIA"), tr("Mensagem"), true, false, {}, 560});
    m_grid->setDataSet(m_inconsistencias.get());
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

TF_ImportacaoVisilogRotas::~TF_ImportacaoVisilogRotas()
{
    // The query member is destroyed before the base class deletes child widgets, so the grid is
    // detached first to avoid holding a destroyed data set.
    m_grid->setDataSet(nullptr);
}

returns::ImportResult TF_ImportacaoVisilogRotas::processaRetorno(const QString &arquivoJSon)
{
    // A new importer for each answer, so no count or check state carries over between imports.
    returns::VisilogImporter importer(m_db, m_codigoEmpresa, ui::DialogService::current(), m_progress);
    const returns::ImportResult result = importer.processaRetorno(arquivoJSon);
    // The list reads the committed rows of key 1; an answer that is not JSON leaves it empty.
    if (result.outcome == returns::ImportResult::Outcome::Inconsistent) {
        m_inconsistencias->close();
        // Reopening re-runs the query, picking up the ids written by this import.
        m_inconsistencias->open();
    }
    return result;
}

void TF_ImportacaoVisilogRotas::btnExportarExcelClick()
{
    // Exports the grid as it stands, including an empty list.
    ExportaGrid(*m_grid);
}

} // namespace rot
