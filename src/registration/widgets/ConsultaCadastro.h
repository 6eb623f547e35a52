#pragma once

#include "host/widgets/BaseForm.h"
#include "registration/XmlCadastro.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rot::db {
class Database;
}
namespace rot::net {
class HttpClient;
}

namespace rot::registration {

class CnpjConsultation;
class TF_CEP;

// "Consulta Cadastro": a document's register entry at SEFAZ through the
// company's NF-e middleware; the user picks the state, proceeds, and confirms
// the address found (or the postal service's address for its CEP).
class TF_SEFAZ : public TF_Single_Form5 {
    Q_OBJECT
public:
    enum TTipoDocumento { tdCNPJ, tdIE, tdCPF };
    // Result of a screen consultation whose CEP the postal service does not know.
    static constexpr int kCepNaoEncontrado = 3;

    TF_SEFAZ(db::Database &db, QWidget *parent = nullptr);
    ~TF_SEFAZ() override;

    // Without the screen: 0 enabled, 1 not enabled, -1 not found, 9 not consulted.
    int ConsultaCNPJ(const QString &cnpj, const QString &uf, double codigoEmpresa);
    // Shows the screen modally for the CNPJ and returns Resultado.
    int ConsultaNovoCNPJ(const QString &cnpj, double codigoEmpresa);
    void Inicializa(double codigoEmpresa);
    QString NomeDocumento() const;

    // "&Prosseguir" and "C&onfirmar".
    void Prosseguir();
    void Confirmar();

    TTipoDocumento TipoDocumento = tdCNPJ;
    QString Documento;
    int Resultado = -1;
    const TXMLCadastro &XMLCadastro() const;
    TF_CEP &F_CEP() const { return *m_cep; }

    QLabel *lblDocumento() const { return m_lblDocumento; }
    QLineEdit *edtDocumento() const { return m_documento; }
    QComboBox *cbUF() const { return m_uf; }
    QPushButton *btnProsseguir() const { return m_prosseguir; }
    QPushButton *btnConfirmar() const { return m_confirmar; }
    QLabel *LProgresso() const { return m_progresso; }
    QWidget *pnlResultado() const { return m_resultado; }
    QLabel *L_nome() const { return m_nome; }
    QRadioButton *R_endereco1() const { return m_endereco1; }
    QRadioButton *R_endereco2() const { return m_endereco2; }
    QLabel *L_cep() const { return m_lcep; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void mostraCadastro();

    std::unique_ptr<net::HttpClient> m_http;
    std::unique_ptr<CnpjConsultation> m_consulta;
    TF_CEP *m_cep;
    double m_codigoEmpresa = 0;
    QLabel *m_lblDocumento;
    QLineEdit *m_documento;
    QComboBox *m_uf;
    QPushButton *m_prosseguir;
    QLabel *m_progresso;
    QWidget *m_resultado;
    QLabel *m_nome;
    QRadioButton *m_endereco1;
    QRadioButton *m_endereco2;
    QLabel *m_lcep;
    QPushButton *m_confirmar;
};

} // namespace rot::registration
