#pragma once

namespace rot::db {
class DataSet;
class Database;
}
namespace rot::ui {
class Progress;
}
namespace rot {
struct ListPeriod;
}

namespace rot::cli {

// The screen's SEFAZ check of the ticked pending orders, before their export:
// blocked orders are unticked. Each result line goes to standard error as
// "SEFAZ <order> <client>: <situation> (bloqueado: <SIM|NÃO>)", so standard
// output keeps only the files written.
void checkClientsAtSefaz(db::Database &db, ui::Progress &progress, db::DataSet &pendentes);

// The same for a pending list of the company and period read without its client
// columns (SEQUENCIAL_PEDIDO, SELECIONADO and CONSULTA_SEFAZ suffice): the
// clients are read for the ticked orders SEFAZ must see only, and the orders it
// blocks are unticked in the list.
void checkClientsAtSefaz(db::Database &db, ui::Progress &progress, db::DataSet &pendentes, double company,
                         const ListPeriod &period);

} // namespace rot::cli
