/*
 * Acts as a SOAP client for the ERP's postal-code service. The endpoint comes from the CEP_HOST
 * setting unless the constructor is given one. Each operation builds a SoapClient on the shared
 * HttpClient and sends an RPC-encoded call whose action is the namespace, '#' and the operation
 * name. readCepStructArray then turns the response element into CepStruct values.
 */
#include "registration/CepService.h"

#include "platform/base/Error.h"
#include "platform/base/Settings.h"
#include "platform/net/Soap.h"

#include <QCoreApplication>

namespace rot::registration {

const QString CepService::kNamespace = QStringLiteral("urn:U_VXD-IVXDCep");
const QString CepService::kDefaultPath = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IVXDCep");

QUrl CepService::defaultEndpoint()
{
    // Spaces around the setting are ignored. An empty or missing setting raises a translated Error
    // instead of producing a URL without a host.
    QString host = Settings::value(QStringLiteral("CEP_HOST")).trimmed();
    if (host.isEmpty())
        throw Error(QCoreApplication::translate("TF_CEP", "O endereço do serviço de CEP (CEP_HOST) não está configurado."));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return QUrl(host + kDefaultPath);
}

// The default argument is evaluated at each construction that omits an endpoint, so a missing
// CEP_HOST makes the constructor throw.
CepService::CepService(net::HttpClient &http, QUrl endpoint) : m_http(http), m_endpoint(std::move(endpoint)) {}

// Takes the response's first child as the array and each of its children as one item. A missing
// member becomes an empty string. A response with no children gives an empty vector. The braces
// fill CepStruct in member order, so the names must stay in that order.
std::vector<CepStruct> readCepStructArray(const net::XmlElement &response)
{
    std::vector<CepStruct> result;
    if (response.children.empty())
        return result;
    const auto text = [](const net::XmlElement &item, const char *name) {
        const net::XmlElement *child = item.child(QLatin1String(name));
        return child ? child->text : QString();
    };
    for (const net::XmlElement &item : response.children.front().children)
        result.push_back({text(item, "cod_munic"), text(item, "cep"), text(item, "endereco"), text(item, "uf"),
                          text(item, "nome_munic"), text(item, "bairro")});
    return result;
}

namespace {
// The SOAPAction is the namespace, '#' and the operation, for example the namespace followed by
// "#ConsultaCep".
net::SoapCall rpc(const QString &operation, std::vector<net::SoapParam> params)
{
    return {CepService::kNamespace, operation, CepService::kNamespace + QLatin1Char('#') + operation,
            net::SoapStyle::RpcEncoded, std::move(params)};
}
} // namespace

std::vector<CepStruct> CepService::ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo)
{
    net::SoapClient client(m_http, m_endpoint);
    // Parameters are sent in the order listed, all as strings.
    return readCepStructArray(client.call(rpc(QStringLiteral("ConsultaCep"), {{QStringLiteral("pHashAut"), pHashAut},
                                                                              {QStringLiteral("cep"), cep},
                                                                              {QStringLiteral("pInfo"), pInfo}})));
}

std::vector<CepStruct> CepService::ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                                    const QString &nomeMunic, const QString &uf, int limit,
                                                    const QString &pInfo)
{
    net::SoapClient client(m_http, m_endpoint);
    // limit is the only parameter given an explicit xsd type: its number is sent as text and
    // marked "int".
    return readCepStructArray(client.call(rpc(QStringLiteral("ConsultaEndereco"),
                                              {{QStringLiteral("pHashAut"), pHashAut},
                                               {QStringLiteral("endereco"), endereco},
                                               {QStringLiteral("bairro"), bairro},
                                               {QStringLiteral("nome_munic"), nomeMunic},
                                               {QStringLiteral("uf"), uf},
                                               {QStringLiteral("limit"), QString::number(limit), QStringLiteral("int")},
                                               {QStringLiteral("pInfo"), pInfo}})));
}

} // namespace rot::registration
