// The main screen's commands on the trip-monitoring layout: each runs through
// the monitoring screen, which shows its log.
#include "screen/widgets/IntegracaoPedidosRoteirizacao.h"

#include "orders/InitialLoad.h"
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/widgets/grid/DataGrid.h"
#include "screen/widgets/ProgressPanel.h"

#include <QComboBox>

namespace rot {

double TF_IntegracaoPedidosRoteirizacao::empresaEscolhidaCodigo() const
{
    return m_empresa->currentIndex() >= 0 ? m_empresa->currentData().toDouble() : 0;
}

void TF_IntegracaoPedidosRoteirizacao::enviaCargaVeiculosMonitoramento()
{
    db::Query &veiculos = query(QStringLiteral("qryVeiculos"));
    if (!InitialLoad(exportContext(), routingSystem(), windowTitle()).veiculosSelecionados(veiculos))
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
