/*
 * Builds the import form: a grid over an InconsistencyList with Pedido, Placa and Mensagem columns
 * and an export button. importa runs one file through a RouteFileImporter built for that call,
 * then fills the list with the importer's inconsistencies so the grid shows them. The destructor
 * detaches the list from the grid before the form's children go away.
 */
#include "returns/widgets/ImportacaoRotas.h"

#include "host/widgets/GridExport.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Progress.h"
#include "platform/widgets/grid/DataGrid.h"
#include "returns/InconsistencyList.h"
#include "returns/RouteFileImporter.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot {

namespace {
// Ignores every call; it is used when no progress sink was set, so the importer always receives a
// reference.
class NoProgress : public ui::Progress {
public:
    void showProgress(int, const QString &) override {}
    void setPosition(int) override {}
    void setLabel(const QString &) override {}
    void hideProgress() override {}
};
} // namespace

TF_ImportacaoRotas::TF_ImportacaoRotas(db::Database &db, const QString &caption, QWidget *parent)
    : TF_Single_Form5(parent), m_db(db), m_lista(new returns::InconsistencyList(this))
{
    setWindowTitle(caption);
    resize(760, 420);
    m_grid = new ui::DataGrid(clientArea());
    m_grid->setObjectName(QStringLiteral("cxGridPendentes"));
    const QString prefix = QStringLiteral("cxGridPendentesDBTableView1");
    // Column names are the prefix plus the field, for example "cxGridPendentesDBTableView1PLACA";
    // a width of 0 is passed when none is given.
    const auto column = [&prefix](const char *field, const QString &caption, int width = 0) {
        ui::GridColumn c;
        c.name = prefix + QLatin1String(field);
        c.field = QLatin1String(field);
        c.caption = caption;
        c.width = width;
        return c;
    };
    m_grid->addColumn(column("SEQUENCIAL_PEDIDO", tr("Pedido")));
    m_grid->addColumn(column("PLACA", tr("Placa")));
    m_grid->addColumn(column("DESCRICAO_INCONSISTENCIA", tr("Mensagem"), 480));
    m_grid->setDataSet(m_lista);

    m_exportar = flatButton(clientArea(), QStringLiteral("btnExportarExcel"), tr("Exportar"), tr("Exportar"));
    connect(m_exportar, &QToolButton::clicked, this, [this] { ui::guarded(m_exportar, [this] { btnExportarExcelClick(); }); });

    auto *tools = new QHBoxLayout;
    tools->addStretch(1);
    tools->addWidget(m_exportar);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(m_grid, 1);
    layout->addLayout(tools);
}

TF_ImportacaoRotas::~TF_ImportacaoRotas()
{
    m_grid->setDataSet(nullptr);
}

void TF_ImportacaoRotas::btnExportarExcelClick()
{
    ExportaGrid(*m_grid);
}

returns::ImportResult TF_ImportacaoRotas::importa(returns::ReturnParser &parser, const QString &caminho, double codigoEmpresa)
{
    // The importer lives only for this call, so the reference it holds to this local does not
    // outlive it.
    NoProgress none;
    returns::RouteFileImporter importer(m_db, ui::DialogService::current(), m_progress ? *m_progress : none);
    // A null QVariant is passed as 0.
    importer.setIdTipoDespesaPedagio(m_idTipoDespesaPedagio.isNull() ? 0 : m_idTipoDespesaPedagio.toDouble());
    const returns::ImportResult resultado = importer.processaRetorno(parser, caminho, codigoEmpresa);
    // The list is refilled whatever the result, replacing the inconsistencies of an earlier run.
    m_lista->fill(importer.inconsistencias());
    return resultado;
}

} // namespace rot
