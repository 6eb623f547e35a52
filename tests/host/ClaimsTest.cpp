// Claims between workstations (two sessions of one database) and the retry of
// a transaction the server chose as the victim of a conflict.
#include "host/Claims.h"
#include "fixtures/TestDatabase.h"
#include "platform/base/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace rot::test {
namespace {

class ClaimsTest : public testing::Test {
protected:
    ClaimsTest() : otherSession(db.connect(), &PQfinish) { other.adopt(otherSession.get()); }
    ~ClaimsTest() override { qunsetenv("ROTEIRIZACAO_CLAIM_WAIT_MS"); }

    TestDatabase db;
    std::unique_ptr<PGconn, void (*)(PGconn *)> otherSession;
    db::Database other;
};

TEST_F(ClaimsTest, AWorkstationGetsOnlyWhatNoOtherHoldsUntilTheHoldersTransactionEnds)
{
    prepareClaims(db.database(), ClaimKind::Order, {1, 2, 3});
    prepareClaims(other, ClaimKind::Order, {2, 3, 4});
    prepareClaims(other, ClaimKind::Load, {2});
    db::TransactionGuard first(db.database());
    EXPECT_TRUE(claimForTransaction(db.database(), ClaimKind::Order, {3, 1, 2}).isEmpty());
    {
        db::TransactionGuard second(other);
        EXPECT_EQ(claimForTransaction(other, ClaimKind::Order, {4, 2, 3}), (QList<qint64>{2, 3}));
        // Another kind of thing with the same number is another claim.
        EXPECT_TRUE(claimForTransaction(other, ClaimKind::Load, {2}).isEmpty());
    }
    first.commit();
    db::TransactionGuard second(other);
    EXPECT_TRUE(claimForTransaction(other, ClaimKind::Order, {2, 3}).isEmpty());
}

// A stock server holds about 6,400 locks for all its sessions together: a month
// of orders claimed one lock each would end in "out of shared memory".
TEST_F(ClaimsTest, AClaimOfAnyNumberOfThingsTakesNoRoomInTheServersLockTable)
{
    constexpr int kOrders = 20000;
    QList<qint64> orders;
    for (int i = 0; i < kOrders; ++i)
        orders << 500000 + 2 * i;
    prepareClaims(db.database(), ClaimKind::Order, orders);

    db::TransactionGuard first(db.database());
    EXPECT_TRUE(claimForTransaction(db.database(), ClaimKind::Order, orders).isEmpty());
    const QString pid = db.scalar(QStringLiteral("select pg_backend_pid()"));
    EXPECT_LT(scalarOn(otherSession.get(), QStringLiteral("select count(*) from pg_locks where pid = %1").arg(pid)).toInt(), 20);

    // Held all the same: the other workstation gets the odd number between them and none of the claimed.
    prepareClaims(other, ClaimKind::Order, {500001});
    db::TransactionGuard second(other);
    const QList<qint64> held = claimForTransaction(other, ClaimKind::Order, {500000, 500001, 500000 + 2 * (kOrders - 1)});
    EXPECT_EQ(held, (QList<qint64>{500000, 500000 + 2 * (kOrders - 1)}));
}

TEST_F(ClaimsTest, AClaimWaitsItsBoundForTheHolderThenGoesToTheNext)
{
    qputenv("ROTEIRIZACAO_CLAIM_WAIT_MS", "300");
    constexpr qint64 kLoad = 9223372036854775807;
    auto holder = std::make_unique<Claim>(db.database(), ClaimKind::Load, kLoad);
    ASSERT_TRUE(holder->isHeld());

    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(Claim(other, ClaimKind::Load, kLoad).isHeld());
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_TRUE(Claim(other, ClaimKind::Vehicle, kLoad).isHeld());

    holder.reset();
    EXPECT_TRUE(Claim(other, ClaimKind::Load, kLoad).isHeld());
    // Released with its object: the first session has it again at once.
    EXPECT_TRUE(Claim(db.database(), ClaimKind::Load, kLoad).isHeld());
}

// The body raises what the server raises for a deadlock or a serialization
// failure as many times as asked, then succeeds.
struct Conflicts {
    const char *name;
    const char *errcode;
    int failures;
    int runs;          // how many times the body ran
    bool succeeded;
};

const Conflicts kConflicts[] = {
    {"deadlockOnce", "deadlock_detected", 1, 2, true},
    {"serializationTwice", "serialization_failure", 2, 3, true},
    {"deadlockEveryTime", "deadlock_detected", 99, 3, false},
    {"otherErrorNotRetried", "unique_violation", 99, 1, false},
};

class ConflictRetry : public ClaimsTest, public testing::WithParamInterface<Conflicts> {};

TEST_P(ConflictRetry, RunsTheTransactionAgainABoundedNumberOfTimes)
{
    const Conflicts &c = GetParam();
    db.exec(QStringLiteral("create table public.tentativas (n int)"));
    int runs = 0;
    QString failure;
    try {
        retryOnConflict([&] {
            ++runs;
            db::TransactionGuard transaction(db.database());
            db::Query insert(db.database(), QStringLiteral("insert into public.tentativas values (1)"));
            insert.exec();
            if (runs <= c.failures)
                db::Query(db.database(), QStringLiteral("do $$ begin raise exception 'conflito' using errcode = '%1'; end $$")
                                             .arg(QLatin1String(c.errcode)))
                    .exec();
            transaction.commit();
        });
    } catch (const Error &error) {
        failure = error.message();
    }
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from public.tentativas")), c.succeeded ? "1" : "0");
    if (c.succeeded)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    else if (c.runs == 3)
        EXPECT_EQ(failure, QStringLiteral("Outra estação está usando os mesmos registros; tente novamente."));
    else
        EXPECT_TRUE(failure.contains(QLatin1String("conflito"))) << "not a conflict: the error as it was";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConflictRetry, testing::ValuesIn(kConflicts),
                         [](const testing::TestParamInfo<Conflicts> &info) { return std::string(info.param.name); });

} // namespace
} // namespace rot::test
