/*
 * Shows the loads and the orders of one return register row in two grids over queries keyed by the
 * same id. FormShow, run on each show, reads ID_RETORNO_ROTEIRIZADOR from the current row of the
 * data set given to setRetorno, reopens both queries with it, focuses the first load and filters
 * the orders grid to that load. Each later focus change in the loads grid reapplies the filter, so
 * the orders are fetched once per show and narrowed in the grid.
 */
#include "returns/widgets/RoteirizadosDetalhes.h"

#include "platform/db/Query.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace rot {

namespace {
// These names equal grid name plus field, as column() builds them, for example "cxGridRomaneios" +
// "SEQUENCIAL_ROMANEIO"; the filter and visibility calls find columns by these names, so a renamed
// grid or field must change both places.
const QString kRomaneio = QStringLiteral("cxGridRomaneiosSEQUENCIAL_ROMANEIO");
const QString kPedidoRomaneio = QStringLiteral("cxGridPedidosSEQUENCIAL_ROMANEIO");
const QString kRavexRomaneio = QStringLiteral("cxGridRomaneiosID_INTEGRACAO_RAVEX");
const QString kRavexPedido = QStringLiteral("cxGridPedidosID_INTEGRACAO_RAVEX");

// A column of a details grid named after its field.
ui::GridColumn column(const QString &grid, const char *field, const QString &caption, bool visible = true,
                      const QString &format = {})
{
    ui::GridColumn c;
    c.name = grid + QLatin1String(field);
    c.field = QLatin1String(field);
    c.caption = caption;
    c.visible = visible;
    c.displayFormat = format;
    return c;
}
} // namespace

TF_RoteirizadosDetalhes::TF_RoteirizadosDetalhes(db::Database &db, QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_RoteirizadosDetalhes"));
    setWindowTitle(tr("Pedidos Detalhes"));
    resize(900, 520);
    // Grouping by every selected column gives one row per load even when many orders of the return
    // share it; the LEFT JOINs keep loads that have no vehicle, owner or model.
    m_romaneios = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT p.sequencial_romaneio, ro.data_saida, ro.hora_saida, e.numero_placa, m.descricao modelo,"
        "       pr.descricao proprietario, ro.id_integracao_ravex\n"
        "  FROM orvex_ven.retorno_roteirizador_pedido r\n"
        "  JOIN orvex_ven.pedido p ON r.sequencial_pedido = p.sequencial_pedido\n"
        "  JOIN orvex_ven.romaneio ro ON p.sequencial_romaneio = ro.sequencial_romaneio\n"
        "  LEFT JOIN orvex_fro.equipamento e ON ro.codigo_veiculo = e.codigo_equipamento\n"
        "  LEFT JOIN orvex_fro.proprietario pr ON e.codigo_proprietario = pr.codigo_proprietario\n"
        "  LEFT JOIN orvex_fro.modelo m ON e.codigo_modelo = m.codigo_modelo\n"
        " WHERE r.id_retorno_roteirizador = :id_retorno_roteirizador\n"
        " GROUP BY p.sequencial_romaneio, ro.data_saida, ro.hora_saida, e.numero_placa, m.descricao, pr.descricao,"
        "          ro.id_integracao_ravex\n"
        " ORDER BY p.sequencial_romaneio"));
    m_romaneios->setObjectName(QStringLiteral("qryRomaneios"));
    // Every order of the return is fetched and the grid narrows them to one load; the inner join
    // with cliente leaves out orders without a client row.
    m_pedidos = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT p.sequencial_pedido, p.data_emissao, c.razao_social, p.valor, p.ordem_carregamento,"
        "       p.sequencial_romaneio, p.id_integracao_ravex\n"
        "  FROM orvex_ven.retorno_roteirizador_pedido r\n"
        "  JOIN orvex_ven.pedido p ON r.sequencial_pedido = p.sequencial_pedido\n"
        "  JOIN orvex_fin.cliente c ON p.codigo_cliente = c.codigo_cliente\n"
        " WHERE r.id_retorno_roteirizador = :id_retorno_roteirizador\n"
        " ORDER BY p.sequencial_pedido"));
    m_pedidos->setObjectName(QStringLiteral("qryPedidos"));

    m_label = new QLabel(clientArea());
    m_label->setObjectName(QStringLiteral("lblRetorno"));
    m_label->setText(tr("Retorno: "));

    m_gridRomaneios = new ui::DataGrid;
    m_gridRomaneios->setObjectName(QStringLiteral("cxGridRomaneios"));
    const QString r = QStringLiteral("cxGridRomaneios");
    m_gridRomaneios->addColumn(column(r, "SEQUENCIAL_ROMANEIO", tr("Romaneio")));
    // "ID Ravex" starts hidden in both grids; setPlatformColumns shows or hides them together.
    m_gridRomaneios->addColumn(column(r, "ID_INTEGRACAO_RAVEX", tr("ID Ravex"), false));
    m_gridRomaneios->addColumn(column(r, "DATA_SAIDA", tr("Data Saída")));
    m_gridRomaneios->addColumn(column(r, "HORA_SAIDA", tr("Hora Saída")));
    m_gridRomaneios->addColumn(column(r, "NUMERO_PLACA", tr("Placa")));
    m_gridRomaneios->addColumn(column(r, "MODELO", tr("Modelo")));
    m_gridRomaneios->addColumn(column(r, "PROPRIETARIO", tr("Proprietário")));
    m_gridRomaneios->setDataSet(m_romaneios.get());

    m_gridPedidos = new ui::DataGrid;
    m_gridPedidos->setObjectName(QStringLiteral("cxGridPedidos"));
    const QString p = QStringLiteral("cxGridPedidos");
    m_gridPedidos->addColumn(column(p, "SEQUENCIAL_PEDIDO", tr("Pedido")));
    m_gridPedidos->addColumn(column(p, "ID_INTEGRACAO_RAVEX", tr("ID Ravex"), false));
    m_gridPedidos->addColumn(column(p, "DATA_EMISSAO", tr("Emissão")));
    m_gridPedidos->addColumn(column(p, "RAZAO_SOCIAL", tr("Cliente")));
    m_gridPedidos->addColumn(column(p, "VALOR", tr("Valor"), true, QStringLiteral("##,##0.00")));
    m_gridPedidos->addColumn(column(p, "ORDEM_CARREGAMENTO", tr("Ordem")));
    // Hidden, yet it is the column the load filter is applied to.
    m_gridPedidos->addColumn(column(p, "SEQUENCIAL_ROMANEIO", tr("Romaneio"), false));
    m_gridPedidos->setDataSet(m_pedidos.get());

    auto *split = new QSplitter(Qt::Vertical, clientArea());
    split->addWidget(m_gridRomaneios);
    split->addWidget(m_gridPedidos);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(m_label);
    layout->addWidget(split, 1);

    connect(m_gridRomaneios, &ui::DataGrid::focusedRowChanged, this,
            [this](int) { ui::guarded(m_gridRomaneios, [this] { mostraPedidosDoRomaneio(); }); });
}

