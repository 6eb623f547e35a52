/*
 * Reads the current company's middleware access and performs the register consultation over HTTP.
 * It also keeps a one-day cache of the answers in ORVEX.CACHE_CADASTRO. consultaCadastro builds a
 * GET with query items, headers and basic authentication, raises on transport errors and non-2xx
 * answers, and returns the body text. find and store read and write the cache on the server clock,
 * and both ignore answers without a cStat.
 */
#include "registration/EdocClient.h"

#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "registration/CadastroAnswer.h"

#include <QUrlQuery>

namespace rot::registration {

// Only the first row is used. Columns are read in the struct's member order.
std::optional<EdocAccess> EdocAccess::load(db::Database &db)
{
    db::Query q(db, QStringLiteral(
        "SELECT E.CGC CNPJ, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA"
        "  FROM ORVEX_FIS.EMPRESA E JOIN ORVEX_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"
        " WHERE E.CODIGO_EMPRESA = ORVEX.PKG_ORVEX_GET_EMPRESA()"));
    q.open();
    if (q.recordCount() == 0)
        return std::nullopt;
    return EdocAccess{q.value(0, 0).toText(), q.value(0, 1).toText(), q.value(0, 2).toText(),
                      q.value(0, 3).toText(), q.value(0, 4).toText(), q.value(0, 5).toText()};
}

QString EdocAccess::baseAddress() const
{
    const QString trimmed = host.trimmed();
    if (!trimmed.startsWith(QLatin1String("http")))
        return QStringLiteral("http://") + trimmed + QLatin1Char(':') + porta;
    return trimmed + QLatin1Char(':') + porta;
}

QString EdocClient::consultaCadastro(const EdocAccess &access, const QString &cnpjConsultado, const QString &uf)
{
    // The company's own CNPJ and group go both as query items and as headers. The consulted CNPJ
    // and state go only in the query.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("grupo"), access.grupo);
    query.addQueryItem(QStringLiteral("cnpj"), access.cnpj);
    query.addQueryItem(QStringLiteral("CNPJConsCad"), cnpjConsultado);
    query.addQueryItem(QStringLiteral("UF"), uf);
    QUrl url(access.baseAddress() + QStringLiteral("/ManagerAPIWeb/nfe/conscad"));
    url.setQuery(query);

    net::HttpRequest request;
    request.url = url;
    request.timeoutMs = kTimeoutMs;
    request.header("encode", "true").header("cnpj", access.cnpj.toUtf8()).header("grupo", access.grupo.toUtf8());
    request.basicAuth(access.usuario, access.senha);
    net::HttpResponse response = m_http.send(request);
    // An error page of the middleware or of a proxy is no register answer.
    if (!response.ok())
        throw net::HttpStatusError(QStringLiteral("HTTP %1 %2").arg(response.status).arg(QString::fromLatin1(response.reason)),
                                   response.status, std::move(response.body));
    return response.text();
}

// Returns the newest row from within one day before the server's current time. A row without a
// cStat gives empty, so the caller asks the middleware again.
QString CadastroCache::find(const QString &cnpj, const QString &uf)
{
    db::Query q(m_db, QStringLiteral(
        "SELECT XML FROM ORVEX.CACHE_CADASTRO WHERE CNPJ = :PCNPJ AND UF = :PUF"
        "   AND DATA >= ORVEX.SYSDATE() - INTERVAL '1 day' ORDER BY DATA DESC LIMIT 1"));
    q.setParam(QStringLiteral("PCNPJ"), cnpj);
    q.setParam(QStringLiteral("PUF"), uf);
    q.open();
    const QString xml = q.recordCount() > 0 ? q.value(0, 0).toText() : QString();
    return FindString(QStringLiteral("<cStat>"), xml) ? xml : QString();
}

void CadastroCache::store(const QString &cnpj, const QString &uf, const QString &answer)
{
    // Answers that are too long or have no cStat are skipped silently, and no older row is
    // removed.
    if (answer.size() > kMaxLength || !FindString(QStringLiteral("<cStat>"), answer))
        return;
    // One statement, so the clean-up and the new row go together.
    db::Query q(m_db, QStringLiteral(
        "WITH VELHOS AS (DELETE FROM ORVEX.CACHE_CADASTRO WHERE DATA <= DATE_TRUNC('day', ORVEX.SYSDATE() - INTERVAL '2 day')),"
        "     ESTE AS (DELETE FROM ORVEX.CACHE_CADASTRO WHERE CNPJ = :PCNPJ AND UF = :PUF)"
        " INSERT INTO ORVEX.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES (:PCNPJ, :PUF, :PXML, ORVEX.SYSDATE())"));
    q.setParam(QStringLiteral("PCNPJ"), cnpj);
    q.setParam(QStringLiteral("PUF"), uf);
    q.setParam(QStringLiteral("PXML"), answer);
    // Under PostgreSQL's rules, the two deleting parts of the statement see only the rows that
    // existed before it, so they cannot remove the row this insert adds.
    q.exec();
}

} // namespace rot::registration
