#pragma once

#include "host/widgets/BaseForm.h"
#include "returns/ImportResult.h"

#include <memory>

class QToolButton;

namespace rot {
namespace db {
class Database;
class Query;
}
namespace ui {
class DataGrid;
class Progress;
}

// "Importação de Rotas Visilog": runs the Visilog import for one company and
// lists the inconsistencies of the run (key 1 of the key list).
class TF_ImportacaoVisilogRotas : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ImportacaoVisilogRotas(db::Database &db, double codigoEmpresa, ui::Progress &progress,
                              QWidget *parent = nullptr);
    ~TF_ImportacaoVisilogRotas() override;

    // What the import came to (inconsistencies listed here); see VisilogImporter.
    returns::ImportResult processaRetorno(const QString &arquivoJSon);
    void btnExportarExcelClick();

    db::Query &qryInconsistencias() const { return *m_inconsistencias; }
    ui::DataGrid &cxGridPendentes() const { return *m_grid; }
    QToolButton *btnExportarExcel() const { return m_exportar; }

private:
    db::Database &m_db;
    double m_codigoEmpresa;
    ui::Progress &m_progress;
    std::unique_ptr<db::Query> m_inconsistencias;
    ui::DataGrid *m_grid = nullptr;
    QToolButton *m_exportar = nullptr;
};

} // namespace rot
