#pragma once

#include <QList>
#include <QString>
#include <chrono>
#include <functional>

namespace rot::db {
class Database;
}

namespace rot {

// Many workstations share one database: before a command changes a shared
// thing it claims it, so that another workstation doing the same at the same
// moment finds it claimed instead of sending or writing it a second time. A
// claim never blocks the ERP's own reads and writes of the rows: a single
// thing is an advisory lock on its kind and number; many things at once are
// row locks on the library's table ORVEX_MAT.INTEGRACAO_RESERVA, which need no
// room in the server's lock table however many there are.
enum class ClaimKind {
    Order = 1,
    Vehicle = 2,
    Load = 3,
    IntegrationLogRow = 4,
};

// Makes keys claimable: the rows a claim locks, added in a statement of their
// own before the claiming transaction opens (never inside it: another
// workstation adding the same rows would wait for its end).
void prepareClaims(db::Database &db, ClaimKind kind, const QList<qint64> &keys);

// Claims prepared keys for the rest of the open transaction, without waiting,
// in ascending order; returns the keys another session holds, which are not
// claimed.
QList<qint64> claimForTransaction(db::Database &db, ClaimKind kind, const QList<qint64> &keys);

// Claims one thing for the life of the object, across statements and
// transactions, waiting up to the setting CLAIM_WAIT_MS (10 s by default) for a
// workstation that holds it. Released when the object goes.
class Claim {
public:
    Claim(db::Database &db, ClaimKind kind, qint64 key);
    ~Claim();

    Claim(const Claim &) = delete;
    Claim &operator=(const Claim &) = delete;

    // False when another workstation held it for the whole wait.
    bool isHeld() const { return m_held; }

    // How long a claim waits for another workstation.
    static std::chrono::milliseconds wait();

private:
    db::Database &m_db;
    ClaimKind m_kind;
    qint64 m_key;
    bool m_held = false;
};

// Runs body, a whole transaction, again when the database chose it as the
// victim of a deadlock or serialization failure between workstations, up to
// three runs in all; then raises rot::Error with conflictMessage().
void retryOnConflict(const std::function<void()> &body);

// What a user reads of such a conflict: "Outra estação está usando os mesmos
// registros; tente novamente."
QString conflictMessage();

} // namespace rot
