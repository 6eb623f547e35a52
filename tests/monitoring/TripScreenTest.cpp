#include "fixtures/ModalWatcher.h"
#include "monitoring/TripFixture.h"

#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "monitoring/widgets/IntegrationConsoleScreen.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace rot;
using namespace rot::test;

namespace {

class TripScreenTest : public TripFixture {
protected:
    // A call of order 101 that failed: a row of the log that needs attention.
    void failOrderSend()
    {
        db.exec(QStringLiteral("update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"));
        rows.item(101, {{"quantidade", "3"}, {"valor_unitario", "12.5"}});
        answer("/ravex/api/pedido", 503, R"({"success":false,"message":"manutencao"})");
        commands()->enviaPedido(101, QStringLiteral("VAREJO"));
    }

    int logRows() { return db.scalar(QStringLiteral("select count(*) from orvex_mat.integracao_log")).toInt(); }
};

// Trip mode: the load panel ("Romaneio:", "Transportador:", "Placa:") and the
// operation buttons acting on the load; the panel follows each operation.
TEST_F(TripScreenTest, TheLoadPanelAndTheOperationButtonsWorkOnTheLoad)
{
    provider("P");
    TF_IntegracaoMonitoramentoViagens screen(db.database(), 1);
    screen.openTrip(kLoad);
    EXPECT_FALSE(screen.pnlRomaneio()->isHidden());
    EXPECT_FALSE(screen.pnlOperacoes()->isHidden());
    QStringList labels;
    auto *form = qobject_cast<QFormLayout *>(screen.pnlRomaneio()->layout());
    ASSERT_TRUE(form);
    for (int row = 0; row < form->rowCount(); ++row)
        labels << qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
    EXPECT_EQ(labels, (QStringList{"Romaneio:", "Transportador:", "Placa:"}));
    EXPECT_EQ(screen.edtRomaneio()->text(), "900");
    EXPECT_EQ(screen.edtTransportador()->text(), "5 - JOAO MOTORISTA");
    EXPECT_EQ(screen.edtPlaca()->text(), "ABC1234");
    for (QPushButton *button : {screen.btnEnvia(), screen.btnCorrige(), screen.btnCancela(), screen.btnCancelaRota()})
        EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
    EXPECT_TRUE(screen.btnEnviaCarga()->isHidden());
    EXPECT_EQ(screen.btnCancelaRota()->text(), "Cancelar Rotas");

    screen.btnEnvia()->click();
    EXPECT_EQ(status(), 2);
    EXPECT_TRUE(screen.memoRetorno()->toPlainText().contains(QStringLiteral("Carregamento de Pedidos confirmado")));
    screen.btnCorrige()->click();
    EXPECT_EQ(status(), 3);
    screen.btnCancela()->click();
    EXPECT_EQ(status(), 0);
}

// "Console" opens the integration console over the screen, on the log.
TEST_F(TripScreenTest, TheConsoleButtonOpensTheConsoleOverTheScreen)
{
    failOrderSend();
    TF_IntegracaoMonitoramentoViagens screen(db.database(), 1);
    screen.openTrip(kLoad);
    ModalWatcher watcher;
    QWidget *owner = nullptr;
    int shown = -1;
    watcher.then([&](QWidget *modal) {
        auto *console = qobject_cast<IntegrationConsoleScreen *>(modal);
        ASSERT_NE(console, nullptr) << modal->metaObject()->className();
        owner = console->parentWidget();
        shown = console->logGrid()->visibleRowCount();
    });
    screen.btnConsole()->click();
    EXPECT_EQ(watcher.seen(), QStringList{"Console de Integração"});
    EXPECT_EQ(owner, &screen);
    EXPECT_GT(logRows(), 0);
    EXPECT_EQ(shown, logRows());
}

// A retry of the console tells its lines on this screen, which lets events through
// between lines: a click on "Console" then must not open a console on the work.
TEST_F(TripScreenTest, TheConsoleButtonOpensNothingWhileARetryRuns)
{
    failOrderSend();
    IntegrationConsoleScreen console(db.database(), 1);
    console.show();
    console.pendingOnly()->setChecked(true);
    console.search();
    ASSERT_EQ(console.logGrid()->visibleRowCount(), 1);

    // Between the retry's lines the button is read and clicked, once.
    int ticksAtWork = 0;
    bool clicked = false;
    QStringList enabledAtWork;
    QTimer prober;
    prober.setInterval(0);
    QObject::connect(&prober, &QTimer::timeout, [&] {
        auto *screen = console.findChild<TF_IntegracaoMonitoramentoViagens *>();
        if (!screen || !screen->isVisible() || QApplication::activeModalWidget() == screen)
            return;
        ++ticksAtWork;
        if (clicked)
            return;
        clicked = true;
        enabledAtWork << (screen->btnConsole()->isEnabled() ? "enabled" : "disabled");
        screen->btnConsole()->click();
    });
    prober.start();
    // Then the screen stays up for the lines to be read, its button working again.
    ModalWatcher watcher;
    bool enabledAfter = false;
    watcher.then([&](QWidget *modal) {
        if (auto *screen = qobject_cast<TF_IntegracaoMonitoramentoViagens *>(modal))
            enabledAfter = screen->btnConsole()->isEnabled();
    });
    console.retryButton()->click();
    prober.stop();

    EXPECT_GT(ticksAtWork, 0) << "the retry let no event through";
    EXPECT_EQ(enabledAtWork, QStringList{"disabled"});
    EXPECT_EQ(watcher.seen(), QStringList{"Integração Monitoramento de Viagens"}) << "no console opened on the work";
    EXPECT_TRUE(enabledAfter);
}

} // namespace
