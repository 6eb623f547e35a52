#pragma once

namespace rot::db {
class DataSet;
class Database;
}
namespace rot::ui {
class Progress;
}

namespace rot::cli {

// The screen's SEFAZ check of the ticked pending orders, before their export:
// blocked orders are unticked. Each result line goes to standard error as
// "SEFAZ <order> <client>: <situation> (bloqueado: <SIM|NÃO>)", so standard
// output keeps only the files written.
void checkClientsAtSefaz(db::Database &db, ui::Progress &progress, db::DataSet &pendentes);

} // namespace rot::cli
