/*
 * Runs SefazClientCheck over the pending orders inside a modal form that acts as the check's
 * progress sink, and shows each result line in a grid as it arrives. gerenciaConsultaClienteSefaz
 * shows the form, lets it paint, runs consultarDadosSefaz, and only then waits for the user. The
 * Progress overrides move the bar and label and pump events, so the form keeps repainting during
 * the check.
 */
#include "registration/widgets/ConsultaClienteSefazMultiSelecao.h"

#include "platform/net/HttpClient.h"
#include "platform/widgets/grid/DataGrid.h"
#include "registration/CnpjConsultation.h"
#include "registration/ConsultaResultList.h"
#include "registration/SefazClientCheck.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QVBoxLayout>

namespace rot::registration {

namespace {
// Selected rows keep the view's highlight; the others take their line's colour.
std::optional<QColor> corDaLinha(const db::DataSet &linhas, int row)
{
    // Any other value, such as "clBlack" or an empty text, falls through to black.
    const QString cor = linhas.value(row, QStringLiteral("COR")).toText();
    if (cor == QLatin1String("Green"))
        return QColor(0x00, 0x80, 0x00);
    if (cor == QLatin1String("Red"))
        return QColor(0xFF, 0x00, 0x00);
    return QColor(Qt::black);
}
} // namespace

TF_ConsultaClienteSefazMultiSelecao::TF_ConsultaClienteSefazMultiSelecao(db::Database &db, db::DataSet &pedidos,
                                                                       QWidget *parent)
    : TF_Single_Form5(parent),
      m_db(db),
      m_pedidos(pedidos),
      m_http(std::make_unique<net::HttpClient>()),
      m_sefaz(std::make_unique<CnpjConsultation>(db, *m_http)),
      m_resultados(new ConsultaResultList(this))
{
    setObjectName(QStringLiteral("F_ConsultaClienteSefazMultiSelecao"));
    setWindowTitle(tr("Consulta Cliente Sefaz"));
    resize(720, 460);
    auto *layout = new QVBoxLayout(clientArea());
    m_label = new QLabel(clientArea());
    m_label->setObjectName(QStringLiteral("lblConsultandoPedido"));
    m_bar = new QProgressBar(clientArea());
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_grid = new ui::DataGrid(clientArea());
    m_grid->setObjectName(QStringLiteral("cxGridConsulta"));
    m_grid->setDataSet(m_resultados);
    m_grid->addColumn({QStringLiteral("cxGridConsultaPEDIDO"), QStringLiteral("PEDIDO"), tr("Pedido"), true, false, {}, 80});
    m_grid->addColumn({QStringLiteral("cxGridConsultaCLIENTE"), QStringLiteral("CLIENTE"), tr("Cliente"), true, false, {}, 260});
    m_grid->addColumn(
        {QStringLiteral("cxGridConsultaSITUACAO"), QStringLiteral("SITUACAO"), tr("Situação Sefaz"), true, false, {}, 220});
    m_grid->addColumn(
        {QStringLiteral("cxGridConsultaBLOQUEADO"), QStringLiteral("BLOQUEADO"), tr("Bloqueado"), true, false, {}, 80});
    // COR stays a hidden column of zero width. The colour reaches the rows through corDaLinha,
    // which reads the value from the data set.
    m_grid->addColumn({QStringLiteral("cxGridConsultaCOR"), QStringLiteral("COR"), QString(), false, false, {}, 0});
    m_grid->setRowColour(corDaLinha);
    m_grid->view().setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addWidget(m_grid, 1);
}

TF_ConsultaClienteSefazMultiSelecao::~TF_ConsultaClienteSefazMultiSelecao() = default;

void TF_ConsultaClienteSefazMultiSelecao::gerenciaConsultaClienteSefaz()
{
    if (!SefazClientCheck::temPedidosParaConsultar(m_pedidos))
        return;
    // The check runs while the form is up and modal; a close asked for meanwhile only
    // hides it, the check still ends (the export that follows depends on it), and the
    // form then waits for the user unless it was closed.
    setWindowModality(Qt::ApplicationModal);
    show();
    // Lets the form paint before the check takes over the event loop.
    QApplication::processEvents();
    consultarDadosSefaz();
    // This is false when the form was closed during the check, so no modal wait follows.
    if (isVisible())
        exec();
}

void TF_ConsultaClienteSefazMultiSelecao::consultarDadosSefaz()
{
    // Each run starts from an empty list and bar, so repeated runs never add to earlier lines.
    m_resultados->clear();
    m_bar->setValue(0);
    m_label->clear();
    // The form passes itself as ui::Progress, so the check's progress calls land in the private
    // overrides below. processEvents after each line paints that line in the grid at once.
    SefazClientCheck(m_db, *m_sefaz, *this).consultarDadosSefaz(m_pedidos, [this](const LinhaConsulta &linha) {
        m_resultados->append(linha);
        QApplication::processEvents();
    });
}

void TF_ConsultaClienteSefazMultiSelecao::showProgress(int maximum, const QString &label)
{
    // maximum is the row count of the pending list, since the check counts every row.
    m_bar->setMaximum(maximum);
    m_bar->setValue(0);
    m_label->setText(label);
}

void TF_ConsultaClienteSefazMultiSelecao::setPosition(int position)
{
    m_bar->setValue(position);
    // Pumping events at each step keeps the form repainting and lets a close request be handled
    // during the check.
    QApplication::processEvents();
}

void TF_ConsultaClienteSefazMultiSelecao::setLabel(const QString &label)
{
    m_label->setText(label);
}

} // namespace rot::registration
