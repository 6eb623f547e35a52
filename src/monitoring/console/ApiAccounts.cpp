/*
 * Manages the console's API accounts and their named resources in ORVEX_MAT.INTEGRACAO_API and
 * ORVEX_MAT.INTEGRACAO_RECURSO. The listing methods read rows by column position into plain
 * structs, and they report only whether a password or token is set. The save methods validate
 * their input first. Then, inside one transaction, they either take a new key from nextId, which
 * locks the table, and insert, or they update by id and throw when the row has gone. Removals are
 * refused while the integration log references a resource, and every refusal is thrown as an Error
 * carrying translated text.
 */
#include "monitoring/console/ApiAccounts.h"

#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QUrl>

namespace rot::monitoring {

std::vector<ApiAccount> ApiAccounts::apis()
{
    // The two CASE columns turn the secrets into 1/0 flags, and a blank or whitespace-only value
    // counts as none, so a password of "  " reads as hasPassword false.
    db::Query query(m_db, QStringLiteral(
        "SELECT ID_INTEGRACAO_API, NOME, DOMINIO, USUARIO, CASE WHEN COALESCE(TRIM(SENHA), '') <> '' THEN 1 ELSE 0 END,"
        " CASE WHEN COALESCE(TRIM(TOKEN), '') <> '' THEN 1 ELSE 0 END"
        " FROM ORVEX_MAT.INTEGRACAO_API ORDER BY ID_INTEGRACAO_API"));
    query.open();
    std::vector<ApiAccount> out;
    // Values are taken by index, so the initialiser's order must follow the SELECT list's order.
    for (int row = 0; row < query.recordCount(); ++row)
        out.push_back({query.value(row, 0).toDouble(), query.value(row, 1).toText(), query.value(row, 2).toText(),
                       query.value(row, 3).toText(), query.value(row, 4).toInt() == 1, query.value(row, 5).toInt() == 1});
    return out;
}

// Ordering by the upper-cased name lists resources without regard to case, the same way
// saveResource compares names.
std::vector<ApiResource> ApiAccounts::resources(double idApi)
{
    db::Query query(m_db, QStringLiteral(
        "SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, PONTEIRO_INTEGRACAO"
        " FROM ORVEX_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_API = :id_api ORDER BY UPPER(NOME_RECURSO)"));
    query.setParam(QStringLiteral("id_api"), idApi);
    query.open();
    std::vector<ApiResource> out;
    for (int row = 0; row < query.recordCount(); ++row)
        out.push_back({query.value(row, 0).toDouble(), query.value(row, 1).toDouble(), query.value(row, 2).toText(),
                       query.value(row, 3).toText(), query.value(row, 4).toText()});
    return out;
}

double ApiAccounts::saveApi(const ApiAccount &api, const std::optional<QString> &newPassword)
{
    if (api.nome.trimmed().isEmpty())
        throw Error(tr("Informe o nome da API."));
    db::TransactionGuard transaction(m_db);
    double id = api.id;
    // An id of zero or below marks a new account; only the insert path asks nextId for a key.
    if (id <= 0) {
        id = nextId(QStringLiteral("ORVEX_MAT.INTEGRACAO_API"), QStringLiteral("ID_INTEGRACAO_API"));
        db::Query insert(m_db, QStringLiteral(
            "INSERT INTO ORVEX_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, DOMINIO, USUARIO, SENHA)"
            " VALUES (:id, :nome, :dominio, :usuario, :senha)"));
        insert.setParam(QStringLiteral("id"), id);
        insert.setParam(QStringLiteral("nome"), api.nome.trimmed());
        insert.setParam(QStringLiteral("dominio"), api.dominio.trimmed());
        insert.setParam(QStringLiteral("usuario"), api.usuario.trimmed());
        // On insert, an absent newPassword binds a default QString rather than skipping the
        // column.
        insert.setParam(QStringLiteral("senha"), newPassword.value_or(QString()));
        insert.exec();
    } else {
        // The right-hand sides see the row's old values, so TOKEN is cleared when the stored user
        // differs from the new one or a password is given. COALESCE makes a NULL stored user
        // compare as ''. Example: stored 'ana', new 'ana', no password: the token is kept; new
        // 'bia': the token becomes NULL.
        db::Query update(m_db, QStringLiteral(
            "UPDATE ORVEX_MAT.INTEGRACAO_API SET"
            " TOKEN = CASE WHEN COALESCE(USUARIO, '') <> :usuario OR :troca_senha = 1 THEN NULL ELSE TOKEN END,"
            " NOME = :nome, DOMINIO = :dominio, USUARIO = :usuario,"
            " SENHA = CASE WHEN :troca_senha = 1 THEN :senha ELSE SENHA END"
            " WHERE ID_INTEGRACAO_API = :id"));
        update.setParam(QStringLiteral("id"), id);
        update.setParam(QStringLiteral("nome"), api.nome.trimmed());
        update.setParam(QStringLiteral("dominio"), api.dominio.trimmed());
        update.setParam(QStringLiteral("usuario"), api.usuario.trimmed());
        // Any held value counts, so an empty newPassword still sets troca_senha to 1 and writes an
        // empty SENHA, dropping the token.
        update.setParam(QStringLiteral("troca_senha"), newPassword ? 1 : 0);
        update.setParam(QStringLiteral("senha"), newPassword.value_or(QString()));
        // Zero changed rows means the id was removed meanwhile; the throw comes before commit is
        // reached.
        if (update.exec() == 0)
            throw Error(tr("A API %1 não existe mais.").arg(db::Value(id).toText()));
    }
    transaction.commit();
    return id;
}

// This must run inside the caller's transaction so that the table lock lasts until the insert is
// committed. Example: an empty table gives COALESCE(NULL, 0) + 1 = 1, and a maximum of 7 gives 8.
// The names are spliced in as text, not bound.
double ApiAccounts::nextId(const QString &table, const QString &column)
{
    // Serialised: two consoles adding at once must not take the same number. Table and
    // column are this class's own constants.
    db::Query lock(m_db, QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    lock.exec();
    db::Query next(m_db, QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(column, table));
    next.open();
    return next.value(0, 0).toDouble();
}

int ApiAccounts::logRowsOfApi(double idApi)
{
    db::Query query(m_db, QStringLiteral(
        "SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG L JOIN ORVEX_MAT.INTEGRACAO_RECURSO R"
        " ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO WHERE R.ID_INTEGRACAO_API = :id_api"));
    query.setParam(QStringLiteral("id_api"), idApi);
    query.open();
    return query.value(0, 0).toInt();
}

void ApiAccounts::removeApi(double id)
{
    db::TransactionGuard transaction(m_db);
    // The log check runs inside the same transaction, before any delete.
    if (logRowsOfApi(id) > 0)
        throw Error(tr("A API %1 tem registros no log de integração e não pode ser excluída.").arg(db::Value(id).toText()));
    // Resources are deleted before the account, so no resource row is left naming an account that
    // has gone.
    db::Query resources(m_db, QStringLiteral("DELETE FROM ORVEX_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_API = :id"));
    resources.setParam(QStringLiteral("id"), id);
    resources.exec();
    db::Query api(m_db, QStringLiteral("DELETE FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :id"));
    api.setParam(QStringLiteral("id"), id);
    // The row count is not checked, so an id that is already gone commits with nothing deleted.
    api.exec();
    transaction.commit();
}

QString ApiAccounts::urlProblem(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (url.trimmed().isEmpty() || !parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || parsed.host().isEmpty())
        return tr("O endereço do recurso deve ser uma URL http ou https válida: %1").arg(url);
    // An empty string means the address is acceptable; callers test isEmpty.
    return {};
}

double ApiAccounts::saveResource(const ApiResource &resource)
{
    const QString nome = resource.nome.trimmed();
    if (nome.isEmpty())
        throw Error(tr("Informe o nome do recurso."));
    // The address is checked before the transaction opens, so a bad URL takes no lock.
    if (const QString problem = urlProblem(resource.url); !problem.isEmpty())
        throw Error(problem);
    db::TransactionGuard transaction(m_db);
    // Serialised per API: the name check and the write are one step for every console.
    db::Query lock(m_db, QStringLiteral("SELECT ID_INTEGRACAO_API FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :id_api FOR UPDATE"));
    lock.setParam(QStringLiteral("id_api"), resource.idApi);
    lock.open();
    // Besides serialising, the locking read confirms that the account still exists before anything
    // is written.
    if (lock.recordCount() == 0)
        throw Error(tr("A API %1 não existe mais.").arg(db::Value(resource.idApi).toText()));
    // Excluding the resource's own id lets a rename that only changes case pass. New resources
    // carry id 0, which nextId never hands out because it starts at 1.
    db::Query same(m_db, QStringLiteral(
        "SELECT NOME_RECURSO FROM ORVEX_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_API = :id_api"
        " AND UPPER(NOME_RECURSO) = UPPER(:nome) AND ID_INTEGRACAO_RECURSO <> :id"));
    same.setParam(QStringLiteral("id_api"), resource.idApi);
    same.setParam(QStringLiteral("nome"), nome);
    same.setParam(QStringLiteral("id"), resource.id);
    same.open();
    if (same.recordCount() > 0)
        throw Error(tr("A API %1 já tem o recurso \"%2\".").arg(db::Value(resource.idApi).toText(), same.value(0, 0).toText()));
    const bool added = resource.id <= 0;
    const double id = added ? nextId(QStringLiteral("ORVEX_MAT.INTEGRACAO_RECURSO"), QStringLiteral("ID_INTEGRACAO_RECURSO"))
                            : resource.id;
    // The update also matches idApi, so a resource cannot move to another account through this
    // path. PONTEIRO_INTEGRACAO is never written here.
    db::Query write(m_db, added ? QStringLiteral("INSERT INTO ORVEX_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO,"
                                                 " ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (:id, :id_api, :nome, :url)")
                                : QStringLiteral("UPDATE ORVEX_MAT.INTEGRACAO_RECURSO SET NOME_RECURSO = :nome, STORED_PROCEDURE = :url"
                                                 " WHERE ID_INTEGRACAO_RECURSO = :id AND ID_INTEGRACAO_API = :id_api"));
    write.setParam(QStringLiteral("id"), id);
    write.setParam(QStringLiteral("id_api"), resource.idApi);
    write.setParam(QStringLiteral("nome"), nome);
    write.setParam(QStringLiteral("url"), resource.url.trimmed());
    // Only the update can match zero rows, which happens when the resource or its pairing with the
    // account has gone.
    if (write.exec() == 0)
        throw Error(tr("O recurso %1 não existe mais.").arg(db::Value(id).toText()));
    transaction.commit();
    return id;
}

void ApiAccounts::removeResource(double id)
{
    db::TransactionGuard transaction(m_db);
    // The count must be zero before the delete runs in the same transaction, which keeps the
    // logged history attached to its resource.
    db::Query logged(m_db, QStringLiteral("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = :id"));
    logged.setParam(QStringLiteral("id"), id);
    logged.open();
    if (logged.value(0, 0).toInt() > 0)
        throw Error(tr("O recurso %1 tem registros no log de integração e não pode ser excluído.").arg(db::Value(id).toText()));
    db::Query remove(m_db, QStringLiteral("DELETE FROM ORVEX_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = :id"));
    remove.setParam(QStringLiteral("id"), id);
    remove.exec();
    transaction.commit();
}

} // namespace rot::monitoring
