#pragma once

#include <QString>
#include <memory>

namespace rot::db {
class Database;
class Query;
} // namespace rot::db

namespace rot::monitoring {

// The load's data sets of trip mode that every provider reads. A company of 0
// means any company.
struct TripQueries {
    // Q_Romaneio: one row per order of the load, in loading order, with the
    // vehicle and, outer, the driver (also the load panel of the screen).
    static std::unique_ptr<db::Query> romaneio(db::Database &db, double empresa, qint64 romaneio);
    // Q_BuscaAjudanteRomaneio: the load with its carrier, driver and delivery assistants.
    static std::unique_ptr<db::Query> buscaAjudante(db::Database &db, double empresa, qint64 romaneio);
    // Q_ValidaRotaMonitoramentoPOI: the load's distinct route id and POI pairs.
    static std::unique_ptr<db::Query> rotaMonitoramentoPoi(db::Database &db, double empresa, qint64 romaneio);
    // ROMANEIO.STATUS_MONITORAMENTO := status.
    static void setStatus(db::Database &db, qint64 romaneio, int status);
    // ROMANEIO.ID_RETORNO_ROTEIRIZADOR (0 when null): the route the load came from.
    static double idRetornoRoteirizador(db::Database &db, double empresa, qint64 romaneio);
    // Trip mode works only on a load of the company.
    static bool loadExists(db::Database &db, double empresa, qint64 romaneio);
    static QString loadNotFound(qint64 romaneio);
};

} // namespace rot::monitoring
