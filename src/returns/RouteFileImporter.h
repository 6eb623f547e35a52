#pragma once

#include "returns/ImportChecks.h"
#include "returns/ImportResult.h"
#include "returns/RouteReturn.h"

#include <QString>
#include <vector>
#include <QCoreApplication>

namespace rot::db {
class Database;
}
namespace rot::ui {
class DialogService;
class Progress;
enum class MessageKind;
}

namespace rot::returns {

class ReturnFileReader;
class ReturnParser;

// The run of a file import as the user sees it: reads the chosen file, parses
// it into routes, applies them in one transaction and shows the final message.
// Its result tells whether the file was imported, had inconsistent routed
// orders (listed by inconsistencias()) or was stopped by an error. A dry run
// does and reports everything, then rolls back.
class RouteFileImporter {
    Q_DECLARE_TR_FUNCTIONS(rot::returns::RouteFileImporter)

public:
    RouteFileImporter(db::Database &db, ui::DialogService &dialogs, ui::Progress &progress);

    void setIdTipoDespesaPedagio(double id) { m_idTipoDespesaPedagio = id; }
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }
    // How many stops the import takes from the file at a time (ReturnStream).
    void setStopsPerPart(int stops) { m_stopsPerPart = stops; }

    // A file that is not a regular one, is over the size limit or is empty is
    // refused with its own message before it is read. Roadnet: a file that
    // cannot be opened is an error for the caller (it throws); PathFind reports
    // it as its own failure. Reading shows its progress before the routes are written.
    // parser: the return file's format, as the company's routing system gives it.
    ImportResult processaRetorno(ReturnParser &parser, const QString &caminho, double codigoEmpresa);

    const Inconsistencias &inconsistencias() const { return m_checks.inconsistencias(); }

private:
    ImportResult run(ReturnParser &parser, const QString &caminho, ReturnFileReader &reader, double codigoEmpresa);
    void show(ui::MessageKind kind, const QString &text);
    ImportResult falha(const QString &erro);

    db::Database &m_db;
    ui::DialogService &m_dialogs;
    ui::Progress &m_progress;
    ImportChecks m_checks;
    double m_idTipoDespesaPedagio = 0;
    bool m_dryRun = false;
    int m_stopsPerPart = 10000;
};

} // namespace rot::returns
