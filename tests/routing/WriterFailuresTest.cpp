/*
 * Runs every PathFind and Roadnet writer against folders where writing must fail. It checks that
 * each returns false, shows exactly one Error message naming its subject and the cause, and leaves
 * no file. A table pairs each writer with the subject word of its message; the two writers that
 * take a query get one built from the export SQL. A last test checks that the export run refuses
 * layout 4 before touching the folder or the status table.
 */
#include "routing/ExportFixture.h"

#include "orders/OrderExportRun.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "routing/ExportQueries.h"
#include "routing/pathfind/PathFindWriters.h"
#include "routing/roadnet/RoadnetWriters.h"
#include "routing/RoutingSystems.h"

#include <QFileInfo>
#include <functional>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace rot::test {
namespace {

struct WriterCase {
    // This is the subject word the writer's message uses, held as UTF-8.
    const char *subject;
    // Runs one writer in the context; returns what write() returned.
    std::function<bool(ExportContext, db::Database &)> write;
};

// There are seven cases: two order writers, two client writers, two product writers and the
// vehicle writer.
const WriterCase kWriters[] = {
    {"pedidos", [](ExportContext c, db::Database &) { return RoadnetOrderWriter(c).write(); }},
    {"pedidos", [](ExportContext c, db::Database &) { return PathFindOrderWriter(c).write(); }},
    {"clientes", [](ExportContext c, db::Database &) { return PathFindClientWriter(c).write(); }},
    {"clientes",
     [](ExportContext c, db::Database &d) {
         // The query is built on the database passed in, the same one the context holds.
         db::Query clients(d, remessaClienteSql());
         return RoadnetClientWriter(c).write(clients);
     }},
    {"produtos", [](ExportContext c, db::Database &) { return PathFindProductWriter(c).write(); }},
    {"produtos",
     [](ExportContext c, db::Database &d) {
         db::Query products(d, cargaInicialProdutoSql());
         return RoadnetProductWriter(c).write(products, true);
     }},
    {"veículos", [](ExportContext c, db::Database &) { return PathFindVehicleWriter(c).write(); }},
};

// Keeps every message; the failure text ends with the system's own words, which vary.
class RecordingDialogs : public ui::DialogService {
public:
    // Messages need no expectation set beforehand; each is kept in order for the test to read.
    void message(ui::MessageKind kind, const QString &text, const QString &) override
    {
        messages.push_back({kind, text});
    }
    // Every question is answered no, and the file dialogs below give an empty name.
    bool confirm(const QString &, const QString &, ui::QuestionIcon) override { return false; }
    QString saveFileName(const ui::FileDialogRequest &) override { return {}; }
    QString openFileName(const ui::FileDialogRequest &) override { return {}; }

    std::vector<ScriptedDialogs::Message> messages;
};

class WriterFailuresTest : public ExportTest {
protected:
    WriterFailuresTest()
    {
        // Order 1 with an item, and 1 in key lists 1 and 2, give the order and vehicle writers
        // keys to read.
        rows.pedido(1);
        rows.item(1);
        keyList(1, {1});
        keyList(2, {1});
    }

    // Every writer fails with its subject's message naming the cause, leaves
    // no file and tells its caller.
    void expectEveryWriterFails(const QString &exportFolder, const QString &cause)
    {
        for (const WriterCase &w : kWriters) {
            // A fresh recorder for each writer means exactly one message is counted per writer.
            RecordingDialogs recorded;
            // The context is built by hand so that it carries the given folder and the recorder.
            ExportContext c{db.database(), progress, recorded, exportFolder, 1};
            EXPECT_FALSE(w.write(c, db.database())) << w.subject;
            ASSERT_EQ(recorded.messages.size(), 1u) << w.subject;
            EXPECT_EQ(recorded.messages[0].kind, ui::MessageKind::Error);
            const QString text = recorded.messages[0].text;
            // fromUtf8 is needed because "veículos" holds a non-ASCII letter.
            EXPECT_TRUE(text.startsWith(QStringLiteral("Não foi possível gerar o arquivo de remessa para %1! \r"
                                                       "Ocorreu o seguinte erro: ")
                                            .arg(QString::fromUtf8(w.subject))))
                << text.toStdString();
            EXPECT_TRUE(text.contains(cause)) << text.toStdString();
        }
    }
};

TEST_F(WriterFailuresTest, ExportFolderThatCannotBeCreated)
{
    // A plain file named "arquivo" makes "arquivo/remessa" impossible to create as a folder.
    QFile blocker(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = dir.filePath(QStringLiteral("arquivo/remessa"));
    expectEveryWriterFails(impossible, QStringLiteral("Não foi possível criar a pasta \"%1\".")
                                           .arg(QDir::toNativeSeparators(impossible)));
    // Not even part of the path was left behind.
    EXPECT_FALSE(QFileInfo::exists(impossible));
}

// A folder where no file can be made: read-only for an ordinary user; root
// writes anywhere on a disk, so it gets a folder of the kernel's instead.
TEST_F(WriterFailuresTest, FolderWhereNoFileCanBeWritten)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows ignores a folder's read-only attribute, and Wine's root writes anywhere";
#else
    QString readOnly = dir.filePath(QStringLiteral("somente-leitura"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // The owner keeps read and execute but not write.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // root ignores those permissions, so /proc/self, where no file can be created, is used in its
    // place.
    if (geteuid() == 0)
        readOnly = QStringLiteral("/proc/self");
    expectEveryWriterFails(readOnly, QStringLiteral("Não foi possível criar o arquivo"));
    // /proc/self is never empty, so the emptiness check applies to the read-only folder only.
    if (geteuid() != 0)
        EXPECT_TRUE(QDir(readOnly).isEmpty());
    // Write permission is restored by the original path, so the temporary directory can be
    // removed.
    QFile::setPermissions(dir.filePath(QStringLiteral("somente-leitura")), QFileDevice::ReadOwner
                                                                              | QFileDevice::WriteOwner
                                                                              | QFileDevice::ExeOwner);
#endif
}

// Layout 4 sends through the monitoring platform: the export run asks nothing
// and writes no file, whatever is ticked.
TEST_F(WriterFailuresTest, TheExportRunRefusesTheMonitoringLayout)
{
    RecordingDialogs recorded;
    // The run gets layout 4 from routingSystem and the recorder as its dialogs.
    OrderExportRun run({db.database(), progress, recorded, folder, 1}, routing::routingSystem(4));
    db::Query pendentes(db.database(), QStringLiteral("select 1 as sequencial_pedido, 1 as selecionado"));
    pendentes.open();
    // The refusal is one Error message followed by a thrown Abort.
    EXPECT_THROW(run.run(ExportList::Pendentes, pendentes, {0}), Abort);
    ASSERT_EQ(recorded.messages.size(), 1u);
    EXPECT_EQ(recorded.messages[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(recorded.messages[0].text, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Os pedidos desta empresa são enviados"
                                                        " pela plataforma de monitoramento, não por arquivo."));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // No status row was written.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_ven.pedido_integracao")), QStringLiteral("0"));
}

} // namespace
} // namespace rot::test
