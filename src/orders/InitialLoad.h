#pragma once

#include "orders/PlatformRunner.h"
#include "routing/ExportWriter.h"
#include "routing/RoutingSystem.h"

#include <QStringList>

namespace rot::db {
class DataSet;
class Query;
} // namespace rot::db

namespace rot {

// The initial loads of master data, as the screen's "Carga Inicial" and
// `roteirizacao initial-load` run them: products of chosen groups, chosen
// vehicles and the clients of a period, written as the company's routing
// system reads them; the vehicles of a company on the trip-monitoring platform
// go to the platform instead, one "Envia Carga" each. No status rows are written.
class InitialLoad {
public:
    // caption: the title of the questions (the screen's caption); onPlatform
    // runs the platform's commands for a system that sends through it.
    InitialLoad(const ExportContext &context, const routing::RoutingSystem &system, const QString &caption = {},
                PlatformRunner onPlatform = {});

    // grupos is qryProdutos with its ticks (the list's cursor is not moved).
    // Returns true when the file was written; refusals after their message end in rot::Abort.
    bool produtos(const db::DataSet &grupos);
    // veiculos is qryVeiculos with its ticks. True when the file was written,
    // or every ticked vehicle was sent; false when not confirmed.
    bool veiculos(const db::DataSet &veiculos);
    // clientes is Q_CargaIinicialCliente as last opened; the writer reopens it
    // for the company with the period it was opened with.
    bool clientes(db::Query &clientes);

    const QStringList &writtenFiles() const { return m_written; }
    // Whether the last vehicle load went to the platform (its ticks are spent).
    bool sentToPlatform() const { return m_sentToPlatform; }

private:
    bool confirm(const char *question);
    bool finish(const routing::WrittenFile &file);
    // The question and the refusal of the vehicle load: false when not confirmed,
    // rot::Abort when no vehicle is ticked; key 2 holds the ticked vehicles.
    bool veiculosSelecionados(const db::DataSet &veiculos);
    bool sendVehicles(const db::DataSet &veiculos);

    ExportContext m_context;
    const routing::RoutingSystem &m_system;
    QString m_caption;
    PlatformRunner m_onPlatform;
    QStringList m_written;
    bool m_sentToPlatform = false;
};

// Keys 3 (CODIGO_FAMILIA) and 4 (CODIGO_GRUPO) of ORVEX.CLAUSULA_IN from the
// ticked rows; returns how many rows were ticked.
int marcarGruposSelecionados(db::Database &db, const db::DataSet &grupos);
// Key 2 (CODIGO) from the ticked vehicles; returns how many.
int marcarVeiculosSelecionados(db::Database &db, const db::DataSet &veiculos);

} // namespace rot
