/*
 * Checks that NamedSql::parse turns each named parameter into a numbered placeholder in serverSql
 * and records the names in upper case. Colons inside quotes, comments and dollar-quoted text are
 * left alone, and so are `::` casts and the `:=` operator. A parameter name may also be a number.
 */
#include "platform/db/NamedSql.h"

#include <gtest/gtest.h>

using rot::db::NamedSql;

struct NamedSqlCase {
    const char *sql;
    const char *serverSql;
    QStringList names;
};

class NamedSqlParse : public testing::TestWithParam<NamedSqlCase> {};

// Each case compares the placeholder text and then the name list. Names come back upper-cased, so
// :b is listed as "B".
TEST_P(NamedSqlParse, TurnsNamesIntoPositions)
{
    const NamedSqlCase &c = GetParam();
    const NamedSql parsed = NamedSql::parse(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.serverSql.toStdString(), c.serverSql);
    EXPECT_EQ(parsed.names, c.names);
}

// The second case spells one name in two cases. Each occurrence gets its own placeholder, but the
// name appears only once in the list.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamedSqlParse,
    testing::Values(
        NamedSqlCase{"select * from t where a = :A and b = :b", "select * from t where a = $1 and b = $2", {"A", "B"}},
        NamedSqlCase{"where x = :Empresa or y = :EMPRESA", "where x = $1 or y = $2", {"EMPRESA"}},
        NamedSqlCase{"select :d::date, x::text", "select $1::date, x::text", {"D"}},
        NamedSqlCase{"select ':no' , \":nor\" from t where a=:yes", "select ':no' , \":nor\" from t where a=$1", {"YES"}},
        NamedSqlCase{"select 'it''s :no' , :p", "select 'it''s :no' , $1", {"P"}},
        NamedSqlCase{"select /*PRG :x*/ a -- :y\n, :z", "select /*PRG :x*/ a -- :y\n, $1", {"Z"}},
        NamedSqlCase{"select $q$ :in $q$, :out", "select $q$ :in $q$, $1", {"OUT"}},
        NamedSqlCase{"v := :1 ;", "v := $1 ;", {"1"}}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });
