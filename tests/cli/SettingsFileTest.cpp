// The settings an administrator gives a scheduled run: the connection from the
// settings file (no password on a command line), refused when the file is missing
// or holds a password others can read.
#include "cli/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <future>
#include <thread>

namespace rot::test {
namespace {

// What the listener read from the client: the startup's user and database, and the clear-text
// password.
struct Heard {
    QString user;
    QString database;
    QString password;
};

// A server that asks for a clear-text password, as a PostgreSQL server may, and
// keeps what the client said; then it hangs up.
class PasswordListener {
public:
    // The port's promise moves into the thread; port() blocks until the server is listening.
    PasswordListener()
    {
        std::promise<quint16> port;
        m_port = port.get_future();
        m_thread = std::thread([this, promise = std::move(port)]() mutable { serve(promise); });
    }
    // The join waits for serve, which ends after one connection or after 30 seconds with none.
    ~PasswordListener() { m_thread.join(); }

    // Each of these wraps std::future::get, so each may be called only once per listener.
    quint16 port() { return m_port.get(); }
    Heard heard() { return m_heard.get(); }

private:
    static QByteArray read(QTcpSocket &socket, qint64 size)
    {
        // Waits until size bytes are there or 20 seconds pass with nothing new, so it may return
        // fewer bytes.
        while (socket.bytesAvailable() < size && socket.waitForReadyRead(20000)) {
        }
        return socket.read(size);
    }

    static quint32 number(const QByteArray &bytes) { return qFromBigEndian<quint32>(bytes.constData()); }

    void serve(std::promise<quint16> &port)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        // The port is published before waiting for a connection, so the test can write it into the
        // settings first.
        port.set_value(server.serverPort());
        Heard heard;
        if (server.waitForNewConnection(30000)) {
            QTcpSocket *socket = server.nextPendingConnection();
            QByteArray startup;
            for (;;) { // an encryption request is refused with 'N' and the client goes on in the clear
                // The length counts its own 4 bytes, hence the 4 subtracted.
                const quint32 length = number(read(*socket, 4));
                startup = read(*socket, length - 4);
                // 196608 is protocol 3.0 (3 << 16). Any other code, such as an encryption request,
                // gets 'N' and the loop reads the next startup. A message shorter than 4 bytes
                // ends the loop.
                if (startup.size() < 4 || number(startup.left(4)) != 196608u) {
                    socket->write("N");
                    socket->flush();
                    if (startup.size() < 4)
                        break;
                    continue;
                }
                break;
            }
            // After the version come name\0value\0 pairs; the trailing empty pieces are skipped by
            // the i + 1 bound.
            const QList<QByteArray> words = startup.mid(4).split('\0');
            for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
                if (words[i] == "user")
                    heard.user = QString::fromUtf8(words[i + 1]);
                if (words[i] == "database")
                    heard.database = QString::fromUtf8(words[i + 1]);
            }
            // Authentication request 'R', length 8, code 3: a clear-text password.
            socket->write(QByteArray("R\0\0\0\x08\0\0\0\x03", 9)); // clear-text password, please
            socket->flush();
            if (read(*socket, 1) == "p") {
                // The password message's body is the password followed by a NUL.
                const QByteArray message = read(*socket, number(read(*socket, 4)) - 4);
                heard.password = QString::fromUtf8(message.left(message.indexOf('\0')));
            }
            socket->disconnectFromHost();
        }
        // Set even when no client came, so heard() never blocks forever; its fields are then
        // empty.
        m_heardPromise.set_value(heard);
    }

    std::future<quint16> m_port;
    std::promise<Heard> m_heardPromise;
    // Initialised from m_heardPromise, which must stay declared above it.
    std::future<Heard> m_heard = m_heardPromise.get_future();
    std::thread m_thread;
};

