#pragma once

#include "returns/ImportChecks.h"
#include "returns/ImportResult.h"
#include "routing/visilog/VisilogRoutes.h"

#include <QString>
#include <QCoreApplication>

namespace rot::db {
class Database;
}
namespace rot::ui {
class DialogService;
class Progress;
}

namespace rot::returns {

// Turns the routes of a Visilog answer into loads of the company. Unlike the
// file imports, what is valid is kept: orders that fail a check are left out
// and their inconsistencies committed with the rest.
//
// processaRetorno is imported when nothing was inconsistent, inconsistent when
// something was (the form then lists key 1) or when the text is not JSON at
// all, and failed after an error (nothing kept). It shows its own final message.
class VisilogImporter {
    Q_DECLARE_TR_FUNCTIONS(rot::returns::VisilogImporter)

public:
    static const QString kFileName; // "WSVisilog.txt"

    VisilogImporter(db::Database &db, double codigoEmpresa, ui::DialogService &dialogs, ui::Progress &progress);

    // A dry run applies everything and rolls it back at the end.
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }

    ImportResult processaRetorno(const QString &arquivoJSon);

    const ImportChecks &checks() const { return m_checks; }

private:
    ImportResult run(const QString &arquivoJSon);
    double insertRegister();
    void importRoute(const VisilogRoute &route, double idRetorno, const QString &fretePadrao, const QString &usuario);
    void insertLoad(double romaneio, const QString &placa, int veiculo, const QString &fretePadrao,
                    const QString &usuario);
    void linkOrder(double idRetorno, double romaneio, const QString &placa, const VisilogOrder &order,
                   const QString &usuario);

    db::Database &m_db;
    double m_codigoEmpresa;
    ui::DialogService &m_dialogs;
    ui::Progress &m_progress;
    ImportChecks m_checks;
    bool m_dryRun = false;
    int m_inconsistencias = 0;
};

} // namespace rot::returns
