// The platforms' request bodies come from rows alone: checked here without any
// HTTP, members in the order the platform reads them, a null as "".
#include "fixtures/Application.h"
#include "fixtures/TestDatabase.h"
#include "monitoring/pathfind/PathFindBodies.h"
#include "monitoring/ravex/RavexBodies.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace rot::test {
namespace {

class PlatformBodies : public testing::Test {
protected:
    // The rows of a SELECT of literals, on the first row.
    db::Query &rows(const char *select)
    {
        m_query = std::make_unique<db::Query>(db.database(), QString::fromUtf8(select));
        m_query->open();
        m_query->first();
        return *m_query;
    }

    TestDatabase db;

private:
    std::unique_ptr<db::Query> m_query;
};

QString text(const net::Json &body)
{
    return net::toText(body);
}

TEST_F(PlatformBodies, ARavexProductKeepsTheMemberOrderAndSendsANullAsEmpty)
{
    EXPECT_EQ(text(monitoring::ravex::produto(rows(
                  "SELECT 'P1' AS CODIGO_PRODUTO, 'PRODUTO 1' AS DESCRICAO, NULL::text AS UNIDADE_MEDIDA_INDEA,"
                  " 2::numeric AS PESO_LIQUIDO, NULL::numeric AS PESO_BRUTO"))),
              R"({"codigo":"P1","descricao":"PRODUTO 1","unidade":"","pesoLiquido":"2","pesoBruto":""})");
}

TEST_F(PlatformBodies, APathFindLoadingConfirmationListsEveryPoiOfTheRoute)
{
    const struct {
        const char *select;
        const char *body;
    } cases[] = {
        {"SELECT * FROM (VALUES ('POI-A', 'RT-1'), ('POI-B', 'RT-1'))"
         " AS P(ROTA_MONITORAMENTO_POI, ROTA_MONITORAMENTO_ID)",
         R"([{"idRoute":"RT-1","pois":["POI-A","POI-B"]}])"},
        {"SELECT 'X'::text AS ROTA_MONITORAMENTO_POI, 'RT-2'::text AS ROTA_MONITORAMENTO_ID WHERE false",
         R"([{"idRoute":"","pois":[]}])"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(monitoring::pathfind::loadingConfirmation(rows(c.select))), c.body) << c.select;
}

} // namespace
} // namespace rot::test