// Members are destroyed before the base QWidget deletes the child grids, so both grids are
// detached here from the queries the unique_ptrs are about to free.
TF_RoteirizadosDetalhes::~TF_RoteirizadosDetalhes()
{
    m_gridRomaneios->setDataSet(nullptr);
    m_gridPedidos->setDataSet(nullptr);
}

void TF_RoteirizadosDetalhes::setPlatformColumns(bool visible)
{
    m_gridRomaneios->setColumnVisible(kRavexRomaneio, visible);
    m_gridPedidos->setColumnVisible(kRavexPedido, visible);
}

void TF_RoteirizadosDetalhes::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    ui::guarded(this, [this] { FormShow(); });
}

void TF_RoteirizadosDetalhes::FormShow()
{
    // Without a data set, or one closed or at eof, the id is null and both queries are reopened
    // with a null parameter.
    const bool hasRow = m_retorno && m_retorno->isOpen() && !m_retorno->eof();
    const db::Value id = hasRow ? m_retorno->field(QStringLiteral("ID_RETORNO_ROTEIRIZADOR")) : db::Value();
    m_label->setText(tr("Retorno: ") + id.toText());
    // Each query is closed before its parameter changes and then reopened with the new id.
    for (db::Query *query : {m_romaneios.get(), m_pedidos.get()}) {
        query->close();
        query->setParam(QStringLiteral("id_retorno_roteirizador"), id);
        query->open();
    }
    if (m_gridRomaneios->visibleRowCount() > 0)
        m_gridRomaneios->focusRow(0);
    // Called explicitly so the orders grid gets its filter even when there is no load row to
    // focus.
    mostraPedidosDoRomaneio();
}

void TF_RoteirizadosDetalhes::mostraPedidosDoRomaneio()
{
    // Finds the visible position whose data row is the focused one; e.g. visible rows mapping to
    // data rows 4, 2 and 7 with 2 focused give shown = 1. When the focused row is not visible,
    // shown stays -1.
    const int visible = m_gridRomaneios->visibleRowCount();
    int shown = -1;
    const int focused = m_gridRomaneios->focusedDataRow();
    for (int i = 0; i < visible; ++i)
        if (m_gridRomaneios->dataRow(i) == focused)
            shown = i;
    // The detail level shows the orders of the load in focus only.
    m_gridPedidos->setFilter(kPedidoRomaneio, shown >= 0 ? m_gridRomaneios->cellText(shown, m_gridRomaneios->columnIndex(kRomaneio))
                                                         : QStringLiteral("\x1f"));
}

} // namespace rot
