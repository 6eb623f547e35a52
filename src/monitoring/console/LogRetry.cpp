/*
 * Resends logged integration calls by running the command that logged each row again. For each id,
 * retry() claims the row, loads it through LogBook, and returns early for a row that is missing,
 * already closed or part of a send that failed earlier through this object. retryEntry() checks
 * that the command and its subject still exist and that the API is configured. It then records the
 * last log id and runs the matching MonitoringCommands call through a WatchedLog that counts red
 * lines. Rows the work has settled are closed afterwards. m_failedSends lives as long as the
 * object, so one failure stops later rows of the same send in the batch.
 */
#include "monitoring/console/LogRetry.h"

#include "host/Claims.h"
#include "monitoring/IntegrationConsole.h"
#include "monitoring/MonitoringCommands.h"
#include "monitoring/console/LogBook.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"

#include <algorithm>
#include <optional>

namespace rot::monitoring {

namespace {

// The lines go on to the screen; the red ones are counted, the last one kept
// as the reason of a retry that failed.
class WatchedLog : public MonitoringLog {
public:
    // Every line still reaches the screen; the watcher only counts red lines and keeps the last
    // one.
    explicit WatchedLog(MonitoringLog &screen) : m_screen(screen) {}
    void exibirLog(const QString &texto, LogColor cor) override
    {
        if (cor == LogColor::Red) {
            ++m_red;
            m_lastRed = texto;
        }
        m_screen.exibirLog(texto, cor);
    }
    int redLines() const { return m_red; }
    const QString &lastRed() const { return m_lastRed; }

private:
    MonitoringLog &m_screen;
    int m_red = 0;
    QString m_lastRed;
};

bool exists(db::Database &db, const QString &sql, const QString &key, std::optional<double> company = std::nullopt)
{
    db::Query query(db, sql);
    query.setParam(QStringLiteral("chave"), key.toDouble());
    if (company)
        query.setParam(QStringLiteral("codigo_empresa"), *company);
    query.open();
    return query.recordCount() > 0;
}

// Authentication rows carry no command and are recognised by the resource name alone, ignoring
// case.
bool isAuthentication(const LogEntry &entry)
{
    return entry.resource.compare(QLatin1String("Authenticate"), Qt::CaseInsensitive) == 0;
}

} // namespace

LogRetry::LogRetry(db::Database &db, net::HttpClient &http, MonitoringLog &log) : m_db(db), m_http(http), m_log(log) {}

// Ids are retried one after another, each on its own. Rows that were already resolved count as
// successes. The summary is green only when every outcome is ok; an empty list gives "0 de 0" in
// green.
std::vector<RetryOutcome> LogRetry::retry(const std::vector<double> &ids, ui::Progress &progress)
{
    std::vector<RetryOutcome> outcomes;
    progress.showProgress(int(ids.size()), tr("Reenviando..."));
    for (size_t i = 0; i < ids.size(); ++i) {
        progress.setLabel(tr("Reenviando o registro %1...").arg(db::Value(ids[i]).toText()));
        outcomes.push_back(retry(ids[i]));
        progress.setPosition(int(i + 1));
    }
    progress.hideProgress();
    const auto succeeded = std::count_if(outcomes.begin(), outcomes.end(), [](const RetryOutcome &o) { return o.ok; });
    m_log.exibirLog(tr("%1 de %2 registro(s) reenviado(s) com sucesso.").arg(succeeded).arg(outcomes.size()),
                    succeeded == qsizetype(outcomes.size()) ? LogColor::Green : LogColor::Red);
    return outcomes;
}

RetryOutcome LogRetry::retry(double id)
{
    const QString number = db::Value(id).toText();
    // Two workstations retrying one row would send its subject twice.
    const Claim claim(m_db, ClaimKind::IntegrationLogRow, qint64(id));
    if (!claim.isHeld())
        return {id, false, tr("O registro %1 está sendo reenviado por outra estação.").arg(number)};
    // The row is read fresh after the claim is taken, so its pending flag reflects any retry that
    // finished meanwhile.
    const std::optional<LogEntry> entry = LogBook(m_db).row(id);
    if (!entry)
        return {id, false, tr("O registro %1 não existe no log de integração.").arg(number)};
    // A row the same send's failure just took the place of is no success.
    if (const auto failed = m_failedSends.find(sendOf(*entry)); failed != m_failedSends.end())
        return {id, false, tr("Não reenviado: o mesmo envio falhou agora no registro %1.").arg(db::Value(failed->second).toText())};
    // This test follows the failed-send check, so a closed row of a send that just failed still
    // reports as failure.
    if (!entry->pending)
        return {id, true, tr("O registro %1 já está resolvido.").arg(number)};
    m_log.exibirLog(tr("Reenviando o registro %1: %2 %3").arg(number, entry->resource, entry->label), LogColor::Black);
    return retryEntry(*entry);
}

RetryOutcome LogRetry::retryEntry(const LogEntry &entry)
{
    QString refusal;
    // A row without a command can be resent only as authentication; rows with a command must still
    // find their subject.
    if (entry.comando.isEmpty() && !isAuthentication(entry))
        refusal = tr("O registro %1 não diz que comando o gravou; não pode ser reenviado.").arg(db::Value(entry.id).toText());
    else if (!entry.comando.isEmpty())
        refusal = missingSubject(entry);
    if (!refusal.isEmpty()) {
        m_log.exibirLog(refusal, LogColor::Red);
        return {entry.id, false, refusal};
    }

    WatchedLog watched(m_log);
    // The watched log is passed in, so every line the commands write is counted. Rows without a
    // command run under company 1.
    MonitoringCommands commands(m_db, m_http, watched, entry.comando.isEmpty() ? 1 : entry.codigoEmpresa);
    if (!commands.client().showApi(int(entry.idApi))) {
        refusal = tr("A API %1 não está nos Parâmetros Comerciais, aba Sistema Monitoramento; o registro não pode ser reenviado.")
                      .arg(db::Value(entry.idApi).toText());
        m_log.exibirLog(refusal, LogColor::Red);
        return {entry.id, false, refusal};
    }
    // Rows written from here on are the retry's own; the ones before it are what it settles.
    const double lastBefore = IntegrationConsole(m_db).lastLogId();
    LogBook book(m_db);
    // Counted before the command runs, so the difference after closing is the number of rows this
    // retry settled. Example: 3 pending before and 0 after reports "3 registro(s) resolvido(s)".
    const int pendingBefore = book.pendingOfSend(entry, lastBefore);
    // Another row's retry, or the screen, may have done the work meanwhile: the
    // platform would refuse it now, and the row is closed as done instead.
    if (const QString done = workAlreadyDone(entry, commands.client().platform()); !done.isEmpty()) {
        book.resolveRetried(entry, lastBefore);
        m_log.exibirLog(done, LogColor::Green);
        return {entry.id, true, done};
    }
    const bool ended = runCommand(entry, commands, refusal);
    // A command that returns true still counts as failed if it wrote any red line or set a
    // refusal.
    if (!ended || watched.redLines() > 0 || !refusal.isEmpty()) {
        // The send is remembered as failed, so later ids of the same send in this object are
        // refused without being sent.
        m_failedSends.emplace(sendOf(entry), entry.id);
        // The platform's own words first.
        const QString reason = !watched.lastRed().isEmpty() ? watched.lastRed()
                               : !refusal.isEmpty()         ? refusal
                                                            : tr("O reenvio não foi concluído.");
        return {entry.id, false, reason};
    }
    book.resolveRetried(entry, lastBefore);
    return {entry.id, true, tr("%1 registro(s) resolvido(s).").arg(pendingBefore - book.pendingOfSend(entry, lastBefore))};
}

QString LogRetry::workAlreadyDone(const LogEntry &entry, Platform platform)
{
    const QString &comando = entry.comando;
    // An order's integration is checked on every platform; the other commands are checked only on
    // PathFind or Trafegus.
    if (comando == LoggedCommand::EnviaPedido) {
        return orderIntegrated(entry.assunto.toDouble())
                   ? tr("O pedido %1 já está integrado; o registro %2 foi encerrado.").arg(entry.assunto, db::Value(entry.id).toText())
                   : QString();
    }
    const bool pathFind = platform == Platform::PathFind;
    const bool trafegus = platform == Platform::Trafegus;
    if (!pathFind && !trafegus)
        return {};
    db::Query load(m_db, QStringLiteral(
        "SELECT COALESCE(STATUS_MONITORAMENTO, 0) FROM ORVEX_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = :chave AND CODIGO_EMPRESA = :codigo_empresa"));
    load.setParam(QStringLiteral("chave"), entry.assunto.toDouble());
    load.setParam(QStringLiteral("codigo_empresa"), entry.codigoEmpresa);
    load.open();
    // A load missing from the company is not treated as done, and the command is run.
    if (load.recordCount() == 0)
        return {};
    // 2 is sent (in release on PathFind), 3 released on PathFind and cancelled on Trafegus.
    const int status = load.value(0, 0).toInt();
    QString state;
    // Envia counts as done at status 2 on either platform, or at status 3 on PathFind, which is
    // reported as "liberada".
    if (comando == LoggedCommand::Envia && (status == 2 || (pathFind && status == 3)))
        state = status == 2 ? tr("enviada") : tr("liberada");
    else if (comando == LoggedCommand::Resolve && pathFind && status == 3)
        state = tr("liberada");
    else if (comando == LoggedCommand::Cancela && trafegus && status == 3)
        state = tr("cancelada");
    if (state.isEmpty())
        return {};
    return tr("A viagem da carga %1 já está %2; o registro %3 foi encerrado.").arg(entry.assunto, state, db::Value(entry.id).toText());
}

// An order with no items passes, since NOT EXISTS holds over an empty set. A missing order fails.
bool LogRetry::orderIntegrated(double pedido)
{
    // An order was sent when it and every item of it hold a platform id (an
    // item refused quietly shows no line; an integration status may be older).
    db::Query sent(m_db, QStringLiteral(
        "SELECT 1 FROM ORVEX_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :pedido AND P.ID_INTEGRACAO_RAVEX IS NOT NULL"
        " AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        "                   AND I.ID_INTEGRACAO_RAVEX IS NULL)"));
    sent.setParam(QStringLiteral("pedido"), pedido);
    sent.open();
    return sent.recordCount() > 0;
}

bool LogRetry::runCommand(const LogEntry &entry, MonitoringCommands &commands, QString &refusal)
{
    const QString &comando = entry.comando;
    const double assunto = entry.assunto.toDouble();
    // Rows without a command reach here only as authentication rows, so both cases
    // re-authenticate.
    if (comando.isEmpty() || comando == LoggedCommand::Autenticacao)
        return commands.autentica();
    if (comando == LoggedCommand::EnviaPedido) {
        db::Query order(m_db, QStringLiteral(
            "SELECT TC.DESCRICAO FROM ORVEX_VEN.PEDIDO P"
            " JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
            " LEFT JOIN ORVEX_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"
            " WHERE P.SEQUENCIAL_PEDIDO = :pedido"));
        order.setParam(QStringLiteral("pedido"), assunto);
        order.open();
        // When the order is not found, an empty client type is passed.
        const QString tipoCliente = order.recordCount() > 0 ? order.value(0, 0).toText() : QString();
        if (!commands.enviaPedido(assunto, tipoCliente))
            return false;
        // A true return is not enough: the order and all its items must now hold platform ids.
        // Otherwise a quiet item refusal would pass as success.
        if (orderIntegrated(assunto))
            return true;
        refusal = tr("O pedido %1 não foi integrado.").arg(entry.assunto);
        return false;
    }
    if (comando == LoggedCommand::EnviaCarga)
        return commands.enviaCarga(assunto);
    if (comando == LoggedCommand::ProcessaRetorno)
        return commands.processaRetorno();
    // Load commands take the subject as an integer; text that is not a number gives 0.
    const qint64 load = entry.assunto.toLongLong();
    if (comando == LoggedCommand::Envia)
        return commands.envia(load);
    if (comando == LoggedCommand::Resolve)
        return commands.resolve(load);
    if (comando == LoggedCommand::Cancela)
        return commands.cancela(load);
    if (comando == LoggedCommand::CancelaRota)
        return commands.cancelaRotas(load);
    // An unknown command sends nothing and fails with a refusal.
    refusal = tr("O comando \"%1\" do registro %2 não pode ser reenviado.").arg(comando, db::Value(entry.id).toText());
    return false;
}

// The key identifying a send: the resource, command, subject type and subject. Rows without a
// command are keyed by their own id, so each authentication row is a send of its own.
QString LogRetry::sendOf(const LogEntry &entry)
{
    if (entry.comando.isEmpty())
        return QStringLiteral("%1|%2").arg(db::Value(entry.idRecurso).toText(), db::Value(entry.id).toText());
    return QStringList{db::Value(entry.idRecurso).toText(), entry.comando, entry.tipoAssunto, entry.assunto}.join(u'|');
}

QString LogRetry::missingSubject(const LogEntry &entry)
{
    const auto subject = LoggedCommand::subjectOf(entry.tipoAssunto);
    // An unrecognised subject type is refused before anything is sent.
    if (!subject)
        return tr("O registro %1 não diz de que é o comando; não pode ser reenviado.").arg(db::Value(entry.id).toText());
    const QString company = db::Value(entry.codigoEmpresa).toText();
    switch (*subject) {
    case LoggedCommand::Subject::Order:
        if (!exists(m_db, QStringLiteral("SELECT 1 FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :chave AND CODIGO_EMPRESA = :codigo_empresa"),
                    entry.assunto, entry.codigoEmpresa))
            return tr("O pedido %1 não existe mais na empresa %2.").arg(entry.assunto, company);
        break;
    case LoggedCommand::Subject::Vehicle:
        // Vehicles are looked up without a company, unlike orders and loads.
        if (!exists(m_db, QStringLiteral("SELECT 1 FROM ORVEX_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :chave"), entry.assunto))
            return tr("O veículo %1 não existe mais.").arg(entry.assunto);
        break;
    case LoggedCommand::Subject::Load:
        if (!exists(m_db, QStringLiteral("SELECT 1 FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :chave AND CODIGO_EMPRESA = :codigo_empresa"),
                    entry.assunto, entry.codigoEmpresa))
            return tr("A carga %1 não existe mais na empresa %2.").arg(entry.assunto, company);
        break;
    // A company subject is not checked against any table.
    case LoggedCommand::Subject::Company:
        break;
    }
    return {};
}

} // namespace rot::monitoring
