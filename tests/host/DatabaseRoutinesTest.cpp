/*
 * Checks the free routines of DatabaseRoutines against a test database: the company name, the
 * current company and server time, the next sequence value, single-value lookups, configuration
 * reads and the orvex.clausula_in key list. SetUp adds company 7 and a sequence starting at 41.
 * errorOf turns the rot Error a routine throws into its message, so each test can compare the
 * exact wording. One test checks that a lost connection gets its own prefix before the server's
 * text, while any other failure keeps the server's text alone.
 */
#include "fixtures/TestDatabase.h"
#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"

#include <memory>

#include <gtest/gtest.h>

using namespace rot;

class DatabaseRoutines : public testing::Test {
protected:
    void SetUp() override
    {
        // The mixed-case name with accents feeds the upper-casing check of NomeEmpresa. The
        // sequence starts at 41, so the first call gives 41 and the next gives 42.
        db.exec(QStringLiteral(
            "insert into orvex_fis.empresa (codigo_empresa, razao_social) values (7, 'Laticínios são jorge ltda');"
            "create sequence orvex_ven.sq_teste_rotina start 41"));
    }
    // Returns the message of a thrown Error, or a marker that no expected message equals. Other
    // exception types are not caught here and fail the test.
    QString errorOf(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const Error &e) {
            return e.message();
        }
        return QStringLiteral("<no error>");
    }
    test::TestDatabase db;
};

