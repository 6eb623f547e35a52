#pragma once

#include "returns/RouteReturn.h"

#include <QByteArray>
#include <QString>

namespace rot::db {
class Database;
}
namespace rot::ui {
class Progress;
}

namespace rot::returns {

class ImportChecks;

// Writes the routes of a parsed return file in one transaction: the register
// row, one load per route, the detail row and order update per accepted stop,
// the PathFind toll expenses, the file's bytes and the sequence adjustment.
// Any inconsistency rolls everything back; so does a dry run. An error leaves
// through an exception after the rollback.
//
// Progress: shown once the register row exists, the label names each load
// once it is written, the position counts the stops done.
class RouteImport {
public:
    struct Arquivo {
        QString nome;     // NOME_ARQUIVO: the name without its folder
        QByteArray bytes; // ARQUIVO
    };
    struct Resultado {
        double idRetorno = 0;   // the register row (gone again unless committed)
        int aceitos = 0;        // orders tied to a load
        int inconsistencias = 0;
        bool committed = false;
        // Trip-monitoring layout: the last stop's idRoute differs from the file's.
        bool ultimaRotaDiferente = false;
    };

    RouteImport(db::Database &db, ImportChecks &checks, ui::Progress &progress);

    void setIdTipoDespesaPedagio(double id) { m_idTipoDespesaPedagio = id; }
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }

    Resultado apply(const RetornoRotas &retorno, double codigoEmpresa, const Arquivo &arquivo);

private:
    db::Database &m_db;
    ImportChecks &m_checks;
    ui::Progress &m_progress;
    double m_idTipoDespesaPedagio = 0;
    bool m_dryRun = false;
};

} // namespace rot::returns
