// The main screen on the trip-monitoring layout: its commands run through the
// monitoring screen against the sandbox platform, shown modally with their log.
#include "fixtures/ModalWatcher.h"
#include "fixtures/ScriptedDialogs.h"
#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "monitoring/MonitoringFixture.h"
#include "platform/db/Query.h"
#include "screen/MainScreenFixture.h"

#include <QApplication>
#include <QTextEdit>
#include <QToolButton>

namespace rot::test {
namespace {

class MonitoringLayout : public MainScreenFixture {
protected:
    MonitoringLayout()
    {
        configureRavexCompany(db, sandbox, kPassword);
        db.exec("update orvex_mat.integracao_api set token = null;"
                "insert into orvex.usuario_empresa values (session_user, 1)");
        insertTrucks(db);
        serveRavex(sandbox, kPassword);
        // The monitoring form is modal once its command ended: read its log then.
        watcher.then([this](QWidget *modal) {
            auto *form = qobject_cast<TF_IntegracaoMonitoramentoViagens *>(modal);
            ASSERT_NE(form, nullptr);
            logShown = form->memoRetorno()->toPlainText();
            panelsShown = form->pnlRomaneio()->isVisible() || form->pnlOperacoes()->isVisible();
        });
    }

    static inline const QString kPassword = QStringLiteral("s3cr&t pass");
    SandboxServer sandbox;
    OrderRows rows{db};
    ScriptedDialogs dialogs;
    ModalWatcher watcher;
    QString logShown;
    bool panelsShown = true;
};

TEST_F(MonitoringLayout, EnviaCargaSendsEachTickedVehicleAndShowsTheLog)
{
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
    s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tbCargaInicial")));
    s.pgCargaInicial()->setCurrentWidget(s.page(QStringLiteral("tbVeiculos")));
    QApplication::processEvents();
    db::Query &veiculos = s.query(QStringLiteral("qryVeiculos"));
    ASSERT_EQ(veiculos.recordCount(), 2);
    veiculos.setValue(1, veiculos.requireField(QStringLiteral("SELECIONADO")), 1);
    dialogs.answerConfirm(true);
    s.btnCargaVeiculosClick();

    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Integração Monitoramento de Viagens")});
    EXPECT_FALSE(panelsShown);
    EXPECT_FALSE(logShown.isEmpty());
    EXPECT_FALSE(logShown.contains(kPassword));
    EXPECT_EQ(db.scalar("select string_agg(codigo_equipamento::text, ',') from orvex_fro.equipamento"
                        " where id_integracao_ravex is not null"),
              QStringLiteral("2"));
    // Reopened: no tick is left, and the sent vehicle shows its platform id.
    EXPECT_EQ(veiculos.value(1, QStringLiteral("SELECIONADO")).toInt(), 0);
    EXPECT_FALSE(veiculos.value(1, QStringLiteral("ID_INTEGRACAO_RAVEX")).toText().isEmpty());
}

TEST_F(MonitoringLayout, ProcessarRetornoImportsThePlatformsRoutesAndRefreshesTheLists)
{
    rows.pedido(101);
    db.exec(QStringLiteral("update orvex_mat.integracao_recurso set ponteiro_integracao = '%1'"
                           " where nome_recurso = 'obterRotas'")
                .arg(QDateTime::currentDateTime().addDays(-1).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
    serveRavex(sandbox, kPassword, routeR7WithOrder101());
    TF_IntegracaoPedidosRoteirizacao &s = showScreen(1);
    s.B_LocalizarClick();
    QApplication::processEvents();
    ASSERT_EQ(s.query(QStringLiteral("qryRetorno")).recordCount(), 0);
    dialogs.answerConfirm(true);
    s.B_ProcessarRetorno()->click();
    QApplication::processEvents();

    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Integração Monitoramento de Viagens")});
    EXPECT_EQ(db.scalar("select r.id_integracao_ravex || ':' || p.sequencial_pedido from orvex_ven.romaneio r"
                        " join orvex_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio"),
              QStringLiteral("R7:101"));
    // The search ran again: the register list shows the route's return.
    EXPECT_EQ(s.query(QStringLiteral("qryRetorno")).recordCount(), 1);
}

} // namespace
} // namespace rot::test
