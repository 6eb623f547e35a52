#pragma once

#include "host/widgets/BaseForm.h"
#include "registration/CepLookup.h"

#include <memory>

class QAction;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace rot::db {
class Database;
}
namespace rot::net {
class HttpClient;
}
namespace rot::ui {
class DataGrid;
}

namespace rot::registration {

class CepList;

// "Pesquisa CEP": postal codes looked up by code, or searched by address in the
// ERP's postal-code service; unknown cities and codes are added to the ERP.
class TF_CEP : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CEP(db::Database &db, QWidget *parent = nullptr);
    ~TF_CEP() override;

    // pCEP as "01310-100": 0 found (Dados filled, tables synchronised), -1 not found, 9 any error.
    int Consulta(const QString &pCEP);
    // Shows the search; on OK looks the chosen code up with Consulta; -2 when cancelled.
    int Pesquisa();
    void SincronizaTabelas();
    const TDadosCEP &Dados() const { return m_dados; }

    // The address search of "&Localizar".
    void Localizar();

    QLineEdit *edtEndereco() const { return m_endereco; }
    QLineEdit *edtBairro() const { return m_bairro; }
    QLineEdit *edtMunicipio() const { return m_municipio; }
    QLineEdit *edtUF() const { return m_uf; }
    QSpinBox *edtLimite() const { return m_limite; }
    QPushButton *btnLocalizar() const { return m_localizar; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancela() const { return m_cancela; }
    ui::DataGrid &grdCep() const { return *m_grid; }

private:
    // The service's address is a setting, read when the service is first needed.
    CepLookup &lookup();

    db::Database &m_db;
    std::unique_ptr<net::HttpClient> m_http;
    std::unique_ptr<CepService> m_service;
    std::unique_ptr<CepLookup> m_lookup;
    TDadosCEP m_dados;
    CepList *m_lista;
    QLineEdit *m_endereco;
    QLineEdit *m_bairro;
    QLineEdit *m_municipio;
    QLineEdit *m_uf;
    QSpinBox *m_limite;
    QPushButton *m_localizar;
    QPushButton *m_ok;
    QPushButton *m_cancela;
    ui::DataGrid *m_grid;
};

} // namespace rot::registration
