#pragma once

#include "host/widgets/BaseForm.h"
#include "platform/ui/Progress.h"

#include <memory>

class QLabel;
class QProgressBar;

namespace rot::db {
class DataSet;
class Database;
}
namespace rot::net {
class HttpClient;
}
namespace rot::ui {
class DataGrid;
}

namespace rot::registration {

class CnpjConsultation;
class ConsultaResultList;

// "Consulta Cliente Sefaz": checks the clients of the ticked pending orders
// (Q_Pedidos) while it is shown and lists one result line per order.
class TF_ConsultaClienteSefazMultiSelecao : public TF_Single_Form5, private ui::Progress {
    Q_OBJECT
public:
    TF_ConsultaClienteSefazMultiSelecao(db::Database &db, db::DataSet &pedidos, QWidget *parent = nullptr);
    ~TF_ConsultaClienteSefazMultiSelecao() override;

    // When a ticked order asks for the check, shows the form modally, runs the
    // check in it and waits for the user to close it; otherwise does nothing.
    void gerenciaConsultaClienteSefaz();
    void consultarDadosSefaz();

    ui::DataGrid &cxGridConsulta() const { return *m_grid; }
    QLabel *lblConsultandoPedido() const { return m_label; }
    QProgressBar *ProgressBar1() const { return m_bar; }

private:
    void showProgress(int maximum, const QString &label) override;
    void setPosition(int position) override;
    void setLabel(const QString &label) override;
    void hideProgress() override {}

    db::Database &m_db;
    db::DataSet &m_pedidos;
    std::unique_ptr<net::HttpClient> m_http;
    std::unique_ptr<CnpjConsultation> m_sefaz; // the consultation screen's work, for the form's lifetime
    ConsultaResultList *m_resultados;
    ui::DataGrid *m_grid;
    QLabel *m_label;
    QProgressBar *m_bar;
};

} // namespace rot::registration