TEST_F(DatabaseRoutines, NomeEmpresa)
{
    // Only the plain letters are raised to capitals, so í and ã come back unchanged. An unknown
    // code gives an empty string.
    EXPECT_EQ(NomeEmpresa(db.database(), 7), QStringLiteral("LATICíNIOS SãO JORGE LTDA"));
    EXPECT_EQ(NomeEmpresa(db.database(), 999), QString());
    // No statement for codes of zero or less: it works even without a connection.
    db.database().detach();
    // Any statement on this connection would fail, so getting <Todas> for 0 and -1 shows that
    // those codes are answered without reaching the server.
    db.database().setParams({QStringLiteral("SERVER NAME=dbname=nao_existe")});
    EXPECT_EQ(NomeEmpresa(db.database(), 0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(db.database(), -1), QStringLiteral("<Todas>"));
}

TEST_F(DatabaseRoutines, SessionReads)
{
    // fixa_sysdate pins the server time, so DataHoraServidor returns that instant rather than the
    // clock.
    db.exec(QStringLiteral("CALL orvex.pkg_orvex_set_empresa(7); CALL orvex.fixa_sysdate('2024-03-15 14:20:05')"));
    EXPECT_EQ(EmpresaAtual(db.database()), 7);
    EXPECT_EQ(DataHoraServidor(db.database()), QDateTime(QDate(2024, 3, 15), QTime(14, 20, 5)));
    EXPECT_EQ(UsuarioBanco(db.database()), QStringLiteral("postgres"));
    EXPECT_GT(CodigoUsuarioBanco(db.database()), 0);
}

TEST_F(DatabaseRoutines, ProximoSequencialTrimsTheNameAndHidesTheServerMessage)
{
    // Spaces around the name are dropped, and the capitalised name reaches the same sequence,
    // which is why the second call gives 42.
    EXPECT_EQ(ProximoSequencial(db.database(), QStringLiteral("  orvex_ven.sq_teste_rotina ")), 41.0);
    EXPECT_EQ(ProximoSequencial(db.database(), QStringLiteral("orvex_ven.SQ_TESTE_ROTINA")), 42.0);
    // The error names the trimmed sequence in the routine's own words rather than the server's
    // message. A name holding a quote and a comment mark is echoed verbatim in the same message.
    EXPECT_EQ(errorOf([&] { ProximoSequencial(db.database(), QStringLiteral(" sq_nenhuma ")); }),
              QStringLiteral("Sequence sq_nenhuma não existe!"));
    EXPECT_EQ(errorOf([&] { ProximoSequencial(db.database(), QStringLiteral("x'); drop table t; --")); }),
              QStringLiteral("Sequence x'); drop table t; -- não existe!"));
}

// A lost connection is told apart from any other failure, whatever the routine:
// the session ended by the server, or a state of class 08 or 57P01; any other
// state stays the server's own message (and a missing sequence stays one).
TEST_F(DatabaseRoutines, ALostConnectionIsNeverAMissingSequence)
{
    // The prefix ends in a newline, and the server's text follows it.
    const QString lost = QStringLiteral("A conexão com o banco de dados foi perdida.\n");
    struct Case {
        const char *name;
        const char *raise; // the state the server reports
        bool lostConnection;
    };
    // Raising a state from a function does not end the session, so the loop goes on to the next
    // case over the same connection.
    const Case cases[] = {
        {"connection failure", "08006", true},
        {"administrator ended the session", "57P01", true},
        {"an ordinary error", "P0001", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = errorOf([&] {
            // The function is recreated each time with the state of the case, then called through
            // a plain Query rather than through a routine.
            db.exec(QStringLiteral("create or replace function public.falha() returns void language plpgsql as"
                                   " $$ begin raise exception 'texto do servidor' using errcode = '%1'; end $$")
                        .arg(QLatin1String(c.raise)));
            db::Query(db.database(), QStringLiteral("select public.falha()")).exec();
        });
        EXPECT_EQ(message, c.lostConnection ? lost + QStringLiteral("texto do servidor") : QStringLiteral("texto do servidor"));
    }

    // The server ends the session: the next routine says so, with the server's words.
    std::unique_ptr<PGconn, void (*)(PGconn *)> other(db.connect(), &PQfinish);
    // The test's own session is ended by PID from the other session, so the next routine meets a
    // connection the server has closed.
    test::execOn(other.get(), QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(db.handle())));
    const QString message = errorOf([&] { ProximoSequencial(db.database(), QStringLiteral("orvex_ven.sq_teste_rotina")); });
    EXPECT_TRUE(message.startsWith(lost)) << message.toStdString();
    EXPECT_GT(message.size(), lost.size()) << "the server's text follows";
}

TEST_F(DatabaseRoutines, BuscaValorAndLeConfiguracao)
{
    // The arguments are the table, the result column, the key column and the key value; the names
    // may be given in capitals.
    EXPECT_EQ(BuscaValor(db.database(), QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                         QStringLiteral("CODIGO_EMPRESA"), db::Value(7)).toText(),
              QStringLiteral("Laticínios são jorge ltda"));
    // A further condition that matches no row gives a null value, not an error.
    EXPECT_TRUE(BuscaValor(db.database(), QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("CODIGO_EMPRESA"), db::Value(7), QStringLiteral("1 = 0 or 1 = 0"))
                    .isNull());
    EXPECT_EQ(errorOf([&] {
                  // A table name followed by a semicolon and more text is refused, and the message
                  // quotes it whole.
                  BuscaValor(db.database(), QStringLiteral("ORVEX_FIS.EMPRESA; drop table x"), QStringLiteral("A"),
                             QStringLiteral("B"), db::Value(1));
              }),
              QStringLiteral("Nome inválido para tabela ou coluna: \"ORVEX_FIS.EMPRESA; drop table x\""));
    // A configuration name that is not a plain column name throws Error.
    EXPECT_THROW(LeConfiguracao(db.database(), QStringLiteral("1 from pg_shadow --")), Error);
    // With one configuration row the column is read from that row; with none, the read gives null.
    db.exec(QStringLiteral("delete from orvex.config_orvex;"
                           "insert into orvex.config_orvex (id_config, nome_instalacao) values (1, 'Matriz')"));
    EXPECT_EQ(LeConfiguracao(db.database(), QStringLiteral("NOME_INSTALACAO")).toText(), QStringLiteral("Matriz"));
    db.exec(QStringLiteral("delete from orvex.config_orvex"));
    EXPECT_TRUE(LeConfiguracao(db.database(), QStringLiteral("NOME_INSTALACAO")).isNull());
}

TEST_F(DatabaseRoutines, KeyListTakesEachTypeInItsColumn)
{
    // Numbers of type int, short and double go to numero, a date goes to data and text goes to
    // caracter. bool, qlonglong, uint and an empty QVariant are each refused with the same
    // message.
    LimpaClausulaIn(db.database(), 3);
    InsereClausulaIn(db.database(), 3, QVariant(int(15)));
    InsereClausulaIn(db.database(), 3, QVariant(short(16)));
    InsereClausulaIn(db.database(), 3, QVariant(2.5));
    InsereClausulaIn(db.database(), 3, QVariant(QDate(2024, 2, 29)));
    InsereClausulaIn(db.database(), 3, QVariant(QStringLiteral("abc")));
    for (const QVariant &invalid : {QVariant(true), QVariant(qlonglong(1)), QVariant(uint(1)), QVariant()})
        EXPECT_EQ(errorOf([&] { InsereClausulaIn(db.database(), 3, invalid); }), QStringLiteral("Tipo de dado inválido!"));
    // coalesce picks whichever of the three columns the row filled, and order by 1 sorts those
    // values as text. That is why 15, 16 and 2.5 come before the date and abc.
    db::Query q(db.database(), QStringLiteral(
        "select coalesce(numero::text, to_char(data, 'DD/MM/YYYY'), caracter) v from orvex.clausula_in where chave = 3 order by 1"));
    q.open();
    QStringList values;
    for (q.first(); !q.eof(); q.next())
        values << q.field(QStringLiteral("v")).toText();
    EXPECT_EQ(values, QStringList({"15", "16", "2.5", "29/02/2024", "abc"}));
    LimpaClausulaIn(db.database(), 3);
    // The count covers the whole table, so clearing key 3 left no rows at all.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex.clausula_in")), QStringLiteral("0"));
}

TEST_F(DatabaseRoutines, KeyListTakesManyNumbersAtOnce)
{
    // An empty list adds nothing and raises no error. Duplicates are kept, and every value lands
    // in numero with data and caracter left null.
    InsereClausulaIn(db.database(), 5, QList<double>{});
    InsereClausulaIn(db.database(), 5, QList<double>{123456789012345.0, 7, 7, 0.5});
    // Sorted by numero as a number, so 0.5 comes first and 123456789012345 comes last, printed
    // without a fraction.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(numero::text, ',' order by numero) from orvex.clausula_in"
                                       " where chave = 5 and data is null and caracter is null")),
              QStringLiteral("0.5,7,7,123456789012345"));
}
