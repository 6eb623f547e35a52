#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace rot::db {
class Database;
class Query;
class TransactionGuard;
} // namespace rot::db
namespace rot::ui {
class DialogService;
class Progress;
} // namespace rot::ui

namespace rot {

class FileBatch;
struct FreeFileName;

// What every export writer needs: the session, the export folder
// (CAMINHO_GRAVACAO_ARQUIVO_EXP as stored), the company, and where to report.
// With files, the writers' finished files wait there (and their success
// messages with them) until the caller publishes them; without, each writer
// puts its files in place when it succeeds.
struct ExportContext {
    db::Database &database;
    ui::Progress &progress;
    ui::DialogService &dialogs;
    QString folder;
    double companyCode = 0;
    FileBatch *files = nullptr;
};

// The one face of the export file writers: each concrete writer has a
// write(...) that returns false on failure. A writer shows its own success and
// failure messages; on failure no file of it is left on disk, errorString()
// says why and the caller writes no further file and no status row.
class ExportWriter {
public:
    explicit ExportWriter(const ExportContext &context);
    virtual ~ExportWriter();

    ExportWriter(const ExportWriter &) = delete;
    ExportWriter &operator=(const ExportWriter &) = delete;

    const QString &errorString() const { return m_error; }
    // The file handed back (for the Roadnet and PathFind order writers the
    // order file): full path and bare name, as published once the files are in
    // place; empty when none was written.
    QString filePath() const;
    QString fileName() const;

protected:
    const ExportContext &context() const { return m_context; }
    void begin();                         // clears the last result
    void setWritten(const QString &path); // the file handed back
    // Shows "Não foi possível gerar o arquivo de remessa para <subject>! \r
    // Ocorreu o seguinte erro: <message>" and keeps the message; returns false.
    bool fail(const QString &subject, const QString &message);
    void setError(const QString &message) { m_error = message; }

    // The common steps of the writers: runs body and turns any error it raises
    // into fail(subject, its text), but for a lost connection, which goes on
    // to the caller. When the context has no batch, the files go in place once
    // body succeeded.
    bool run(const QString &subject, const std::function<void()> &body);
    // Where the files being written wait: the context's batch, else the writer's own.
    FileBatch *files() const;
    // Closes the query, sets CODIGO_EMPRESA when asked, opens it.
    void reopen(db::Query &query, bool setCompany) const;
    // The same, opened in batches (db::Query::openInBatches): a walk over any
    // number of orders holds one batch. The cursors live in the open transaction,
    // else in one of the writer's own for as long as it lasts.
    void reopenInBatches(db::Query &query, bool setCompany);
    // The dated export file name for prefix (server date); creates the folder.
    FreeFileName datedFileName(const QString &prefix) const;
    // Where a file of this writer went once published.
    QString publishedAs(const QString &path) const;
    // Label "...", the bar's maximum, then "Gerando arquivo <path>...".
    void startProgress(int maximum, const QString &path) const;
    // Shown once the files are in place.
    void informSuccess(const QString &text) const;

private:
    ExportContext m_context;
    QString m_error;
    QString m_filePath;
    std::unique_ptr<FileBatch> m_ownFiles;
    std::unique_ptr<db::TransactionGuard> m_cursorTransaction;
};

} // namespace rot
