#pragma once

#include "returns/ImportChecks.h"
#include "returns/ReturnFile.h"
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

class ProvisionalLoads;

// Writes the routes of a return file in one transaction: the register row with
// the file's bytes, one load per route, the detail row and order update per
// accepted stop, the PathFind toll expenses and the sequence adjustment. The
// file's routes come a part at a time (ReturnStream); each part travels to the
// server in a few statements (its orders locked and read at once, its loads,
// details and order updates one statement each) and the checks run here in stop
// order against what was read, so memory follows the part, not the file.
// Any inconsistency rolls everything back; so does a dry run. The loads carry
// provisional numbers until the import is to be kept, so neither takes a number
// from the load sequence. An error leaves through an exception after the rollback;
// an error in the file's first part, before anything is written.
//
// Progress: shown once the register row exists, the label names each load
// by its place in the file, the position follows the lines read (0 to 100).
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

    Resultado apply(ReturnStream &rotas, double codigoEmpresa, const Arquivo &arquivo);

private:
    // An accepted stop: its load and the idRoute written with it.
    struct Aceita {
        const Parada *parada;
        double romaneio;
        QString rotaId;
    };
    // What the run carries from one part to the next.
    struct Corrida;

    double insertRegister(const Corrida &corrida, const Arquivo &arquivo);
    void applyPart(const std::vector<Rota> &rotas, Corrida &corrida, Resultado &resultado);
    void insertLoads(const std::vector<Rota> &rotas, const QList<double> &romaneios, const VeiculosLidos &veiculos,
                     const Corrida &corrida);
    void insertDetails(const std::vector<Aceita> &aceitas, const QList<double> &ids, double codigoEmpresa,
                       double idRetorno);
    void createTies();
    void stageTies(const std::vector<Aceita> &aceitas);
    // The orders of the part that an earlier part tied, tied in pedidos as well.
    void tiedEarlier(const QList<double> &pedidosDaParte, const ProvisionalLoads &cargas, PedidosLidos &pedidos);
    void tieOrders(const Corrida &corrida);

    db::Database &m_db;
    ImportChecks &m_checks;
    ui::Progress &m_progress;
    double m_idTipoDespesaPedagio = 0;
    bool m_dryRun = false;
};

} // namespace rot::returns
