#pragma once

#include "registration/CepService.h"

#include <QString>

namespace rot::db {
class Database;
}

namespace rot::registration {

// The result of a postal-code lookup.
struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio; // IBGE municipality code
    QString CEP;             // five digits, '-', three digits
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// TF_CEP's work without the screen: looks postal codes up in the ERP's
// postal-code service and adds unknown cities and codes to the ERP's tables.
class CepLookup {
public:
    CepLookup(db::Database &db, CepService &service) : m_db(db), m_service(service) {}

    // pCEP as "01310-100": 0 found (Dados filled, tables synchronised), -1 not
    // found, 9 any error of the service, the network or the synchronisation.
    int Consulta(const QString &pCEP);
    void SincronizaTabelas();
    // The address search of the screen; errors raise.
    std::vector<CepStruct> pesquisaEndereco(const QString &endereco, const QString &bairro, const QString &municipio,
                                            const QString &uf, int limite);

    const TDadosCEP &Dados() const { return m_dados; }
    // Why the last lookup gave 9; empty otherwise.
    const QString &failureReason() const { return m_failureReason; }

    // pHashAut: hexadecimal MD5 of the UTF-8 text of the database name followed
    // by the digits of the current company's CNPJ.
    static QString hashAutenticacao(db::Database &db);
    // pInfo: "SR:" server " CL:" client " DB:" database " U:" OS user " UC:" session user.
    static QString informacaoSessao(db::Database &db);

private:
    db::Database &m_db;
    CepService &m_service;
    TDadosCEP m_dados;
    QString m_failureReason;
};

} // namespace rot::registration
