#pragma once

#include "host/widgets/BaseForm.h"

#include <memory>

class QLabel;
class QPrinter;
class QToolButton;

namespace rot {

namespace db {
class Database;
class Query;
} // namespace db
namespace ui {
class DataGrid;
}

// The list of accounting inconsistencies an online posting left in the session,
// with its printed report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ProcessarContabilizacaoInconsistencia(db::Database &database, QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query &Q_Inconsistencia() const { return *m_inconsistencias; }
    ui::DataGrid &cxGrid() const { return *m_grid; }
    QToolButton *B_Imprime() const { return m_imprime; }
    const QString &sEmpresaContabil() const { return m_empresa; }
    const QString &sPeriodoContabil() const { return m_periodo; }

    // Closes and reopens the list.
    void abreInconsistencias();
    // Prints Relatorio on the printer given (A4).
    void imprimeRelatorio(QPrinter &printer);

private:
    void B_ImprimeClick();

    std::unique_ptr<db::Query> m_inconsistencias;
    ui::DataGrid *m_grid;
    QToolButton *m_imprime;
    QString m_empresa;
    QString m_periodo;
};

} // namespace rot
