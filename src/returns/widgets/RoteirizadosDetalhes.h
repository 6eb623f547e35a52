#pragma once

#include "host/widgets/BaseForm.h"

#include <memory>

class QLabel;

namespace rot {

namespace db {
class DataSet;
class Database;
class Query;
}
namespace ui {
class DataGrid;
}

// "Pedidos Detalhes": the loads of the current return register row, and the
// orders of the load in focus.
class TF_RoteirizadosDetalhes : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_RoteirizadosDetalhes(db::Database &db, QWidget *parent = nullptr);
    ~TF_RoteirizadosDetalhes() override;

    // dsrRetorno: the register list whose current row the screen details.
    void setRetorno(db::DataSet *qryRetorno) { m_retorno = qryRetorno; }
    // The "ID Ravex" columns: shown when the orders went through the trip-monitoring platform.
    void setPlatformColumns(bool visible);

    // Reopens both lists for the register row (FormShow).
    void FormShow();

    db::Query &qryRomaneios() const { return *m_romaneios; }
    db::Query &qryPedidos() const { return *m_pedidos; }
    ui::DataGrid &cxGridRomaneios() const { return *m_gridRomaneios; }
    ui::DataGrid &cxGridPedidos() const { return *m_gridPedidos; }
    QLabel *lblRetorno() const { return m_label; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void mostraPedidosDoRomaneio();

    db::DataSet *m_retorno = nullptr;
    std::unique_ptr<db::Query> m_romaneios;
    std::unique_ptr<db::Query> m_pedidos;
    ui::DataGrid *m_gridRomaneios;
    ui::DataGrid *m_gridPedidos;
    QLabel *m_label;
};

} // namespace rot
