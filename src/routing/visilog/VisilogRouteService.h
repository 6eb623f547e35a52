#pragma once

#include <QString>
#include <QUrl>

namespace rot::db {
class Database;
}
namespace rot::net {
class HttpClient;
}

namespace rot::returns {

// The Visilog route service "VisiLog_Rotas_PRO_WS", port "VisiLog_Rotas_PRO_WSSoap":
// SOAP 1.1 document-literal, UTF-8, the ASP.NET placeholder namespace, every
// part and result a string. Only getRotasPer is called.
class VisilogRouteService {
public:
    static const QString kNamespace;
    static const QString kDefaultPath;

    // The default endpoint: the host of the setting VISILOG_HOST (scheme, host
    // and port, e.g. "https://rotas.example.com") followed by the default path.
    static QUrl defaultEndpoint();

    explicit VisilogRouteService(net::HttpClient &http, QUrl endpoint = defaultEndpoint());
    const QUrl &endpoint() const { return m_endpoint; }

    QString getRotasPer(const QString &seacAut, const QString &lote, const QString &status, const QString &codRota,
                        const QString &dateI, const QString &dateF);

    // [{"AUT_CONTA":212,"AUT_LOCAL":"001","AUT_SENHA":...,"AUT_USUARIO":...}], members in this order.
    static QString authenticationText(const QString &user, const QString &password);

    // The routes of a period (dates as displayed, "dd/mm/yyyy"); an answer that
    // begins with 'T' loses its first two characters.
    QString fetchRoutes(const QString &user, const QString &password, const QString &dateI, const QString &dateF);
    static QString trimStatus(const QString &answer);

    // The routes of a company's account (parameters USUARIO_WS_VISILOG and
    // SENHA_WS_VISILOG) for a period, trimmed as fetchRoutes does.
    QString fetchCompanyRoutes(db::Database &db, double codigoEmpresa, const QString &dateI, const QString &dateF);

private:
    net::HttpClient &m_http;
    QUrl m_endpoint;
};

} // namespace rot::returns
