#pragma once

#include "host/widgets/BaseForm.h"
#include "returns/ImportResult.h"

#include <QVariant>

class QToolButton;

namespace rot {

namespace db {
class Database;
}
namespace ui {
class DataGrid;
class Progress;
}
namespace returns {
class InconsistencyList;
class ReturnParser;
} // namespace returns

// The form of a file import (each routing system that returns a file has its
// own, beside its return parser): runs it and, when routed orders had
// inconsistencies, lists them ("Pedido", "Placa", "Mensagem") with "Exportar".
class TF_ImportacaoRotas : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ImportacaoRotas(db::Database &db, const QString &caption, QWidget *parent = nullptr);
    ~TF_ImportacaoRotas() override;

    // The fleet expense type of tolls; 0 or null switches tolls off.
    QVariant idTipoDespesaPedagio() const { return m_idTipoDespesaPedagio; }
    void setIdTipoDespesaPedagio(const QVariant &id) { m_idTipoDespesaPedagio = id; }
    // Where the run reports its progress; none by default.
    void setProgress(ui::Progress *progress) { m_progress = progress; }

    ui::DataGrid &cxGridPendentes() const { return *m_grid; }
    returns::InconsistencyList &qryInconsistencias() const { return *m_lista; }
    QToolButton *btnExportarExcel() const { return m_exportar; }
    void btnExportarExcelClick();

protected:
    returns::ImportResult importa(returns::ReturnParser &parser, const QString &caminho, double codigoEmpresa);

private:
    db::Database &m_db;
    QVariant m_idTipoDespesaPedagio;
    ui::Progress *m_progress = nullptr;
    returns::InconsistencyList *m_lista;
    ui::DataGrid *m_grid;
    QToolButton *m_exportar;
};

} // namespace rot
