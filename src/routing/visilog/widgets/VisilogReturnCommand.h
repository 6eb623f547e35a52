#pragma once

#include <QString>

class QWidget;

namespace rot {
namespace db {
class Database;
}
namespace ui {
class Progress;
}

// The Visilog path of "&Processar Retorno": fetches the routes of the period
// (dates as displayed) from the Visilog service and imports them through the
// form "Importação de Rotas Visilog", shown modally when the import lists
// inconsistencies. Returns false when the service had no routes (after its
// warning): the register list then stays as it is. Errors of the service
// leave through an exception once the form is released.
bool processaRetornoVisilog(db::Database &db, double codigoEmpresa, const QString &dataInicial,
                            const QString &dataFinal, ui::Progress &progress, QWidget *owner);

} // namespace rot
