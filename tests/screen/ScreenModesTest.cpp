/*
 * Shows the main screen for companies with different layout numbers and checks the caption, the
 * buttons, the tab pages, and which grid columns and pages appear. A parameterized case covers
 * each layout, including a company with no parameter row. The fixed cases cover the
 * permitted-company list, switching company, entering the initial-load tab, and the default
 * periods. Across these cases the caption and the layout-4 labels follow the company the screen
 * opened with, while page visibility follows the company chosen later.
 */
#include "screen/MainScreenFixture.h"

#include "platform/db/Query.h"
#include "platform/widgets/grid/DataGrid.h"
#include "screen/widgets/ProgressPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace rot;

namespace {
// Expected caption and visibility for one layout value.
struct ModeCase {
    int layout; // -1: the company has no parameter row
    const char *caption;
    // Expected visibility of the return-processing button, the routed-orders page and the
    // initial-load page, in that order.
    bool processarRetorno, roteirizados, cargaInicial;
};

// gtest finds this through argument-dependent lookup and uses it to name a case in failure output;
// it prints only the layout.
void PrintTo(const ModeCase &c, std::ostream *out)
{
    *out << "layout " << c.layout;
}

// Object name of the vehicle grid column that layout 4 alone shows.
QString idRavex = QStringLiteral("cxGridDBTableViewIDRAVEX");
} // namespace

class ScreenModes : public test::MainScreenFixture, public testing::WithParamInterface<ModeCase> {};

TEST_P(ScreenModes, CaptionButtonsAndTabsFollowTheLayout)
{
    const ModeCase &c = GetParam();
    // The company code 7 is shared by every case, so only the layout differs between runs.
    addCompany(7, QStringLiteral("Distribuidora Modelo"), c.layout);
    auto &s = showScreen(7);
    // The tool bar lays its widgets out from the event loop: look after it ran.
    QApplication::processEvents();
    // The caption literal is a char pointer holding accented text, so it is read as UTF-8 to
    // compare.
    EXPECT_EQ(s.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(s.B_ProcessarRetorno()->isVisible(), c.processarRetorno);
    EXPECT_EQ(s.isPageVisible(QStringLiteral("tabPedidoRoteirizado")), c.roteirizados);
    EXPECT_EQ(s.isPageVisible(QStringLiteral("tbCargaInicial")), c.cargaInicial);
    // These three order pages are visible for every layout.
    for (const char *always : {"tabPedidoPendente", "tabPedidosInconsistente", "tabPedidoEnviado"})
        EXPECT_TRUE(s.isPageVisible(QLatin1String(always))) << always;
    // Layout 4 is the only one that renames the generate buttons, shows the vehicle id column and
    // hides the products and client-load pages.
    const bool ravex = c.layout == 4;
    EXPECT_EQ(s.B_Gerar()->text(), ravex ? QStringLiteral("Enviar") : QStringLiteral("&Gerar"));
    EXPECT_EQ(s.findChild<QToolButton *>(QStringLiteral("btnCargaVeiculos"))->text(),
              ravex ? QStringLiteral("Enviar") : QStringLiteral("Gerar Carga"));
    ui::DataGrid &veiculos = s.grid(QStringLiteral("cxGridVeiculos"));
    // The column is looked up by its object name, so the check does not depend on column order.
    EXPECT_EQ(veiculos.column(veiculos.columnIndex(idRavex)).visible, ravex);
    EXPECT_EQ(s.isPageVisible(QStringLiteral("tbProdutos")), !ravex);
    EXPECT_EQ(s.isPageVisible(QStringLiteral("tbCargaClientes")), !ravex);
    // Whatever the layout, the screen opens on the orders tab with the pending page current.
    EXPECT_EQ(s.pgPrincipal()->currentWidget(), s.page(QStringLiteral("tabPedidos")));
    EXPECT_EQ(s.pgPedidos()->currentWidget(), s.page(QStringLiteral("tabPedidoPendente")));
    EXPECT_FALSE(s.pnlProgressBar().isVisible());
}

// Layout 9 and a missing parameter row both fall back to the generic caption with no extra buttons
// or pages.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenModes,
    testing::Values(ModeCase{1, "Integração Pedidos Roteirizador", false, false, false},
                    ModeCase{2, "Integração Pedidos - Visilog", true, true, false},
                    ModeCase{3, "Integração Pedidos Pathfind", true, true, true},
                    ModeCase{4, "Integração Pedidos Ravex 2.0", true, true, true},
                    ModeCase{5, "Integração Pedidos Roadnet", true, false, true},
                    ModeCase{9, "Integração Roteirização", false, false, false},
                    ModeCase{-1, "Integração Roteirização", false, false, false}));

class MainScreen : public test::MainScreenFixture {};

