#pragma once

#include <QString>
#include <QStringList>
#include <libpq-fe.h>

// The host's own database session, as an ERP client opens it: logged in,
// formats and company set, and its connection parameters left for the plug-in.
class HostSession {
public:
    struct Settings {
        QString conninfo;  // libpq connection string; empty: the PG* environment
        int language = 1;  // 1 Portuguese, 2 Spanish, 3 English
        int company = 1;
        QString trip; // a load: the plug-in's screen opens in trip mode on it (session row *ROT*ROMANEIO)
    };

    // Throws std::runtime_error with the server's message when the login fails.
    explicit HostSession(const Settings &settings);
    ~HostSession();
    HostSession(const HostSession &) = delete;
    HostSession &operator=(const HostSession &) = delete;

    PGconn *handle() const { return m_connection; }

private:
    void exec(const char *sql, const QStringList &params = {});

    PGconn *m_connection;
};
