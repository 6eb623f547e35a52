#pragma once

#include <QString>
#include <optional>

namespace rot::db {
class Database;
}
namespace rot::net {
class HttpClient;
}

namespace rot::registration {

// The current company's access to its NF-e middleware (ORVEX_NFE.PARAMETROS).
struct EdocAccess {
    QString cnpj; // the company's own CNPJ as stored
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;

    // Nothing when the current company has no NF-e parameters.
    static std::optional<EdocAccess> load(db::Database &db);
    // "http://" + host + ":" + port unless the trimmed host begins with "http".
    QString baseAddress() const;
};

// The middleware's register consultation (GET .../nfe/conscad); the answer is
// the SEFAZ XML or an error text of the middleware.
class EdocClient {
public:
    static constexpr int kTimeoutMs = 12000;

    explicit EdocClient(net::HttpClient &http) : m_http(http) {}
    // Transport failures raise net::HttpError, an answer that is not 2xx
    // net::HttpStatusError ("HTTP 401 Unauthorized").
    QString consultaCadastro(const EdocAccess &access, const QString &cnpjConsultado, const QString &uf);

private:
    net::HttpClient &m_http;
};

// The one-day cache of answers (ORVEX.CACHE_CADASTRO), on the server clock.
class CadastroCache {
public:
    static constexpr int kMaxLength = 4000;

    explicit CadastroCache(db::Database &db) : m_db(db) {}
    // The answer cached for this CNPJ and state within the last day that has a cStat; empty otherwise.
    QString find(const QString &cnpj, const QString &uf);
    // Keeps answers of at most 4000 characters that have a cStat; rows of two days ago and
    // before go, and so do this CNPJ and state's older rows.
    void store(const QString &cnpj, const QString &uf, const QString &answer);

private:
    db::Database &m_db;
};

} // namespace rot::registration
