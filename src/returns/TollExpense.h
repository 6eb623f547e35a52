#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <QCoreApplication>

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
    Q_DECLARE_TR_FUNCTIONS(rot::returns::TollExpense)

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

    // Returns how many inconsistencies it recorded.
    int lancarDespesaPedagio(const Viagem &viagem);

private:
    void registra(const Viagem &viagem, const QString &texto);
    // Runs a statement in a savepoint: its failure is undone alone and recorded.
    void undoneAloneOnFailure(const Viagem &viagem, const std::function<void()> &statement);
    double controleDoRomaneio(double romaneio);

    db::Database &m_db;
    ImportChecks &m_checks;
    double m_idTipoDespesaPedagio;
    int m_registradas = 0;
};

} // namespace rot::returns
