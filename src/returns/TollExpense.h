#pragma once

#include <QDate>
#include <QString>

namespace rot::db {
class Database;
}

namespace rot::returns {

class ImportChecks;

// The toll of a PathFind route as a fleet expense of its load: the expense
// header (ORVEX_FRO.LANCAMENTO_DESPESA) and its toll item. Every problem is an
// inconsistency of the run (order 0, the load, the route's plate) and the work
// goes on; a failing statement is undone alone, as the ERP's server does.
class TollExpense {
public:
    TollExpense(db::Database &db, ImportChecks &checks, double idTipoDespesaPedagio);

    struct Viagem {
        QString placa;
        double romaneio = 0;
        int codigoVeiculo = 0; // 0: no vehicle
        double codigoEmpresa = 0;
        double kmInicial = 0;
        double kmFinal = 0;
        double quantidadeEntregas = 0;
        double valorPedagio = 0;
        QDate dataViagem;
        QDate dataFinalViagem;
    };

    // Counts each inconsistency it records in `inconsistencias`.
    void lancarDespesaPedagio(const Viagem &viagem, int &inconsistencias);

private:
    void registra(const Viagem &viagem, int &inconsistencias, const QString &texto);
    double controleDoRomaneio(double romaneio);

    db::Database &m_db;
    ImportChecks &m_checks;
    double m_idTipoDespesaPedagio;
};

} // namespace rot::returns
