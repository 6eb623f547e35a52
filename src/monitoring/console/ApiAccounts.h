#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace rot::db {
class Database;
}

namespace rot::monitoring {

// An API account (ORVEX_MAT.INTEGRACAO_API); its password and token never
// leave the database, only whether there is one.
struct ApiAccount {
    double id = 0; // 0: a new account
    QString nome;
    QString dominio;
    QString usuario;
    bool hasPassword = false;
    bool hasToken = false;
};

// A named resource of an API (ORVEX_MAT.INTEGRACAO_RECURSO): its address.
struct ApiResource {
    double id = 0; // 0: a new resource
    double idApi = 0;
    QString nome;
    QString url;       // stored_procedure
    QString ponteiro;  // the last logged call, read-only
};

// The console's accounts and resources: listed, added, changed and removed,
// each change checked first. A check that fails throws its words.
class ApiAccounts {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::ApiAccounts)

public:
    explicit ApiAccounts(db::Database &db) : m_db(db) {}

    std::vector<ApiAccount> apis();
    std::vector<ApiResource> resources(double idApi);

    // Adds (id 0) or changes an account; newPassword replaces the password when
    // given (an empty one clears it), and a changed account or password drops
    // the stored token, which belonged to the old one. Returns the id.
    double saveApi(const ApiAccount &api, const std::optional<QString> &newPassword);
    // Refused while a resource of it has log rows: the log keeps its history.
    void removeApi(double id);

    // Adds (id 0) or changes a resource: a name unique in its API without
    // regard to case (as the calls find it), an http or https address.
    double saveResource(const ApiResource &resource);
    void removeResource(double id);

    // Nothing when the address is a valid http or https URL, else why not.
    static QString urlProblem(const QString &url);

private:
    // The next number of a table's key, the table locked against other consoles for the transaction.
    double nextId(const QString &table, const QString &column);
    int logRowsOfApi(double idApi);

    db::Database &m_db;
};

} // namespace rot::monitoring
