/*
 * Checks that the print and Excel-export buttons of the main screen only warn when the searched
 * order lists are empty, ask for no file, and keep the export button's tooltip.
 */
#include "screen/MainScreenFixture.h"

#include "fixtures/ScriptedDialogs.h"
#include "platform/db/Query.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QToolButton>

using namespace rot;

class ListTools : public test::MainScreenFixture {};

TEST_F(ListTools, EmptyListsNeitherExportNorPrint)
{
    addCompany(1, QStringLiteral("Generico"), 1);
    auto &s = showScreen(1);
    s.B_LocalizarClick();
    s.pgPedidos()->setCurrentWidget(s.page(QStringLiteral("tabPedidosInconsistente")));
    s.B_LocalizarClick();
    // One warning is scripted for the three clicks below; none of them may open a file request.
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(ui::MessageKind::Warning,
                          QStringLiteral("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
    s.findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->click();
    s.findChild<QToolButton *>(QStringLiteral("btnExportaExcel"))->click();
    s.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(s.findChild<QToolButton *>(QStringLiteral("btnExportaExcel"))->toolTip(),
              QStringLiteral("Gerar arquivo de Conferência no Excel"));
}
