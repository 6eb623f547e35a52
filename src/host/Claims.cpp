#include "host/Claims.h"

#include "platform/base/Error.h"
#include "platform/base/Settings.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <memory>

namespace rot {

namespace {
// The lock's first key: ours, apart from any other program's advisory locks.
int lockClass(ClaimKind kind)
{
    return 0x524F5400 + int(kind);
}

// The lock's second key: a 32-bit number (two keys 2^31 apart share a lock, which only over-claims).
const char *const kObject = "(:KEY::int8 & 2147483647)::int4";

QString keyArray(QList<qint64> keys)
{
    std::sort(keys.begin(), keys.end());
    QStringList texts;
    texts.reserve(keys.size());
    for (qint64 key : keys)
        texts << QString::number(key);
    return QLatin1Char('{') + texts.join(QLatin1Char(',')) + QLatin1Char('}');
}

// A statement over the claims table's rows of one kind: :KIND and :KEYS (an int8 array) bound.
std::unique_ptr<db::Query> overKeys(db::Database &db, const QString &sql, ClaimKind kind, const QList<qint64> &keys)
{
    auto query = std::make_unique<db::Query>(db, sql);
    query->setParam(QStringLiteral("KEYS"), keyArray(keys));
    query->setParam(QStringLiteral("KIND"), int(kind));
    return query;
}
} // namespace

void prepareClaims(db::Database &db, ClaimKind kind, const QList<qint64> &keys)
{
    if (keys.isEmpty())
        return;
    // In ascending order, as every claim goes: two workstations adding rows at once never deadlock.
    overKeys(db,
             QStringLiteral("INSERT INTO ORVEX_MAT.INTEGRACAO_RESERVA (TIPO, CHAVE)"
                            " SELECT :KIND, K.KEY FROM (SELECT DISTINCT unnest(:KEYS::int8[]) AS KEY) K"
                            " WHERE NOT EXISTS (SELECT 1 FROM ORVEX_MAT.INTEGRACAO_RESERVA R"
                            "                    WHERE R.TIPO = :KIND AND R.CHAVE = K.KEY)"
                            " ORDER BY K.KEY ON CONFLICT DO NOTHING"),
             kind, keys)
        ->exec();
}

QList<qint64> claimForTransaction(db::Database &db, ClaimKind kind, const QList<qint64> &keys)
{
    QList<qint64> held;
    if (keys.isEmpty())
        return held;
    // Row locks, taken in ascending order and skipping those held: never waits,
    // never deadlocks, and takes no room in the server's lock table. A key
    // without its row was not prepared: nothing could claim it.
    const auto claim = overKeys(db,
                                QStringLiteral("WITH CLAIMED AS MATERIALIZED ("
                                               "  SELECT R.CHAVE FROM ORVEX_MAT.INTEGRACAO_RESERVA R"
                                               "   WHERE R.TIPO = :KIND AND R.CHAVE = ANY (:KEYS::int8[])"
                                               "   ORDER BY R.CHAVE FOR UPDATE SKIP LOCKED)"
                                               " SELECT K.KEY, EXISTS (SELECT 1 FROM ORVEX_MAT.INTEGRACAO_RESERVA R"
                                               "                WHERE R.TIPO = :KIND AND R.CHAVE = K.KEY) AS PREPARED"
                                               "  FROM (SELECT DISTINCT unnest(:KEYS::int8[]) AS KEY) K"
                                               " WHERE NOT EXISTS (SELECT 1 FROM CLAIMED C WHERE C.CHAVE = K.KEY)"
                                               " ORDER BY 1"),
                                kind, keys);
    claim->open();
    for (int row = 0; row < claim->recordCount(); ++row) {
        if (claim->value(row, 1).toInt() != 1)
            throw Error(QStringLiteral("Claim of %1 that was never prepared").arg(claim->value(row, 0).toText()));
        held << qint64(claim->value(row, 0).toDouble());
    }
    return held;
}

std::chrono::milliseconds Claim::wait()
{
    bool ok = false;
    const int ms = Settings::value(QStringLiteral("CLAIM_WAIT_MS")).toInt(&ok);
    return std::chrono::milliseconds(ok && ms >= 0 ? ms : 10000);
}

Claim::Claim(db::Database &db, ClaimKind kind, qint64 key)
    : m_db(db)
    , m_kind(kind)
    , m_key(key)
{
    db::Query claim(db, QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(:CLASS, %1) THEN 1 ELSE 0 END").arg(QLatin1String(kObject)));
    claim.setParam(QStringLiteral("CLASS"), lockClass(kind));
    claim.setParam(QStringLiteral("KEY"), QString::number(key)); // exact: a double loses digits
    const QDeadlineTimer deadline(wait());
    for (;;) {
        claim.close();
        claim.open();
        m_held = claim.value(0, 0).toInt() == 1;
        if (m_held || deadline.hasExpired())
            return;
        QThread::msleep(100);
    }
}

Claim::~Claim()
{
    if (!m_held)
        return;
    try {
        db::Query release(m_db, QStringLiteral("SELECT pg_advisory_unlock(:CLASS, %1)").arg(QLatin1String(kObject)));
        release.setParam(QStringLiteral("CLASS"), lockClass(m_kind));
        release.setParam(QStringLiteral("KEY"), QString::number(m_key));
        release.open();
    } catch (...) {
        // A lost connection took the lock with it.
    }
}

QString conflictMessage()
{
    return QCoreApplication::translate("Claims", "Outra estação está usando os mesmos registros; tente novamente.");
}

void retryOnConflict(const std::function<void()> &body)
{
    constexpr int kRuns = 3;
    for (int run = 1;; ++run) {
        try {
            body();
            return;
        } catch (const db::DbError &error) {
            if (!db::isConflict(error))
                throw;
            if (run == kRuns)
                throw Error(conflictMessage());
            // The other workstation's transaction finishes meanwhile.
            QThread::msleep(50 * run);
        }
    }
}

} // namespace rot
