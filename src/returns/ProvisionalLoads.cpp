#include "returns/ProvisionalLoads.h"

#include "host/BatchRoutines.h"
#include "platform/db/JsonRows.h"
#include "platform/db/Query.h"

namespace rot::returns {

namespace {
// Room for a million loads a file under each server process id; far below the column's 15 digits.
constexpr double kLoadsPerSession = 1e6;
} // namespace

ProvisionalLoads::ProvisionalLoads(db::Database &db, int count) : m_db(db)
{
    db::Query session(m_db, QStringLiteral("SELECT pg_backend_pid()"));
    session.open();
    const double base = -session.value(0, 0).toDouble() * kLoadsPerSession;
    m_numbers.reserve(count);
    for (int i = 1; i <= count; ++i)
        m_numbers << base - i;
}

QHash<double, double> ProvisionalLoads::ordinals() const
{
    QHash<double, double> ordinals;
    for (qsizetype i = 0; i < m_numbers.size(); ++i)
        ordinals.insert(m_numbers[i], double(i + 1));
    return ordinals;
}

QHash<double, double> ProvisionalLoads::makeFinal()
{
    QHash<double, double> finals;
    if (m_numbers.isEmpty())
        return finals;
    const QList<double> numbers =
        ProximosSequenciais(m_db, QStringLiteral("ORVEX_VEN.SQ_ROMANEIO"), int(m_numbers.size()));
    db::JsonRows pairs({QStringLiteral("PROVISORIO"), QStringLiteral("FINAL")});
    for (qsizetype i = 0; i < m_numbers.size(); ++i) {
        finals.insert(m_numbers[i], numbers[i]);
        pairs.append({m_numbers[i], numbers[i]});
    }
    // Nothing else refers to a load of the import yet: the orders are tied after this.
    for (const QString &table : {QStringLiteral("ORVEX_VEN.ROMANEIO"), QStringLiteral("ORVEX_FRO.LANCAMENTO_DESPESA")}) {
        db::Query move(m_db, QStringLiteral(
            "UPDATE %1 T SET SEQUENCIAL_ROMANEIO = M.FINAL"
            " FROM json_to_recordset(:PARES::json) AS M(PROVISORIO numeric, FINAL numeric)"
            " WHERE T.SEQUENCIAL_ROMANEIO = M.PROVISORIO").arg(table));
        move.setParam(QStringLiteral("PARES"), pairs.param());
        move.exec();
    }
    return finals;
}

} // namespace rot::returns
