#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace rot::db {
class Database;
}

namespace rot::monitoring {

// One resource row of an API account (query Q_ParametrosIntegracao).
struct ResourceRow {
    bool found = false;
    double idIntegracaoApi = 0;
    QString integracao;
    QString operador;
    QString usuario;
    QString senha;
    QString token;
    QString nomeRecurso; // upper-cased
    QString recurso;     // the resource's URL
    double idIntegracaoRecurso = 0;
    QString dataInicial; // the pointer, "dd/mm/yyyy hh:mm:ss", empty when never logged
};

// What a command was doing when it logged a call: the command, its company and its
// subject, so that the console can run it again.
struct LoggedCommand {
    // The commands' names as the log keeps them; the console runs a row again by its name.
    static constexpr QStringView Autenticacao = u"Autenticação";
    static constexpr QStringView EnviaPedido = u"Envia Pedido";
    static constexpr QStringView EnviaCarga = u"Envia Carga";
    static constexpr QStringView ProcessaRetorno = u"Processa Retorno";
    static constexpr QStringView Envia = u"Envia";
    static constexpr QStringView Resolve = u"Resolve";
    static constexpr QStringView Cancela = u"Cancela";
    static constexpr QStringView CancelaRota = u"Cancela Rota";

    enum class Subject { Order, Vehicle, Load, Company };
    QString comando;
    double codigoEmpresa = 0;
    Subject subject = Subject::Company;
    QString assunto; // the order, vehicle, load or company number

    static QString subjectCode(Subject subject);
    static std::optional<Subject> subjectOf(const QString &code);
};

// The integration console's tables: API accounts, their resources and the call log.
class IntegrationConsole {
public:
    explicit IntegrationConsole(db::Database &db) : m_db(db) {}

    ResourceRow resource(double idApi, const QString &nomeRecurso);

    // The stored token and its expiry, the resource's pointer plus 120 minutes
    // (invalid when the pointer is empty).
    struct StoredToken {
        QString token;
        QDateTime expiry;
    };
    StoredToken storedToken(double idApi, const QString &nomeRecurso);
    void storeToken(double idIntegracaoApi, const QString &token);

    // The log row's label: the label followed by the kind's word, or the word alone.
    static QString identificador(int kind, const QString &label);
    struct Outcome {
        QString situacao;
        int resolveIntegracao;
    };
    static Outcome outcome(int status);
    // The pointer's text, local time.
    static QString pointerText(const QDateTime &moment);

    // Writes one log row and moves the resource's pointer to now; nothing when
    // the API has no such resource. Texts arrive already masked. A failed call
    // needs attention whatever its status: a refusal the platform answered 200
    // to is pending, not concluded. The command, when there is one, is kept
    // beside the row. Returns the row's id, 0 when nothing was written.
    double gravarLogIntegracao(const QString &nomeRecurso, int kind, const QString &label, const QString &resposta,
                               const QString &envio, const QString &chave, int status, double idApi, bool failed = false,
                               const LoggedCommand *command = nullptr);

    // The id of the newest log row; 0 when there is none.
    double lastLogId();
    // Once a command on a subject has ended, its newest rows say where the send
    // stands: the rows of the same command and subject written before it (ids up
    // to upTo) that still need attention are closed. A success settles them; a
    // failure whose own row needs attention takes their place. However many
    // scheduled retries meet an outage, one send's rows needing attention do not grow.
    void settleEarlierRows(const LoggedCommand &command, double upTo, bool succeeded);

private:
    // The library's own table of commands, once created in the installation's database.
    bool keepsCommands();

    db::Database &m_db;
    std::optional<bool> m_keepsCommands;
};

} // namespace rot::monitoring
