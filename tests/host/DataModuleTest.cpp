/*
 * Exercises TDataModule_Library against a test database through its Database1 connection. The
 * fixture lends the test session to Database1 in SetUp and takes it back in TearDown, so rows the
 * test writes through db are seen by the module in the same session. Session parameters are rows
 * of orvex.orvex_session that LeParametrosSessao turns into text and then deletes. The OwnLogin
 * tests instead give the module its own connection parameters and check the state left after
 * login, and the captions test builds the module over a folder with and without a captions file.
 */
#include "fixtures/TestDatabase.h"
#include "host/DataModule.h"
#include "host/DatabaseRoutines.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/GridCaptions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rot;

class DataModule : public testing::Test {
protected:
    // Database1 works on the same handle as db, which is what lets LeParametrosSessao see the rows
    // written by addSessionRow.
    void SetUp() override { module.Database1().adopt(db.handle()); }
    // Detached before the members are destroyed, so the module no longer refers to the handle it
    // was lent.
    void TearDown() override { module.Database1().detach(); }

    // The third value goes to n_value, which sets the order in which the rows are read.
    void addSessionRow(const QString &name, const QString &value, int order)
    {
        db::Query q(db.database(), QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values (:n, :c, :o)"));
        q.setParam(QStringLiteral("n"), name);
        q.setParam(QStringLiteral("c"), value);
        q.setParam(QStringLiteral("o"), order);
        q.exec();
    }

    test::TestDatabase db;
    QTemporaryDir hostFolder;
    // Declared after hostFolder so that the folder already exists when this initializer reads its
    // path.
    TDataModule_Library module{hostFolder.path()};
};

TEST_F(DataModule, SessionParametersAreReadInOrderStrippedAndDeleted)
{
    // Only names that start with the upper-case *BDE* marker count. Read by n_value 1, 2, 3 they
    // give LANGUAGE, SERVER NAME and USER NAME, and every marker in a name is dropped, so
    // *BDE*SERVER*BDE* NAME becomes SERVER NAME. The lower-case *bde* row and OUTRO are neither
    // read nor deleted.
    addSessionRow(QStringLiteral("*BDE*USER NAME"), QStringLiteral("X"), 3);
    addSessionRow(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    addSessionRow(QStringLiteral("*BDE*SERVER*BDE* NAME"), QStringLiteral("erp"), 2);
    addSessionRow(QStringLiteral("*bde*LANGUAGE"), QStringLiteral("3"), 0);
    addSessionRow(QStringLiteral("OUTRO"), QStringLiteral("y"), 4);

    EXPECT_EQ(module.LeParametrosSessao(), QStringLiteral("LANGUAGE=2\nSERVER NAME=erp\nUSER NAME=X"));

    db::Query left(db.database(), QStringLiteral("select name from orvex.orvex_session order by name"));
    left.open();
    ASSERT_EQ(left.recordCount(), 2);
    EXPECT_EQ(left.value(0, 0).toText(), QStringLiteral("*bde*LANGUAGE"));
    EXPECT_EQ(left.value(1, 0).toText(), QStringLiteral("OUTRO"));
    // The rows that were read have been deleted, so a second read finds nothing.
    EXPECT_EQ(module.LeParametrosSessao(), QString());
}

TEST_F(DataModule, SessionParametersAreNotSeenByAnotherSession)
{
    PGconn *other = db.connect();
    // The other session still counts its own row afterwards, so the module neither sees nor
    // deletes the rows of another session.
    test::execOn(other, QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)"));
    EXPECT_EQ(module.LeParametrosSessao(), QString());
    EXPECT_EQ(test::scalarOn(other, QStringLiteral("select count(*) from orvex.orvex_session")), QStringLiteral("1"));
    PQfinish(other);
}

TEST_F(DataModule, SetEmpresaMakesTheCompanyCurrent)
{
    module.SetEmpresa(5);
    EXPECT_EQ(EmpresaAtual(module.Database1()), 5);
}

class OwnLogin : public testing::TestWithParam<std::pair<const char *, int>> {};

// A DEFAULT COMPANY of 12 makes company 12 current, while text that is not a number, or nothing at
// all, gives 1.
TEST_P(OwnLogin, AfterConnectTakesTheRoleFormatsAndDefaultCompany)
{
    test::TestDatabase db;
    QTemporaryDir hostFolder;
    TDataModule_Library module(hostFolder.path());
    module.Database1().setParams({QStringLiteral("SERVER NAME=") + db.conninfo(), QStringLiteral("USER NAME=postgres"),
                                  QStringLiteral("DEFAULT COMPANY=") + QString::fromUtf8(GetParam().first)});
    // The login surfaces when EmpresaAtual first needs the connection. The session then runs as
    // orvex_user even though the parameters name postgres, with DateStyle set to ISO, DMY.
    EXPECT_EQ(EmpresaAtual(module.Database1()), GetParam().second);
    db::Query q(module.Database1(), QStringLiteral("select current_user::text papel, current_setting('DateStyle') estilo"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("papel")).toText(), QStringLiteral("orvex_user"));
    EXPECT_EQ(q.field(QStringLiteral("estilo")).toText(), QStringLiteral("ISO, DMY"));
}

INSTANTIATE_TEST_SUITE_P(DefaultCompany, OwnLogin,
                         testing::Values(std::pair{"12", 12}, std::pair{"letras", 1}, std::pair{"", 1}));

TEST(OwnLoginPassword, AWrongRolePasswordRefusesTheLogin)
{
    test::TestDatabase db;
    QTemporaryDir hostFolder;
    // Saved here and put back at the end so that later tests in the process see the variable as it
    // was. EXPECT_THROW does not stop the test, so the restore is reached even when an expectation
    // fails.
    const QByteArray saved = qgetenv("ROTEIRIZACAO_ROLE_PASSWORD");
    qputenv("ROTEIRIZACAO_ROLE_PASSWORD", "ERRADA");
    TDataModule_Library module(hostFolder.path());
    module.Database1().setParams({QStringLiteral("SERVER NAME=") + db.conninfo(), QStringLiteral("USER NAME=postgres")});
    EXPECT_THROW(EmpresaAtual(module.Database1()), db::DbError);
    // A refused login leaves the module without a connection.
    EXPECT_FALSE(module.Database1().isConnected());
    if (saved.isNull())
        qunsetenv("ROTEIRIZACAO_ROLE_PASSWORD");
    else
        qputenv("ROTEIRIZACAO_ROLE_PASSWORD", saved);
}

TEST(GridCaptionsFile, ACaptionsFileBesideTheHostReplacesTheGridsOwnCaptions)
{
    QTemporaryDir withFile;
    QFile file(withFile.filePath(QStringLiteral("traducaodevexpress.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The expected caption is the one under [Espanol], not the one under [Portugues].
    file.write("[Portugues]\nGridFilterAll=(Todos os registros)\n[Espanol]\nGridFilterAll=(Todos los registros)\n");
    file.close();
    {
        TDataModule_Library module(withFile.path());
        EXPECT_EQ(ui::GridCaptions::text(QStringLiteral("GridFilterAll"), QStringLiteral("(Todos)")),
                  QStringLiteral("(Todos los registros)"));
    }
    // GridCaptions is reached through static calls, so what the first module loaded outlives that
    // module. reset clears it so that the module without a file shows the default text passed to
    // text().
    ui::GridCaptions::reset();
    QTemporaryDir withoutFile;
    TDataModule_Library module(withoutFile.path());
    EXPECT_EQ(ui::GridCaptions::text(QStringLiteral("GridFilterAll"), QStringLiteral("(Todos)")), QStringLiteral("(Todos)"));
}
