#pragma once

#include "registration/XmlCadastro.h"

#include <QString>
#include <functional>

namespace rot::db {
class Database;
}
namespace rot::net {
class HttpClient;
}

namespace rot::registration {

// ConsultaCNPJ of the "Consulta Cadastro" screen without the screen: asks the
// company's NF-e middleware (or the one-day cache) for a CNPJ's register entry
// in a state and reduces the answer to a result code.
class CnpjConsultation {
public:
    using Label = std::function<void(const QString &)>;

    CnpjConsultation(db::Database &db, net::HttpClient &http, Label label = {});

    // 0 enabled, 1 not enabled, -1 not found, 9 not consulted (no NF-e parameters,
    // connection error, time-out, an answer that is not 2xx with the register XML,
    // a middleware exception), with the reason in MotivoRetorno. Only a database
    // error while reading the client's state registration (answer 112) raises.
    int ConsultaCNPJ(const QString &cnpj, const QString &uf, double codigoEmpresa);

    void Inicializa(double codigoEmpresa);
    const TXMLCadastro &XMLCadastro() const { return m_cadastro; }
    TXMLCadastro &XMLCadastro() { return m_cadastro; }
    int Resultado() const { return m_resultado; }

    // The address line as the screen shows it: street, number, district, city-state.
    QString enderecoLinha() const;

private:
    // Fills the record; false when the consultation could not be made.
    bool consulta(const QString &cnpj, const QString &uf, TXMLCadastro &cadastro);
    int decideMultiplos(const QString &cnpj);
    void cidadePorCodigo(const QString &answer, TXMLCadastro &cadastro);
    void label(const QString &text) const;

    db::Database &m_db;
    net::HttpClient &m_http;
    Label m_label;
    TXMLCadastro m_cadastro;
    int m_resultado = kNaoEncontrado;
};

} // namespace rot::registration
