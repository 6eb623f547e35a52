#pragma once

#include "returns/ImportChecks.h"
#include "returns/RouteReturn.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

namespace rot::db {
class Database;
}
namespace rot::ui {
class Progress;
}

namespace rot::returns {

// Writes the routes of a parsed return file in one transaction: the register
// row with the file's bytes, one load per route, the detail row and order
// update per accepted stop, the PathFind toll expenses and the sequence
// adjustment. Set-based: the stops travel to the server in a few statements
// (the orders locked and read at once, the loads, details and order updates
// one statement each); the checks run here in stop order against what was read.
// Any inconsistency rolls everything back; so does a dry run. The loads carry
// provisional numbers until the import is to be kept, so neither takes a number
// from the load sequence. An error leaves through an exception after the rollback.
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
    // An accepted stop: its load and the idRoute written with it.
    struct Aceita {
        const Parada *parada;
        double romaneio;
        QString rotaId;
    };
    void insertLoads(const RetornoRotas &retorno, const QList<double> &romaneios, const VeiculosLidos &veiculos,
                     double codigoEmpresa, double idRetorno, const QString &frete, const QString &usuario);
    void insertDetails(const std::vector<Aceita> &aceitas, const QList<double> &ids, double codigoEmpresa,
                       double idRetorno);
    void updateOrders(const std::vector<Aceita> &aceitas, Roteirizador roteirizador, const QString &usuario,
                      const QDateTime &agora);

    db::Database &m_db;
    ImportChecks &m_checks;
    ui::Progress &m_progress;
    double m_idTipoDespesaPedagio = 0;
    bool m_dryRun = false;
};

} // namespace rot::returns