TEST_F(MainScreen, CompanyListShowsOnlyPermittedCompaniesWithTheirCodeAndOpensOnTheCurrentOne)
{
    addCompany(3, QStringLiteral("Zeta Alimentos"), 3);
    addCompany(12, QStringLiteral("Alfa Bebidas"), 1);
    // Company 4 is inserted directly rather than through addCompany, and the expected list shows
    // that it is left out.
    db.exec(QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social) values (4, 'Sem Direito')"));
    auto &s = showScreen(12);
    QStringList items;
    for (int i = 0; i < s.cmbEmpresa()->count(); ++i)
        items << s.cmbEmpresa()->itemText(i);
    // Each item shows the code padded to two digits after a space, then " - " and the name, so
    // code 3 appears as " 03 - Zeta Alimentos".
    EXPECT_EQ(items, QStringList({" 03 - Zeta Alimentos", " 12 - Alfa Bebidas"}));
    EXPECT_EQ(s.cmbEmpresa()->currentText(), QStringLiteral(" 12 - Alfa Bebidas"));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Integração Pedidos Roteirizador"));
}

TEST_F(MainScreen, SwitchingCompanyFollowsTheVisibilityRulesButKeepsTheMode)
{
    addCompany(3, QStringLiteral("Pathfind Ltda"), 3);
    addCompany(1, QStringLiteral("Generico Ltda"), 1);
    auto &s = showScreen(3);
    // The combo's item data is searched with the company code as a double.
    s.empresaEscolhida(s.cmbEmpresa()->findData(1.0));
    QApplication::processEvents();
    EXPECT_FALSE(s.B_ProcessarRetorno()->isVisible());
    EXPECT_FALSE(s.isPageVisible(QStringLiteral("tabPedidoRoteirizado")));
    EXPECT_FALSE(s.isPageVisible(QStringLiteral("tbCargaInicial")));
    // Visibility now follows company 1's layout 1, but the caption keeps company 3's layout. The
    // parameter query has been reopened for company 1.
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Integração Pedidos Pathfind"));
    EXPECT_EQ(s.query(QStringLiteral("Q_Parametros")).value(0, QStringLiteral("CODIGO_EMPRESA")).toInt(), 1);
}

TEST_F(MainScreen, RavexModeStaysAfterSwitchingToAnotherCompany)
{
    addCompany(4, QStringLiteral("Ravex Ltda"), 4);
    addCompany(5, QStringLiteral("Roadnet Ltda"), 5);
    auto &s = showScreen(4);
    // Starting under layout 4 keeps the "Enviar" label and the hidden products page after
    // switching to a layout 5 company.
    s.empresaEscolhida(s.cmbEmpresa()->findData(5.0));
    EXPECT_EQ(s.B_Gerar()->text(), QStringLiteral("Enviar"));
    EXPECT_FALSE(s.isPageVisible(QStringLiteral("tabPedidoRoteirizado")));
    EXPECT_FALSE(s.isPageVisible(QStringLiteral("tbProdutos")));
}

TEST_F(MainScreen, RoadnetOffersClientsAndProductsOnEnteringInitialLoads)
{
    addCompany(5, QStringLiteral("Roadnet Ltda"), 5);
    auto &s = showScreen(5);
    EXPECT_TRUE(s.isPageVisible(QStringLiteral("tbVeiculos")));
    // The products subpage is made current before the main tab is switched, so entering initial
    // loads starts on it.
    s.pgCargaInicial()->setCurrentWidget(s.page(QStringLiteral("tbProdutos")));
    s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tbCargaInicial")));
    EXPECT_FALSE(s.isPageVisible(QStringLiteral("tbVeiculos")));
    EXPECT_TRUE(s.isPageVisible(QStringLiteral("tbProdutos")));
    EXPECT_TRUE(s.isPageVisible(QStringLiteral("tbCargaClientes")));
    // Entering initial loads under layout 5 hides the vehicles page and opens the products list,
    // leaving the vehicle list closed.
    EXPECT_TRUE(s.query(QStringLiteral("qryProdutos")).isOpen());
    EXPECT_FALSE(s.query(QStringLiteral("qryVeiculos")).isOpen());
    // Returning to the orders tab brings back the pending page.
    s.pgPrincipal()->setCurrentWidget(s.page(QStringLiteral("tabPedidos")));
    EXPECT_EQ(s.pgPedidos()->currentWidget(), s.page(QStringLiteral("tabPedidoPendente")));
}

TEST_F(MainScreen, DefaultPeriodsComeFromTheServerDate)
{
    addCompany(1, QStringLiteral("Generico"), 1);
    // Fixes the server date so the default periods do not depend on when the test runs.
    db.exec(QStringLiteral("CALL orvex.fixa_sysdate('2024-03-15 14:20:00')"));
    auto &s = showScreen(1);
    // The orders period starts 30 days before the fixed server date and the initial-load period
    // starts 360 days before it; both end on that date.
    EXPECT_EQ(s.edtDataInicial()->date(), QDate(2024, 2, 14));
    EXPECT_EQ(s.edtDataFinal()->date(), QDate(2024, 3, 15));
    EXPECT_EQ(s.cxDtInicialCargaDados()->date(), QDate(2023, 3, 21));
    EXPECT_EQ(s.cxDtFinalCargaDados()->date(), QDate(2024, 3, 15));
    // The date edit shows day/month/year with slashes.
    EXPECT_EQ(s.edtDataInicial()->text(), QStringLiteral("14/02/2024"));
}
