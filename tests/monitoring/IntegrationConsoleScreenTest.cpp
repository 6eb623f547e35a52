// The console screen: rows that need attention in red with their answer
// indented, closed by hand; accounts listed without their secrets; opened from
// the monitoring screen too.
#include "fixtures/ScriptedDialogs.h"
#include "monitoring/MonitoringFixture.h"

#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"
#include "monitoring/widgets/IntegrationConsoleScreen.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using namespace rot;
using namespace rot::test;

namespace {

// SetUp gives client types the 'G' value, adds order 101 and makes the reference-point call answer
// 409, so sending the order leaves exactly one pending failure row for the screen to show.
class IntegrationConsoleScreenTest : public MonitoringFixture {
protected:
    void SetUp() override
    {
        MonitoringFixture::SetUp();
        db.exec(QStringLiteral("update orvex_fin.tipo_cliente set id_integracao_ravex = 'G';"));
        rows.pedido(101);
        answer("/ravex/api/ponto-referencia", 409, R"({"success":false,"errors":["cnpj duplicado"]})");
        commands()->enviaPedido(101, QStringLiteral("VAREJO"));
    }

    // Collects the visible texts of the column named "col" plus name; for example, "PENDENTE"
    // reads colPENDENTE from every visible row.
    QStringList column(const ui::DataGrid &grid, const char *name)
    {
        QStringList out;
        for (int row = 0; row < grid.visibleRowCount(); ++row)
            out << grid.cellText(row, grid.columnIndex(QStringLiteral("col") + QLatin1String(name)));
        return out;
    }

    ScriptedDialogs dialogs;
};

TEST_F(IntegrationConsoleScreenTest, ShowsWhatNeedsAttentionAndClosesItByHand)
{
    IntegrationConsoleScreen screen(db.database(), 1);
    screen.show();
    screen.pendingOnly()->setChecked(true);
    screen.search();
    // Lets the grid and the detail panes follow the search before they are read.
    QApplication::processEvents();

    EXPECT_EQ(screen.windowTitle(), "Console de Integração");
    EXPECT_EQ(screen.pages()->tabText(0), "Log de Integração");
    EXPECT_EQ(column(*screen.logGrid(), "IDENTIFICADOR"), QStringList{"Envio de Ponto de Referência Pendente INCLUSÃO"});
    EXPECT_EQ(column(*screen.logGrid(), "PENDENTE"), QStringList{"SIM"});
    const QModelIndex cell = screen.logGrid()->view().model()->index(0, 2);
    // The third column of a pending row is painted red.
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // The answer pane shows the stored reply indented by two spaces per level.
    EXPECT_EQ(screen.answerText()->toPlainText(), "{\n  \"success\": false,\n  \"errors\": [\n    \"cnpj duplicado\"\n  ]\n}");
    EXPECT_TRUE(screen.requestText()->toPlainText().startsWith(QStringLiteral("{\n  \"codigo\": \"1\",\n")));

    // The information message is expected before resolve runs, so ScriptedDialogs can answer it.
    dialogs.expectMessage(ui::MessageKind::Information, QStringLiteral("1 de 1 registro(s) marcado(s) como resolvido(s)."));
    screen.resolve(QStringLiteral("cliente cadastrado à mão"));
    QApplication::processEvents();
    // The resolved row leaves the pending-only view. With the filter off, the first row is the new
    // "Resolvido manualmente" entry.
    EXPECT_EQ(screen.logGrid()->visibleRowCount(), 0);
    screen.pendingOnly()->setChecked(false);
    screen.search();
    EXPECT_EQ(column(*screen.logGrid(), "IDENTIFICADOR").first(), "Resolvido manualmente");
}

TEST_F(IntegrationConsoleScreenTest, AccountsAreListedWithoutTheirSecrets)
{
    IntegrationConsoleScreen screen(db.database(), 1);
    screen.show();
    screen.pages()->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(screen.apiGrid()->visibleRowCount(), 1);
    // The password column only says "informada", and no cell of the account row holds the password
    // itself.
    EXPECT_EQ(column(*screen.apiGrid(), "SENHA"), QStringList{"informada"});
    for (int c = 0; c < screen.apiGrid()->columnCount(); ++c)
        EXPECT_NE(screen.apiGrid()->cellText(0, c), kPassword);
    // Focusing the account loads its resources into the second grid: 11 for this account.
    screen.apiGrid()->focusRow(0);
    QApplication::processEvents();
    EXPECT_EQ(screen.resourceGrid()->visibleRowCount(), 11);

    // The monitoring screen offers its own Console button.
    TF_IntegracaoMonitoramentoViagens monitoring(db.database(), 1);
    ASSERT_NE(monitoring.btnConsole(), nullptr);
    EXPECT_EQ(monitoring.btnConsole()->text(), "Console");
}

} // namespace
