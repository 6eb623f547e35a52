#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace rot::db {
class Database;
}

namespace rot::monitoring {

// Which log rows to show; an empty or zero member does not filter.
struct LogFilter {
    double idApi = 0;
    double idRecurso = 0;
    QDate from;
    QDate to;
    QString situacao;
    bool pendingOnly = false; // "precisa de atenção"
    QString text;             // in the label or the key, case ignored
    double codigoEmpresa = 0; // rows of that company's commands only
};

// One row of ORVEX_MAT.INTEGRACAO_LOG with its API, its resource and, when a
// command of this library logged it, the command.
struct LogEntry {
    double id = 0;
    QString timestamp;
    double idApi = 0;
    QString api;
    double idRecurso = 0;
    QString resource;
    QString label;
    QString key;
    QString situation;
    bool pending = false;
    QString message; // mensagem_retorno, masked
    // Only from LogBook::row(): the request and the answer, masked.
    QString request;
    QString answer;
    // The command that logged it; empty comando when none did.
    QString comando;
    double codigoEmpresa = 0;
    QString tipoAssunto;
    QString assunto;
};

// The integration log as the console reads and closes it.
class LogBook {
    Q_DECLARE_TR_FUNCTIONS(rot::monitoring::LogBook)

public:
    explicit LogBook(db::Database &db) : m_db(db) {}

    // Newest first; at most `limit` rows (0: all).
    std::vector<LogEntry> rows(const LogFilter &filter, int limit = 0);
    // One row with its request and answer. The API's password and token never
    // show, even in a row written before they were masked.
    std::optional<LogEntry> row(double id);
    // The rows that need attention (resolve_integracao = 1), of one API or all.
    int pendingCount(double idApi = 0);

    // "Marcar como resolvido": the pending rows among ids stop needing attention,
    // and each gets a row of its own saying who closed it, when and why. Returns
    // the ids closed; the others were not pending. Fails without a reason.
    std::vector<double> resolve(const std::vector<double> &ids, const QString &reason);
    // The rows a retry of entry settles that still need attention: the row and
    // the rows of its subject written before the retry (ids up to lastBefore),
    // of its resource or its command.
    int pendingOfSend(const LogEntry &entry, double lastBefore);
    // After a retry that succeeded: closes those rows (the retry's own success
    // rows have settled those of its command already).
    void resolveRetried(const LogEntry &entry, double lastBefore);

    // The situations a row can have, for a filter.
    static QStringList situations();
    // A row as the console copies and prints it: its fields on one line
    // (tab-separated), then its request and its answer, indented.
    static QString describe(const LogEntry &entry);
    // The fields of a row, on one line each (tab-separated).
    static QString fieldsLine(const LogEntry &entry);

private:
    db::Database &m_db;
};

} // namespace rot::monitoring