// Writes the file under a "[roteirizacao]" section, truncating an earlier one at the same path,
// then sets its permissions.
QString writeSettings(const QTemporaryDir &dir, const QByteArray &text, QFile::Permissions permissions)
{
    const QString path = dir.filePath(QStringLiteral("roteirizacao.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[roteirizacao]\n" + text);
    file.close();
    EXPECT_TRUE(file.setPermissions(permissions));
    return path;
}

// The run's environment with no PG* part of its own, and the settings file given.
QProcessEnvironment withSettings(const QString &path)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Drops the test machine's PG* variables, so only each case decides which source names a part.
    for (const char *name : {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD", "PGSERVICE", "PGCONNECT_TIMEOUT"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("ROTEIRIZACAO_CONFIG"), path);
    return environment;
}

// Read and write for the owner alone, the same as mode 600.
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

TEST(CommandLineSettings, EachPartOfTheConnectionComesFromTheFirstThatNamesIt)
{
    // %1 in a server or --conninfo stands for the listener's port.
    struct Case {
        const char *name;
        const char *server; // DB_SERVER
        const char *environmentUser; // PGUSER, when set
        const char *conninfo;
        const char *user;
        const char *database;
    };
    // The listener's own address, which a case receives as DB_SERVER.
    const char *const listening = "host=127.0.0.1 port=%1 dbname=erp_remoto sslmode=disable";
    const Case cases[] = {
        {"the settings file alone", listening, nullptr, "", "ana", "erp_remoto"},
        {"the environment outranks the settings", listening, "bia", "", "bia", "erp_remoto"},
        {"--conninfo outranks both", listening, "bia", "user=caio dbname=outro", "caio", "outro"},
        {"a database's name alone", listening, nullptr, "outro", "ana", "outro"},
        // The server's address does not survive a host given elsewhere: it would
        // win over that host and reach another server.
        {"the server's address goes with its host", "hostaddr=203.0.113.1 port=1 dbname=erp_remoto sslmode=disable",
         nullptr, "host=127.0.0.1 port=%1", "ana", "erp_remoto"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PasswordListener listener;
        QTemporaryDir dir;
        const QString port = QString::number(listener.port());
        // Fills in the port only where "%1" appears, so "" and "outro" pass as they are.
        const auto withPort = [&](const char *text) {
            const QString read = QString::fromLatin1(text);
            return read.contains(QLatin1String("%1")) ? read.arg(port) : read;
        };
        const QString path = writeSettings(
            dir,
            QStringLiteral("DB_SERVER=\"%1\"\nDB_USER=ana\nDB_PASSWORD=\"s3nha 'com' \\\\ barra\"\n")
                .arg(withPort(c.server))
                .toUtf8(),
            kOwnerOnly);
        QProcessEnvironment environment = withSettings(path);
        if (c.environmentUser)
            environment.insert(QStringLiteral("PGUSER"), QLatin1String(c.environmentUser));

        // The listener hangs up after the password, so every case ends with 1 and the connection
        // message.
        const ProgramOutcome outcome = runProgram({"console", "pending"}, withPort(c.conninfo), environment);
        const Heard heard = listener.heard();

        EXPECT_EQ(heard.user, QLatin1String(c.user));
        EXPECT_EQ(heard.database, QLatin1String(c.database));
        EXPECT_EQ(heard.password, QStringLiteral("s3nha 'com' \\ barra"));
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.errLines.value(0).startsWith(QStringLiteral("Não foi possível conectar ao banco de dados")))
            << outcome.err.toStdString();
    }
}

TEST(CommandLineSettings, AMissingFileOrAPasswordOthersCanReadStopsTheRunInWords)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nao-existe.ini"));
    // No --conninfo at all: the run stops at the missing settings file.
    ProgramOutcome outcome = runProgram({"console", "pending"}, QString(), withSettings(missing));
    EXPECT_EQ(outcome.exitCode, 1);
    // The message shows the path with native separators.
    EXPECT_EQ(outcome.err, QStringLiteral("O arquivo de configurações %1 (ROTEIRIZACAO_CONFIG) não existe.\n")
                               .arg(QDir::toNativeSeparators(missing)));

#ifdef Q_OS_UNIX
    struct Case {
        const char *name;
        QByteArray text;
        QFile::Permissions permissions;
        bool refused;
    };
    const Case cases[] = {
        {"a password all can read", "DB_PASSWORD=x\n", kOwnerOnly | QFile::ReadOther, true},
        {"a password the group can read", "ROLE_PASSWORD=x\n", kOwnerOnly | QFile::ReadGroup, true},
        {"a password only its owner reads", "DB_PASSWORD=x\n", kOwnerOnly, false},
        {"no password, all can read", "DB_CONNECT_TIMEOUT=5\n", kOwnerOnly | QFile::ReadOther, false},
        {"a password with a comma, unquoted", "DB_PASSWORD=a,b\n", kOwnerOnly | QFile::ReadOther, true},
        {"a password inside the server's string", "DB_SERVER=\"host=x password=y\"\n", kOwnerOnly | QFile::ReadOther, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeSettings(dir, c.text, c.permissions);
        // A server that is not there: past the settings, the run stops at the connection.
        outcome = runProgram({"console", "pending"}, QStringLiteral("host=%1 dbname=erp").arg(dir.path()), withSettings(path));
        EXPECT_EQ(outcome.exitCode, 1);
        // Here the path is the one written, not converted to native separators.
        const QString refusal = QStringLiteral("O arquivo de configurações %1 guarda uma senha e outros usuários podem lê-lo:"
                                               " restrinja-o ao dono (chmod 600 %1).")
                                    .arg(path);
        // Refused cases print the refusal first; the rest reach the connection and fail there with
        // another first line.
        EXPECT_EQ(outcome.errLines.value(0) == refusal, c.refused) << outcome.err.toStdString();
    }
#endif
}

} // namespace
} // namespace rot::test
