/*
 * Serves as the shared base of the export writers. run clears the last result, runs a writing body
 * against a FileBatch and turns any std::exception into an error message and false. The batch is
 * the context's shared one when there is one; otherwise the writer's own batch is created fresh
 * and published after a successful body. A lost connection is passed on after the path is cleared.
 * Helpers reopen queries with the company bound, open batched cursors inside a transaction held
 * for the writer's lifetime, name dated files, and drive the progress.
 */
#include "routing/ExportWriter.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/text/DatedFileName.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rot {

ExportWriter::ExportWriter(const ExportContext &context)
    : m_context(context)
{
}

ExportWriter::~ExportWriter() = default;

QString ExportWriter::filePath() const
{
    // The path the batch will publish the written file under, or empty when nothing was written.
    return publishedAs(m_filePath);
}

QString ExportWriter::fileName() const
{
    return m_filePath.isEmpty() ? QString() : QFileInfo(filePath()).fileName();
}

QString ExportWriter::publishedAs(const QString &path) const
{
    return path.isEmpty() ? path : files()->publishedAs(path);
}

void ExportWriter::begin()
{
    m_error.clear();
    m_filePath.clear();
    // A new batch is made on every run, so files left unpublished by an earlier failed run are not
    // published later.
    m_ownFiles = std::make_unique<FileBatch>(); // drops what an earlier call left unpublished
}

FileBatch *ExportWriter::files() const
{
    // The context's shared batch takes precedence; the writer's own batch is used only when the
    // context has none.
    return m_context.files ? m_context.files : m_ownFiles.get();
}

void ExportWriter::setWritten(const QString &path)
{
    m_filePath = path;
}

bool ExportWriter::fail(const QString &subject, const QString &message)
{
    m_error = message;
    // Clearing the path makes fileName() and filePath() report nothing after a failure.
    m_filePath.clear();
    m_context.dialogs.message(ui::MessageKind::Error,
                              QCoreApplication::translate("ExportWriter",
                                                          "Não foi possível gerar o arquivo de remessa para %1! \r"
                                                          "Ocorreu o seguinte erro: %2")
                                  .arg(subject, message));
    return false;
}

bool ExportWriter::run(const QString &subject, const std::function<void()> &body)
{
    begin();
    try {
        body();
        // Only the writer's own batch is published here; a shared batch is left for its owner to
        // publish.
        if (!m_context.files) {
            m_ownFiles->publish();
            m_ownFiles->announce();
        }
        return true;
    } catch (const db::ConnectionLost &) {
        m_filePath.clear();
        throw;
    } catch (const std::exception &e) {
        return fail(subject, messageOf(e));
    }
}

void ExportWriter::reopen(db::Query &query, bool setCompany) const
{
    query.close();
    if (setCompany)
        query.setParam(QStringLiteral("CODIGO_EMPRESA"), m_context.companyCode);
    query.open();
}

void ExportWriter::reopenInBatches(db::Query &query, bool setCompany)
{
    // Rows fetched per batch by openInBatches.
    constexpr int kBatchRows = 2000;
    query.close();
    if (setCompany)
        query.setParam(QStringLiteral("CODIGO_EMPRESA"), m_context.companyCode);
    // The guard is made only once, and only when the database is not already in a transaction.
    // begin does not reset it, so it lasts until the writer is destroyed.
    if (!m_cursorTransaction && !m_context.database.inTransaction())
        m_cursorTransaction = std::make_unique<db::TransactionGuard>(m_context.database);
    query.openInBatches(kBatchRows);
}

FreeFileName ExportWriter::datedFileName(const QString &prefix) const
{
    // The date comes from the database server's clock, not the workstation's.
    return datedExportName(m_context.folder, prefix, DataHoraServidor(m_context.database).date());
}

void ExportWriter::startProgress(int maximum, const QString &path) const
{
    m_context.progress.showProgress(maximum, QStringLiteral("..."));
    m_context.progress.setLabel(QCoreApplication::translate("ExportWriter", "Gerando arquivo %1...").arg(path));
}

void ExportWriter::informSuccess(const QString &text) const
{
    ui::DialogService &dialogs = m_context.dialogs;
    // text is copied into the callback, while dialogs is held by reference until the batch is
    // published.
    files()->afterPublish([&dialogs, text] { dialogs.message(ui::MessageKind::Information, text); });
}

} // namespace rot
