// The database choosing a run as the victim of a conflict with another
// workstation (a deadlock, raised here by a trigger as the server raises it):
// the run goes again and finishes as if nothing happened; when the conflict
// does not go away, the clerk reads words, never the server's text.
#include "cli/PendingOrders.h"
#include "cli/ProgramRun.h"
#include "fixtures/TestDatabase.h"
#include "screen/OrderRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rot::test {
namespace {

const QString kWords = QStringLiteral("Outra estação está usando os mesmos registros; tente novamente.");

struct Conflict {
    const char *name;
    const char *table; // where the run meets the conflict
    bool lasting;      // on every run, or only on the first
};

const Conflict kConflicts[] = {
    {"ExportOnce", "orvex_ven.pedido_integracao", false},
    {"ExportAlways", "orvex_ven.pedido_integracao", true},
    {"ImportOnce", "orvex_ven.retorno_roteirizador", false},
    {"ImportAlways", "orvex_ven.retorno_roteirizador", true},
};

class WorkstationConflict : public testing::TestWithParam<Conflict> {
protected:
    WorkstationConflict() : rows(db)
    {
        insertPendingOrders(db, 1, 3);
        db.exec(QStringLiteral(
                    "update orvex_ven.parametros set layout_exportacao_dados = 5, caminho_gravacao_arquivo_exp = '%1'"
                    " where codigo_empresa = 1;"
                    "insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo)"
                    " values (1, 'ABC-1234', 'A');"
                    // A sequence is not rolled back with the run: it numbers the runs (transactions)
                    // that reached the table, once each, whatever their number of statements there.
                    "create sequence public.conflitos;"
                    "create function public.conflito() returns trigger language plpgsql as $$"
                    " declare run bigint := nullif(current_setting('conflito.run', true), '')::bigint; begin"
                    " if run is null then run := nextval('public.conflitos');"
                    " perform set_config('conflito.run', run::text, true); end if;"
                    " if run <= %2 then"
                    " raise exception 'deadlock detected' using errcode = 'deadlock_detected'; end if;"
                    " return null; end $$;"
                    "create trigger conflito after insert or update on %3"
                    " for each statement execute function public.conflito()")
                    .arg(folder.path(), GetParam().lasting ? QStringLiteral("1000") : QStringLiteral("1"),
                         QString::fromUtf8(GetParam().table)));
        sent = QDir(folder.path()).filePath(QStringLiteral("retorno.txt"));
        QFile file(sent);
        file.open(QIODevice::WriteOnly);
        file.write("H\r\nABC-1234;10;1;2024-03-15;2;1;0;0;\r\nABC-1234;10;2;2024-03-15;1;1;0;0;\r\n");
    }

    int runs() { return db.scalar(QStringLiteral("select last_value from public.conflitos")).toInt(); }

    TestDatabase db;
    OrderRows rows;
    QTemporaryDir folder;
    QString sent;
};

TEST_P(WorkstationConflict, TheRunGoesAgainAndAConflictThatStaysIsSaidInWords)
{
    const Conflict &c = GetParam();
    const bool exporting = QByteArray(c.name).startsWith("Export");
    const ProgramOutcome outcome = exporting
        ? runProgram({"export", "--company", "1", "--from", "01/03/2024", "--to", "15/03/2024", "--all"}, db.conninfo())
        : runProgram({"import", "--company", "1", sent}, db.conninfo());

    for (const char *serverText : {"deadlock", "ERROR", "ERRO"})
        EXPECT_FALSE(outcome.err.contains(QLatin1String(serverText))) << outcome.err.toStdString();
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*-15-03-2024*")}, QDir::Files | QDir::Hidden);
    if (c.lasting) {
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.err.contains(kWords)) << outcome.err.toStdString();
        EXPECT_EQ(runs(), 3) << "three runs in all, each stopped at its first statement there";
        EXPECT_TRUE(outcome.lines.isEmpty());
        EXPECT_TRUE(files.isEmpty()) << files.join(u' ').toStdString();
        return;
    }
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_FALSE(outcome.err.contains(kWords));
    EXPECT_EQ(runs(), 2) << "the first run met the conflict and the second went through";
    if (exporting) {
        // The first run's files were withdrawn: the second's take the plain names.
        EXPECT_EQ(files, (QStringList{QStringLiteral("Pedido-15-03-2024.txt"), QStringLiteral("Produto-15-03-2024.txt")}));
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_ven.pedido_integracao")), QStringLiteral("3"));
    } else {
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_ven.retorno_roteirizador")), QStringLiteral("1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, WorkstationConflict, testing::ValuesIn(kConflicts),
                         [](const testing::TestParamInfo<Conflict> &info) { return std::string(info.param.name); });

} // namespace
} // namespace rot::test
