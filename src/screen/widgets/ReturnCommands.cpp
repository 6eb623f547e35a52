// The main screen's commands of route returns: processing a return, and the
// register list's details and undo. The imports themselves live in returns/.
#include "screen/widgets/IntegracaoPedidosRoteirizacao.h"

#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"
#include "returns/ReturnRegister.h"
#include "returns/widgets/RoteirizadosDetalhes.h"
#include "routing/pathfind/widgets/ImportacaoPathFindRotas.h"
#include "routing/roadnet/widgets/ImportacaoRoadnetRotas.h"
#include "routing/visilog/widgets/VisilogReturnCommand.h"
#include "screen/widgets/ProgressPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QToolButton>

namespace rot {

// Adds the Detalhes and Excluir buttons to the route list's tools, creates the details dialog and
// wires the three return commands; m_processarRetorno must exist before this call, as it is
// connected here.
void TF_IntegracaoPedidosRoteirizacao::buildReturnCommands(QWidget *rotaTools)
{
    m_detalhesRota = flatButton(rotaTools, QStringLiteral("btnDetalhesRota"), tr("Detalhes"), tr("Visualizar Detalhes"));
    m_excluirRota = flatButton(rotaTools, QStringLiteral("btnExcluirRota"), tr("Excluir"), tr("Excluir Rota"));
    // Both inserts go at index 0, so Detalhes ends first and Excluir second, ahead of what the
    // layout already held; rotaTools must carry a QBoxLayout, or the cast gives null.
    auto *layout = qobject_cast<QBoxLayout *>(rotaTools->layout());
    layout->insertWidget(0, m_excluirRota);
    layout->insertWidget(0, m_detalhesRota);
    // One details dialog, owned by the screen, serves every later btnDetalhesRotaClick.
    m_detalhes = new TF_RoteirizadosDetalhes(m_db, this);

    connect(m_processarRetorno, &QToolButton::clicked, this,
            [this] { ui::guarded(m_processarRetorno, [this] { B_ProcessarRetornoClick(); }); });
    connect(m_detalhesRota, &QToolButton::clicked, this,
            [this] { ui::guarded(m_detalhesRota, [this] { btnDetalhesRotaClick(); }); });
    connect(m_excluirRota, &QToolButton::clicked, this,
            [this] { ui::guarded(m_excluirRota, [this] { btnExcluirRotaClick(); }); });
}

// Asks first, then drops out silently for a system without returns, then requires a company, and
// only then dispatches on the return source.
void TF_IntegracaoPedidosRoteirizacao::B_ProcessarRetornoClick()
{
    ui::DialogService &dialogs = ui::DialogService::current();
    if (!dialogs.confirm(tr("Deseja Confirmar o Processo de Retorno?")))
        return;
    const routing::RoutingSystem &system = routingSystem();
    if (system.returnSource() == routing::ReturnSource::None)
        return;
    // No selection and an item whose data converts to 0 both count as no company, as in
    // empresaEscolhidaCodigo.
    const double codigoEmpresa = m_empresa->currentIndex() >= 0 ? m_empresa->currentData().toDouble() : 0;
    if (codigoEmpresa == 0) {
        dialogs.message(ui::MessageKind::Information, tr("Atenção! Selecione a empresa que deseja fazer a importação."));
        if (m_empresa->isEnabled() && m_empresa->isVisible())
            m_empresa->setFocus();
        return;
    }
    switch (system.returnSource()) {
    case routing::ReturnSource::File:
        processaRetornoArquivo(system, codigoEmpresa);
        break;
    case routing::ReturnSource::WebService:
        // The return list is reopened only when the web-service import returns true; the period
        // goes as the date edits' displayed text.
        if (processaRetornoVisilog(m_db, codigoEmpresa, m_dataInicial->text(), m_dataFinal->text(), *m_progress, this))
            abrePeloPeriodo(query(QStringLiteral("qryRetorno")));
        break;
    case routing::ReturnSource::Platform:
        // This path refreshes through B_LocalizarClick inside processaRetornoMonitoramento instead
        // of reopening qryRetorno.
        processaRetornoMonitoramento(codigoEmpresa);
        break;
    case routing::ReturnSource::None:
        break;
    }
}

void TF_IntegracaoPedidosRoteirizacao::processaRetornoArquivo(const routing::RoutingSystem &system,
                                                               double codigoEmpresa)
{
    ui::FileDialogRequest request;
    request.title = tr("Abrir");
    request.filter = tr("Arquivos de Texto (*.txt)") + QStringLiteral("|*.TXT");
    const QString caminho = ui::DialogService::current().openFileName(request);
    // A cancelled dialog gives an empty path, and nothing is imported.
    if (caminho.isEmpty())
        return;
    // Without file-import settings from the parameters, the chosen file is dropped and the list is
    // not reopened.
    const auto settings = system.fileImport(query(QStringLiteral("Q_Parametros")));
    if (!settings)
        return;
    // Held as the common TF_ImportacaoRotas so either importer's dialog can be shown for an
    // inconsistent result after the import.
    std::unique_ptr<TF_ImportacaoRotas> form;
    returns::ImportResult resultado;
    if (settings->roteirizador == returns::Roteirizador::Roadnet) {
        auto roadnet = std::make_unique<TF_ImportacaoRoadnetRotas>(m_db, this);
        roadnet->setIdTipoDespesaPedagio(settings->idTipoDespesaPedagio);
        roadnet->setProgress(m_progress);
        resultado = roadnet->processaRetorno(caminho, codigoEmpresa);
        form = std::move(roadnet);
    } else {
        auto pathFind = std::make_unique<TF_ImportacaoPathFindRotas>(m_db, this);
        pathFind->setIdTipoDespesaPedagio(settings->idTipoDespesaPedagio);
        pathFind->setProgress(m_progress);
        // The PathFindMonitoramento kind reads with processaRetorno14_6; any other kind that is
        // not Roadnet reads with processaRetorno.
        resultado = settings->roteirizador == returns::Roteirizador::PathFindMonitoramento
            ? pathFind->processaRetorno14_6(caminho, codigoEmpresa)
            : pathFind->processaRetorno(caminho, codigoEmpresa);
        form = std::move(pathFind);
    }
    // The importer's dialog opens only on an inconsistent outcome; the return list is reopened
    // after every import either way.
    if (resultado.outcome == returns::ImportResult::Outcome::Inconsistent)
        form->exec();
    abrePeloPeriodo(query(QStringLiteral("qryRetorno")));
}

void TF_IntegracaoPedidosRoteirizacao::btnDetalhesRotaClick()
{
    m_detalhes->setRetorno(&query(QStringLiteral("qryRetorno")));
    m_detalhes->setPlatformColumns(routingSystem().sendsThroughPlatform());
    m_detalhes->exec();
}

void TF_IntegracaoPedidosRoteirizacao::btnExcluirRotaClick()
{
    db::Query &retorno = query(QStringLiteral("qryRetorno"));
    const int row = grid(QStringLiteral("cxGridRota")).focusedDataRow();
    // A closed list or a grid without a focused row, where row is -1, ends here before any
    // question.
    if (!retorno.isOpen() || row < 0)
        return;
    ui::DialogService &dialogs = ui::DialogService::current();
    if (!dialogs.confirm(tr("Deseja desfazer a rota importada pelo sistema?"), windowTitle()))
        return;
    // The id is read before the list is reopened, since the reopen can move which record the row
    // index points at.
    const db::Value id = retorno.value(row, QStringLiteral("ID_RETORNO_ROTEIRIZADOR"));
    // A platform-return system is refused only after the user has already confirmed.
    if (routingSystem().returnSource() == routing::ReturnSource::Platform) {
        dialogs.message(ui::MessageKind::Information, tr("Processo desfazer rota Ravex não permitido."), windowTitle());
        return;
    }
    returns::desfazerRoteirizados(m_db, id.toDouble());
    abrePeloPeriodo(retorno);
    // Success is judged by absence: if the reopened list still holds the id, the undo did not take
    // and the user is pointed to the inconsistencies field.
    const bool ficou = retorno.locate({QStringLiteral("ID_RETORNO_ROTEIRIZADOR")}, {id});
    dialogs.message(ui::MessageKind::Information,
                    ficou ? tr("A rota não pode ser desfeita, verifique o motivo no campo inconsistências.")
                          : tr("Processo desfazer rota concluído."),
                    windowTitle());
}

} // namespace rot
