/*
 * Tests TF_Erro, which turns a raw database error into the wording it shows in a modal window and
 * keeps the raw text as sMensagemTecnica. ModalWatcher records the title of each modal shown and
 * hands the modal to the callback given to then, which is how the tests read the shown text. A
 * text holding the upper-case CTB_ONLINE marker is not shown as an ordinary error. Pending
 * accounting inconsistencies, when there are any, are listed in their own screen and cleared
 * afterwards.
 */
#include "fixtures/Application.h"
#include "fixtures/ModalWatcher.h"
#include "fixtures/TestDatabase.h"
#include "host/widgets/AccountingInconsistencies.h"
#include "host/widgets/ErrorScreen.h"
#include "platform/db/Query.h"
#include "platform/widgets/grid/DataGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace rot;

class ErrorScreen : public testing::Test, protected test::WithApplication {
protected:
    void SetUp() override
    {
        // The wording is read through this database; when it cannot be read, the raw text is shown
        // as it came.
        erro.setDatabase(&db.database());
    }
    int inconsistencyRows() { return db.scalar(QStringLiteral("select count(*) from orvex_fis.inconsistencia_contabilizacao")).toInt(); }
    // Uses company 1, and a description repeated 30 times so the screen gets a long text.
    void addPendingInconsistency(const QString &documento)
    {
        db.exec(QStringLiteral("insert into orvex_fis.inconsistencia_contabil_pendente "
                               "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                               "values (1, '2024-03-15', 'CH1', 'NFS', '%1', repeat('Conta sem saldo ', 30))").arg(documento));
    }

    test::TestDatabase db;
    TF_Erro erro;
};

TEST_F(ErrorScreen, ShowsTheDatabaseWordingAndKeepsTheRawText)
{
    const QString raw = QStringLiteral("duplicate key value violates unique constraint \"pedido_pkey\"");
    test::ModalWatcher watcher;
    QString shown;
    watcher.then([&](QWidget *modal) { shown = modal->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(); });
    erro.Translate(nullptr, raw);
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Mensagem")});
    // The constraint name is lifted from the raw text and placed in parentheses at the end of the
    // wording.
    EXPECT_EQ(shown, QStringLiteral("Registro já cadastrado. Não é permitido gravar valores duplicados (pedido_pkey)."));
    EXPECT_EQ(erro.sMensagemTecnica(), raw);
}

TEST_F(ErrorScreen, CopiesTheWordingAndRawTextOfTheLastError)
{
    test::ModalWatcher watcher;
    // Only the last error is copied: the wording first, then the raw text, each under its heading.
    erro.Translate(nullptr, QStringLiteral("primeiro erro"));
    erro.Translate(nullptr, QStringLiteral("permission denied for table pedido"));
    erro.copiarInformacoesTecnicas();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n"
                             "Usuário sem permissão para executar esta operação. Contate o administrador do sistema.\n"
                             "\n"
                             "****** Mensagem Técnica ******\n"
                             "permission denied for table pedido"));
}

TEST_F(ErrorScreen, ShowsTheRawTextWhenTheWordingCannotBeRead)
{
    // This database cannot connect, so the wording cannot be read.
    erro.setDatabase(nullptr);
    db::Database lost;
    lost.setParams({QStringLiteral("SERVER NAME=dbname=banco_que_nao_existe")});
    erro.setDatabase(&lost);
    test::ModalWatcher watcher;
    QString shown;
    watcher.then([&](QWidget *modal) { shown = modal->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(); });
    erro.Translate(nullptr, QStringLiteral("server closed the connection unexpectedly"));
    EXPECT_EQ(shown, QStringLiteral("server closed the connection unexpectedly"));
}

TEST_F(ErrorScreen, AccountingErrorWithoutRowsShowsNothingAndClears)
{
    test::ModalWatcher watcher;
    erro.Translate(nullptr, QStringLiteral("primeiro"));
    // An accounting error with no pending rows opens no window and leaves sMensagemTecnica at the
    // previous error.
    erro.Translate(nullptr, QStringLiteral("ORA-20001: CTB_ONLINE falhou"));
    // Events queued on the loop run before counting, so a window posted rather than opened at once
    // would also be seen.
    QApplication::processEvents();
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Mensagem")});
    EXPECT_EQ(erro.sMensagemTecnica(), QStringLiteral("primeiro"));
    EXPECT_EQ(inconsistencyRows(), 0);
}

TEST_F(ErrorScreen, AccountingErrorWithRowsListsThemThenClearsThem)
{
    addPendingInconsistency(QStringLiteral("101"));
    addPendingInconsistency(QStringLiteral("102"));
    test::ModalWatcher watcher;
    int listed = -1;
    QString footer;
    watcher.then([&](QWidget *modal) {
        auto *screen = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(modal);
        ASSERT_NE(screen, nullptr);
        listed = screen->Q_Inconsistencia().recordCount();
        footer = screen->cxGrid().footerText(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"));
    });
    // The marker counts anywhere in the text, not just at its start.
    erro.Translate(nullptr, QStringLiteral("erro 20999 CTB_ONLINE: lançamento sem conta"));
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Inconsistências Contábeis")});
    EXPECT_EQ(listed, 2);
    // The footer under the company column counts the two listed rows.
    EXPECT_EQ(footer, QStringLiteral("Total:2"));
    // Once the screen is done, both the listed rows and the pending ones are gone.
    EXPECT_EQ(inconsistencyRows(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_fis.inconsistencia_contabil_pendente")), QStringLiteral("0"));
}

TEST_F(ErrorScreen, LowerCaseMarkerIsAnOrdinaryError)
{
    addPendingInconsistency(QStringLiteral("101"));
    test::ModalWatcher watcher;
    // Lower case is not the marker, so the error is shown as an ordinary one and the pending row
    // stays.
    erro.Translate(nullptr, QStringLiteral("ctb_online falhou"));
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("Mensagem")});
    EXPECT_EQ(erro.sMensagemTecnica(), QStringLiteral("ctb_online falhou"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from orvex_fis.inconsistencia_contabil_pendente")), QStringLiteral("1"));
}
