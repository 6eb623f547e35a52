/*
 * Hands out negative load numbers for an import to use before its loads have real ones, then swaps
 * them for sequence values in the listed tables. Sessions with different server process ids draw
 * from separate ranges below -pid × 1e8. take issues the numbers, placeOf maps one back to its
 * 1-based order of issue, and makeFinal replaces every number issued.
 */
#include "returns/ProvisionalLoads.h"

#include "host/BatchRoutines.h"
#include "platform/db/JsonRows.h"
#include "platform/db/Query.h"

namespace rot::returns {

namespace {
// Room for a hundred million loads a file under each server process id (at most
// 2^22), still within the column's 15 digits.
constexpr double kLoadsPerSession = 1e8;
constexpr qsizetype kPairsPerStatement = 10000;
} // namespace

ProvisionalLoads::ProvisionalLoads(db::Database &db, const QStringList &tables) : m_db(db), m_tables(tables)
{
    db::Query session(m_db, QStringLiteral("SELECT pg_backend_pid()"));
    session.open();
    // Example: pid 1234 gives the base -123400000000; the first two numbers taken are
    // -123400000001 and -123400000002.
    m_base = -session.value(0, 0).toDouble() * kLoadsPerSession;
}

QList<double> ProvisionalLoads::take(int count)
{
    QList<double> taken;
    for (int i = 0; i < count; ++i)
        taken << m_base - double(m_numbers.size() + taken.size() + 1);
    m_numbers << taken;
    return taken;
}

double ProvisionalLoads::placeOf(double romaneio) const
{
    const double place = m_base - romaneio;
    // Anything outside 1 to the count issued, such as a positive load number, gives 0.
    return place >= 1 && place <= double(m_numbers.size()) ? place : 0;
}

QList<double> ProvisionalLoads::makeFinal()
{
    if (m_numbers.isEmpty())
        return {};
    const QList<double> finals =
        ProximosSequenciais(m_db, QStringLiteral("ORVEX_VEN.SQ_ROMANEIO"), int(m_numbers.size()));
    // The i-th provisional number pairs with the i-th sequence value. The pairs go in batches of
    // 10000, and each batch is applied to every listed table before the next batch starts.
    for (qsizetype from = 0; from < m_numbers.size(); from += kPairsPerStatement) {
        db::JsonRows pairs({QStringLiteral("PROVISORIO"), QStringLiteral("FINAL")});
        for (qsizetype i = from; i < std::min(from + kPairsPerStatement, m_numbers.size()); ++i)
            pairs.append({m_numbers[i], finals[i]});
        for (const QString &table : m_tables) {
            db::Query move(m_db, QStringLiteral(
                "UPDATE %1 T SET SEQUENCIAL_ROMANEIO = M.FINAL"
                " FROM json_to_recordset(:PARES::json) AS M(PROVISORIO numeric, FINAL numeric)"
                " WHERE T.SEQUENCIAL_ROMANEIO = M.PROVISORIO").arg(table));
            move.setParam(QStringLiteral("PARES"), pairs.param());
            move.exec();
        }
    }
    return finals;
}

} // namespace rot::returns
