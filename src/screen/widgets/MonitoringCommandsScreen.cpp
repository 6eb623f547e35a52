// The main screen's commands on the trip-monitoring layout: each runs through
// the monitoring screen, which shows its log.
#include "screen/widgets/IntegracaoPedidosRoteirizacao.h"

#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"

#include <QComboBox>

namespace rot {

double TF_IntegracaoPedidosRoteirizacao::empresaEscolhidaCodigo() const
{
    return m_empresa->currentIndex() >= 0 ? m_empresa->currentData().toDouble() : 0;
}

PlatformRunner TF_IntegracaoPedidosRoteirizacao::platformRunner()
{
    return [this](const std::function<void(monitoring::MonitoringCommands &)> &commands) {
        TF_IntegracaoMonitoramentoViagens::run(this, m_db, empresaEscolhidaCodigo(), commands);
    };
}

void TF_IntegracaoPedidosRoteirizacao::processaRetornoMonitoramento(double codigoEmpresa)
{
    TF_IntegracaoMonitoramentoViagens::run(this, m_db, codigoEmpresa, [](monitoring::MonitoringCommands &commands) {
        commands.processaRetorno();
    });
    B_LocalizarClick();
}

} // namespace rot
