/*
 * Fetches route data from a SOAP web service. defaultEndpoint builds the URL from the VISILOG_HOST
 * setting, getRotasPer sends one document-literal call and returns the answer text, fetchRoutes
 * adds the authentication JSON, leaves lote, status and codRota empty and trims the answer, and
 * fetchCompanyRoutes first reads the account from the company's parameters.
 */
#include "routing/visilog/VisilogRouteService.h"

#include "platform/base/Error.h"
#include "platform/base/Settings.h"
#include "platform/db/Query.h"
#include "platform/net/Json.h"
#include "platform/net/Soap.h"

#include <QCoreApplication>

namespace rot::returns {

const QString VisilogRouteService::kNamespace = QStringLiteral("http://tempuri.org/");
const QString VisilogRouteService::kDefaultPath = QStringLiteral("/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx");

// Throws when the setting is blank; trailing slashes are removed, so a host ending in "//" still
// yields a single slash before the path.
QUrl VisilogRouteService::defaultEndpoint()
{
    QString host = Settings::value(QStringLiteral("VISILOG_HOST")).trimmed();
    if (host.isEmpty())
        throw Error(QCoreApplication::translate("VisilogRouteService",
                                                "O endereço do serviço de rotas Visilog (VISILOG_HOST) não está configurado."));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return QUrl(host + kDefaultPath);
}

VisilogRouteService::VisilogRouteService(net::HttpClient &http, QUrl endpoint)
    : m_http(http), m_endpoint(std::move(endpoint))
{
}

QString VisilogRouteService::getRotasPer(const QString &seacAut, const QString &lote, const QString &status,
                                         const QString &codRota, const QString &dateI, const QString &dateF)
{
    const QString operation = QStringLiteral("getRotasPer");
    // The SOAP action is the namespace followed by the operation name, and the six parts are sent
    // in this order.
    net::SoapCall call{kNamespace, operation, kNamespace + operation, net::SoapStyle::DocumentLiteral,
                       {{QStringLiteral("SeacAut"), seacAut},
                        {QStringLiteral("Lote"), lote},
                        {QStringLiteral("status"), status},
                        {QStringLiteral("codRota"), codRota},
                        {QStringLiteral("dateI"), dateI},
                        {QStringLiteral("dateF"), dateF}}};
    // A client is built for each call around the shared HttpClient and the endpoint fixed at
    // construction.
    net::SoapClient client(m_http, m_endpoint);
    return client.callForText(call);
}

QString VisilogRouteService::authenticationText(const QString &user, const QString &password)
{
    // An array holding one object; the account and location values are fixed here, while user and
    // password come from the arguments.
    net::Json account = net::Json::object();
    account["AUT_CONTA"] = 212;
    account["AUT_LOCAL"] = "001";
    account["AUT_SENHA"] = password.toStdString();
    account["AUT_USUARIO"] = user.toStdString();
    return net::toText(net::Json::array({account}));
}

QString VisilogRouteService::trimStatus(const QString &answer)
{
    // "T;[]" becomes "[]", "T" becomes empty, and any answer not starting with 'T', including an
    // empty one, is returned unchanged.
    return answer.startsWith(QLatin1Char('T')) ? answer.mid(2) : answer;
}

QString VisilogRouteService::fetchRoutes(const QString &user, const QString &password, const QString &dateI,
                                         const QString &dateF)
{
    return trimStatus(getRotasPer(authenticationText(user, password), QString(), QString(), QString(), dateI, dateF));
}

QString VisilogRouteService::fetchCompanyRoutes(db::Database &db, double codigoEmpresa, const QString &dateI,
                                                const QString &dateF)
{
    db::Query parametros(db, QStringLiteral(
        "SELECT P.USUARIO_WS_VISILOG, P.SENHA_WS_VISILOG FROM ORVEX_VEN.PARAMETROS P"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    parametros.open();
    // Without a parameters row, an empty user and password are still sent.
    const bool found = parametros.recordCount() > 0;
    return fetchRoutes(found ? parametros.value(0, 0).toText() : QString(),
                       found ? parametros.value(0, 1).toText() : QString(), dateI, dateF);
}

} // namespace rot::returns
