#pragma once

#include "Console.h"

#include "platform/db/Database.h"

#include <QString>
#include <libpq-fe.h>
#include <memory>

namespace rot::cli {

// A logged-in database session for one company, as the ERP client opens it,
// with the console standing in for the screen's dialogs.
class Session {
public:
    // conninfo empty: the standard PG* environment. Throws rot::Error.
    Session(const QString &conninfo, int company);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    db::Database &database() { return m_database; }
    int company() const { return m_company; }
    ConsoleDialogs &dialogs() { return *m_dialogs; }
    ui::Progress &progress() { return m_progress; }

private:
    void exec(const char *sql, const QByteArray &param);

    std::unique_ptr<PGconn, void (*)(PGconn *)> m_connection;
    db::Database m_database;
    int m_company;
    ConsoleDialogs *m_dialogs; // owned by the installed dialog service
    std::unique_ptr<ui::DialogService> m_previousDialogs;
    // A scheduled run has no screen to repaint; the bar's steps are not printed.
    ui::SilentProgress m_progress;
};

} // namespace rot::cli
