#pragma once

#include "host/widgets/BaseForm.h"
#include "orders/OrderLists.h"
#include "orders/SendOrders.h"
#include "platform/db/Value.h"
#include "routing/RoutingSystems.h"

#include <QHash>
#include <memory>

class QComboBox;
class QDateEdit;
class QTabWidget;
class QToolButton;

namespace rot {

class ProgressPanel;
class TDataModule_Library;
class TF_RoteirizadosDetalhes;

namespace db {
class Database;
class Query;
} // namespace db
namespace ui {
class DataGrid;
}

// The main screen: a company's orders of a period, by list, in the mode of the
// company's routing layout, and the master data of the initial loads.
class TF_IntegracaoPedidosRoteirizacao : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_IntegracaoPedidosRoteirizacao(TDataModule_Library &dataModule, QWidget *parent = nullptr);
    ~TF_IntegracaoPedidosRoteirizacao() override;

    // The routing system of the company parameters open now.
    const routing::RoutingSystem &routingSystem() const;

    // Commands, as the controls run them.
    void B_LocalizarClick();
    // The integration console, on the rows that need attention when asked; the count read again after.
    void openConsole(bool pendingOnly);
    void refreshPendingIntegrations();
    void selecionarPedidos(ui::DataGrid &grid, int acao); // 0 untick, 1 tick, 2 invert
    void selecionarCargaInicial(ui::DataGrid &grid, int acao);
    void exportarParaExcel(ui::DataGrid &grid);
    void imprimirInconsistentes();
    void empresaEscolhida(int index);
    // The send command, and the export runs it calls for the ticked orders.
    void B_GerarClick();
    void gerarRemessaPedidos();
    void regerarRemessaPedidos();
    // The initial loads of the "Carga Inicial" tab.
    void btnCargaProdutosClick();
    void btnCargaVeiculosClick();
    void SpeedButton2Click();
    // Route returns: processing a return file, and the register list's details and undo.
    void B_ProcessarRetornoClick();
    void btnDetalhesRotaClick();
    void btnExcluirRotaClick();

    // Components.
    QToolButton *B_Localizar() const { return m_localizar; }
    QToolButton *B_Gerar() const { return m_gerar; }
    QToolButton *B_ProcessarRetorno() const { return m_processarRetorno; }
    QToolButton *B_Console() const { return m_console; }
    // "3 integrações pendentes" in the status line, hidden when none; a click opens the console on them.
    QToolButton *lblIntegracoesPendentes() const { return m_integracoesPendentes; }
    QToolButton *btnVisualizarArq() const { return m_visualizarArquivo; }
    QToolButton *btnDetalhesRota() const { return m_detalhesRota; }
    QToolButton *btnExcluirRota() const { return m_excluirRota; }
    TF_RoteirizadosDetalhes &roteirizadosDetalhes() const { return *m_detalhes; }
    QTabWidget *pgPrincipal() const { return m_pgPrincipal; }
    QTabWidget *pgPedidos() const { return m_pgPedidos; }
    QTabWidget *pgCargaInicial() const { return m_pgCargaInicial; }
    QWidget *page(const QString &name) const; // a tab page by its component name
    bool isPageVisible(const QString &name) const;
    QComboBox *cmbEmpresa() const { return m_empresa; }
    QDateEdit *edtDataInicial() const { return m_dataInicial; }
    QDateEdit *edtDataFinal() const { return m_dataFinal; }
    QDateEdit *cxDtInicialCargaDados() const { return m_cargaInicial; }
    QDateEdit *cxDtFinalCargaDados() const { return m_cargaFinal; }
    ProgressPanel &pnlProgressBar() const { return *m_progress; }
    db::Query &query(const QString &name) const; // Q_Empresa, Q_Parametros, Q_Pedidos...
    ui::DataGrid &grid(const QString &name) const; // cxGridPendentes, cxGridInconsistentes...

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void aplicaVisibilidade();
    void aplicaModo(const routing::RoutingSystem &system);
    void entraCargaInicial();
    void abreListaCargaInicial();
    void abreParametros(const db::Value &codigoEmpresa);
    // Reopens a list for the chosen company and period.
    void abrePeloPeriodo(db::Query &lista);
    void abreClientesCargaInicial();
    ExportContext exportContext();
    // The ticked rows the grid shows, in its order; true when the lists were refreshed.
    bool exportaPedidos(ExportList list, const QString &gridName);
    void visualizarArquivoRetorno();
    void habilitaVisualizarArquivo();
    void buildReturnCommands(QWidget *rotaTools);
    void processaRetornoArquivo(const routing::RoutingSystem &system, double codigoEmpresa);

    void buildToolBar();
    QWidget *buildPedidosTab();
    QWidget *buildCargaInicialTab();
    QWidget *buildListPage(const QString &pageName, const QString &gridName, db::Query &query,
                           std::vector<ui::GridColumn> columns, QWidget *tools);
    QWidget *tickTools(const QString &gridName, const QString &suffix, bool withProgress);
    db::Query &addQuery(const QString &name, const QString &sql);
    // The trip-monitoring layout's send, vehicle load and return, through the monitoring screen.
    double empresaEscolhidaCodigo() const;
    // The data-set rows a grid shows, in display order.
    static std::vector<int> shownRows(ui::DataGrid &grid);
    // Refuses, with a message and rot::Abort, a list of another company than the one chosen.
    void requireChosenCompany(const db::Query &list);
    // The platform's commands run through the monitoring screen, which shows their log.
    PlatformRunner platformRunner();
    void processaRetornoMonitoramento(double codigoEmpresa);

    TDataModule_Library &m_dataModule;
    db::Database &m_db;
    QHash<QString, db::Query *> m_queries;
    std::vector<std::unique_ptr<db::Query>> m_ownedQueries;
    QHash<QString, ui::DataGrid *> m_grids;
    QHash<QString, QWidget *> m_pages;
    QToolButton *m_localizar = nullptr;
    QToolButton *m_gerar = nullptr;
    QToolButton *m_processarRetorno = nullptr;
    QToolButton *m_console = nullptr;
    QToolButton *m_integracoesPendentes = nullptr;
    QToolButton *m_visualizarArquivo = nullptr;
    QTabWidget *m_pgPrincipal = nullptr;
    QTabWidget *m_pgPedidos = nullptr;
    QTabWidget *m_pgCargaInicial = nullptr;
    QComboBox *m_empresa = nullptr;
    QDateEdit *m_dataInicial = nullptr;
    QDateEdit *m_dataFinal = nullptr;
    QDateEdit *m_cargaInicial = nullptr;
    QDateEdit *m_cargaFinal = nullptr;
    ProgressPanel *m_progress = nullptr;
    bool m_shown = false;
    QToolButton *m_detalhesRota = nullptr;
    QToolButton *m_excluirRota = nullptr;
    TF_RoteirizadosDetalhes *m_detalhes = nullptr;
};

} // namespace rot
