// The main screen's commands on the trip-monitoring layout: each runs through
// the monitoring screen, which shows its log.
#include "screen/widgets/IntegracaoPedidosRoteirizacao.h"

#include "export/InitialLoad.h"
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "platform/db/Query.h"
#include "screen/widgets/ProgressPanel.h"

#include <QComboBox>

namespace rot {

double TF_IntegracaoPedidosRoteirizacao::empresaEscolhidaCodigo() const
{
    return m_empresa->currentIndex() >= 0 ? m_empresa->currentData().toDouble() : 0;
}

void TF_IntegracaoPedidosRoteirizacao::enviaPedidoMonitoramento()
{
    db::Query &pendentes = query(QStringLiteral("Q_Pedidos"));
    if (!pendentes.isOpen() || pendentes.eof())
        return;
    const double pedido = pendentes.field(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    const QString tipoCliente = pendentes.field(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).toText();
    TF_IntegracaoMonitoramentoViagens::run(this, m_db, empresaEscolhidaCodigo(),
                                           [&](monitoring::MonitoringCommands &commands) {
                                               commands.btnEnviaPedidosClick(pedido, tipoCliente);
                                           });
}

void TF_IntegracaoPedidosRoteirizacao::enviaCargaVeiculosMonitoramento()
{
    db::Query &veiculos = query(QStringLiteral("qryVeiculos"));
    if (!InitialLoad(exportContext(), layoutExportacao(), windowTitle()).veiculosSelecionados(veiculos))
        return;
    m_progress->hideProgress();
    std::vector<double> marcados;
    for (int row = 0; row < veiculos.recordCount(); ++row)
        if (veiculos.value(row, QStringLiteral("SELECIONADO")).toInt() == 1)
            marcados.push_back(veiculos.value(row, QStringLiteral("CODIGO")).toDouble());
    TF_IntegracaoMonitoramentoViagens::run(this, m_db, empresaEscolhidaCodigo(),
                                           [&](monitoring::MonitoringCommands &commands) {
                                               for (double codigo : marcados)
                                                   commands.btnEnviaCargaClick(codigo);
                                           });
    // Reopened, the list has no ticks.
    veiculos.close();
    veiculos.open();
}

void TF_IntegracaoPedidosRoteirizacao::processaRetornoMonitoramento(double codigoEmpresa)
{
    TF_IntegracaoMonitoramentoViagens::run(this, m_db, codigoEmpresa, [](monitoring::MonitoringCommands &commands) {
        commands.btnProcessaRetornoClick();
    });
    B_LocalizarClick();
}

} // namespace rot
