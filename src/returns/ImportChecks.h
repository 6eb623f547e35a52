#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace rot::db {
class Database;
}

namespace rot::returns {

class ProvisionalLoads;

// One inconsistency of an import run, as the importer forms list it.
struct Inconsistencia {
    double id = 0;                 // ID_INCONSISTENCIA
    double romaneio = 0;           // SEQUENCIAL_ROMANEIO: the load being built
    double pedido = 0;             // SEQUENCIAL_PEDIDO; 0 for vehicle and toll problems
    QString descricao;             // DESCRICAO_INCONSISTENCIA
    double empresa = 0;            // CODIGO_EMPRESA
    QDateTime dataImportacao;      // DATA_IMPORTACAO
    QString placa;                 // PLACA; empty stands for null
};

// A run's rows, in order: a long refused file has hundreds of thousands, and
// the list grows without copying them.
using Inconsistencias = std::deque<Inconsistencia>;

// The points where the routing systems' importers record and compare differently.
struct CheckRules {
    enum class Recording {
        InMemory, // kept in the run's list only; the run rolls back on any inconsistency
        Table,    // inserted into ORVEX_VEN.RETORNO_ROTEIRIZADOR_INCONSIS at once
    };
    enum class PlateMatch {
        HyphenAsBlank,    // both sides trimmed, '-' read as a blank
        IgnoreSeparators, // every '-' and blank dropped on both sides
    };
    Recording recording = Recording::InMemory;
    bool dateOnly = false;         // DATA_IMPORTACAO without the time of day
    bool plateOnlyWhenSet = false; // PLACA left null when the plate is empty
    PlateMatch plateMatch = PlateMatch::HyphenAsBlank;

    static CheckRules roadnetPathFind();
    static CheckRules visilog();
};

// The routed orders of a run, locked and read at once (ImportChecks::lePedidos):
// what the per-order checks would find, kept up to date as the run ties them.
class PedidosLidos {
public:
    struct Estado {
        bool daEmpresa = false; // a row of the company (locked)
        QString romaneio;       // the existing load it is tied to; empty: none
        bool cancelado = false;
    };
    const Estado &operator[](double pedido) const;
    void vincula(double pedido, double romaneio);

private:
    friend class ImportChecks;
    QHash<double, Estado> m_estados;
};

// Active vehicles by plate as given (ImportChecks::leVeiculos).
using VeiculosLidos = QHash<QString, int>;

// The checks every importer runs before an order is tied to a load, and the
// vehicle lookup of a load. Every query runs on the importer's own session, so
// the checks see what the running import has written in its transaction.
//
// Calling order: codigoVeiculo once per load; per routed order
// pedidoNaoEhEmpresaCorrente, pedidoTemRomaneio, pedidoCancelado, stopping at
// the first that returns true (pedidoInconsistente does exactly that).
//
// pedidoNaoEhEmpresaCorrente locks the order row (FOR UPDATE): a second import
// of the same order waits for the first to end and then sees its load.
// Database errors are not caught here.
class ImportChecks {
public:
    ImportChecks(db::Database &db, CheckRules rules);

    const CheckRules &rules() const { return m_rules; }

    // Start of a run: empties key 1 of the key list and the run's list.
    void inicia();

    // Each returns true when it recorded an inconsistency.
    bool pedidoNaoEhEmpresaCorrente(double romaneio, double pedido, double codigoEmpresa, const QString &placa);
    bool pedidoTemRomaneio(double romaneio, double pedido, double codigoEmpresa, const QString &placa);
    bool pedidoCancelado(double romaneio, double pedido, double codigoEmpresa, const QString &placa);
    // The three above in their order, stopping at the first hit.
    bool pedidoInconsistente(double romaneio, double pedido, double codigoEmpresa, const QString &placa);

    // The active vehicle with the plate, whatever its company; 0 after
    // recording "Veículo não cadastrado." (order 0).
    int codigoVeiculo(double romaneio, double codigoEmpresa, const QString &placa);

    // Earlier inconsistency rows of the order give way to a new one (in the
    // table, and in the run's list when it records to the table).
    void limpaInconsistenciaPedido(double romaneio, double pedido);

    // Records an importer's own inconsistency text (toll expense, route
    // without plate...): id from the sequence, id added to key 1.
    void registraInconsistencia(double romaneio, double pedido, double codigoEmpresa, const QString &placa,
                                const QString &descricao);

    // Set-based form of the checks, for a run over many orders. lockOrders locks
    // the company's orders among them, all of a run's at its start, in key order
    // (so that two imports over the same orders never wait on each other
    // crosswise); lePedidos then reads a part of them (an import that tied them
    // before the lock was taken is seen).
    void lockOrders(const QList<double> &pedidos, double codigoEmpresa);
    PedidosLidos lePedidos(const QList<double> &pedidos, double codigoEmpresa);
    // pedidoInconsistente against the orders read; the inconsistency is noted
    // and written with the next registraInconsistencia or gravaAnotadas.
    bool pedidoInconsistente(const PedidosLidos &pedidos, double romaneio, double pedido, double codigoEmpresa,
                             const QString &placa);
    // The vehicles of the plates with one statement.
    VeiculosLidos leVeiculos(const QStringList &placas);
    // codigoVeiculo against the vehicles read; the inconsistency is noted.
    int codigoVeiculo(const VeiculosLidos &veiculos, double romaneio, double codigoEmpresa, const QString &placa);
    // Gives the noted inconsistencies their ids and key 1 rows, in the order noted.
    void gravaAnotadas();

    // Renumbers the stop order of every load listed under key 2.
    void AjustaOrdemPedidos();

    // What this run recorded, in order (both recordings keep the list); noted
    // ones once written. With Table recording, as the table keeps it (an
    // order's last row only).
    const Inconsistencias &inconsistencias() const { return m_lista; }
    // The rows' loads that the import numbered provisionally, named by their place in the file.
    void nameProvisionalLoads(const ProvisionalLoads &cargas);
    // A run that failed lists nothing: its error says why.
    void forgetRows();

private:
    QString plateCondition(const QString &placa) const;
    void anota(double romaneio, double pedido, double codigoEmpresa, const QString &placa, const QString &descricao);

    db::Database &m_db;
    CheckRules m_rules;
    Inconsistencias m_lista;
    std::vector<Inconsistencia> m_anotadas;
    QSet<QString> m_textos; // the one copy of each text and plate of the rows
};

} // namespace rot::returns
