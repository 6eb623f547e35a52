#pragma once

#include "fixtures/Application.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"
#include "platform/widgets/grid/DataGrid.h"

#include <gtest/gtest.h>
#include <memory>

namespace rot::test {

// An order list opened from the server: n rows, every third one cancelled,
// cities alternating, weights n * 1234.5, deliveries from 02/01/2024 on.
inline QString orderListSql(int rows)
{
    return QStringLiteral(
               "select 0::numeric as selecionado, n::numeric as sequencial_pedido,"
               " case when n % 3 = 0 then 'C' else 'A' end as situacao,"
               " 'Cidade ' || (n % 2) as cidade, (n * 1234.5)::numeric as total_peso,"
               " (date '2024-01-01' + n) as data_entrega, 'RVX-' || n as id_integracao_ravex"
               " from generate_series(1, %1) n order by n")
        .arg(rows);
}

// The columns a pending-orders grid defines, the Ravex id hidden.
inline void addOrderColumns(ui::DataGrid &grid)
{
    grid.addColumn({"cxGridPendentesDBTVSELECIONADO", "SELECIONADO", "", true, true, "", 24});
    grid.addColumn({"cxGridPendentesDBTVSEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido", true, false, "", 60});
    grid.addColumn({"cxGridPendentesDBTVSITUACAO", "SITUACAO", "Situação", false, false, "", 0});
    grid.addColumn({"cxGridPendentesDBTVCIDADE", "CIDADE", "Cidade", true, false, "", 120});
    grid.addColumn({"cxGridPendentesDBTVTOTAL_PESO", "TOTAL_PESO", "Peso", true, false, "##,##0.00", 90});
    grid.addColumn({"cxGridPendentesDBTVDATA_ENTREGA", "DATA_ENTREGA", "Entrega", true, false, "", 90});
    grid.addColumn({"cxGridDBTableViewIDRAVEX", "ID_INTEGRACAO_RAVEX", "ID Ravex", false, false, "", 80});
}

// Brazilian separators for the test's lifetime.
class BrazilianSettings {
public:
    BrazilianSettings() : m_previous(RegionalSettings::current()) { RegionalSettings::replace({QChar(','), QChar('.')}); }
    ~BrazilianSettings() { RegionalSettings::replace(m_previous); }

private:
    RegionalSettings m_previous;
};

// A grid over such a list, on one database shared by the suite: six rows to start.
class GridOverOrderRows : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        application();
        s_database = std::make_unique<TestDatabase>();
    }
    static void TearDownTestSuite() { s_database.reset(); }

    void SetUp() override
    {
        addOrderColumns(grid);
        grid.setDataSet(&rows);
        open(6);
    }

    void open(int count)
    {
        rows.close();
        rows.setSql(orderListSql(count));
        rows.open();
    }

    static inline std::unique_ptr<TestDatabase> s_database;
    BrazilianSettings settings;
    db::Query rows{s_database->database()};
    ui::DataGrid grid;
};

} // namespace rot::test
