#pragma once

#include <QString>
#include <QUrl>
#include <vector>

namespace rot::net {
class HttpClient;
struct XmlElement;
}

namespace rot::registration {

// One element of CepStructArray, in the service's member order.
struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};

// The CepStructArray of a ConsultaCep or ConsultaEndereco response element.
std::vector<CepStruct> readCepStructArray(const net::XmlElement &response);

// The ERP's postal-code service "IVXDCepservice", port "IVXDCepPort": SOAP 1.1
// RPC-encoded, UTF-8. Only ConsultaCep and ConsultaEndereco are called.
class CepService {
public:
    static const QString kNamespace;   // "urn:U_VXD-IVXDCep"
    static const QString kDefaultPath; // "/WS/ConsultaCepWS.dll/soap/IVXDCep"

    // The host of the setting CEP_HOST (scheme, host and port) followed by the default path.
    static QUrl defaultEndpoint();

    explicit CepService(net::HttpClient &http, QUrl endpoint = defaultEndpoint());

    // cep: eight digits. Faults raise net::SoapFault, transport failures net::HttpError.
    std::vector<CepStruct> ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo);
    std::vector<CepStruct> ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                            const QString &nomeMunic, const QString &uf, int limit, const QString &pInfo);

private:
    net::HttpClient &m_http;
    QUrl m_endpoint;
};

} // namespace rot::registration
