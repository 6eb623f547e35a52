// roteirizacao: the screen's commands without a screen, for runs on a schedule.
#include "Arguments.h"
#include "Commands.h"
#include "Console.h"

#include "host/Claims.h"
#include "platform/base/Settings.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

namespace {

// One subcommand: the word matched against the first argument, its usage text (continuation lines
// carry the program name themselves, since only the first line gets the prefix), and the handler
// that takes the remaining words and returns the exit status.
struct Command {
    const char *word;
    const char *usage;
    std::function<int(const QStringList &)> run;
};

// The order of this table is the order of the usage listing; commands are found by exact word.
const Command kCommands[] = {
    {"export",
     "export --company N [--from dd/mm/yyyy --to dd/mm/yyyy] (--orders 12,15,20 | --all) [--resend]",
     rot::cli::exportCommand},
    {"initial-load",
     "initial-load products --company N (--groups F:G,... | --all)\n"
     "  roteirizacao initial-load vehicles --company N (--vehicles 1,2 | --all)\n"
     "  roteirizacao initial-load clients --company N [--from dd/mm/yyyy --to dd/mm/yyyy]",
     rot::cli::initialLoadCommand},
    {"import",
     "import --company N FILE [--dry-run]              (Roadnet, PathFind)\n"
     "  roteirizacao import --company N [--from dd/mm/yyyy --to dd/mm/yyyy] [--dry-run]   (Visilog)\n"
     "  roteirizacao import --company N                     (trip-monitoring platform)",
     rot::cli::importCommand},
    {"trip", "trip (send|resolve|cancel|cancel-routes) --company N --load L   (monitoring trip mode)", rot::cli::tripCommand},
    {"cnpj", "cnpj --company N CNPJ UF                      (SEFAZ register, through the NF-e middleware)",
     rot::cli::cnpjCommand},
    {"cep", "cep --company N 01310-100                      (postal-code service)", rot::cli::cepCommand},
    {"console",
     "console list [--company N] [--api ID] [--from dd/mm/yyyy --to dd/mm/yyyy] [--pending] [--json]\n"
     "  roteirizacao console show ID [--json]\n"
     "  roteirizacao console retry (ID... | --pending [--api ID])\n"
     "  roteirizacao console resolve ID... --reason TEXT\n"
     "  roteirizacao console pending [--api ID]          (exit 4 while calls need attention)",
     rot::cli::consoleCommand},
};

// What every command shares: where its words go, how it ends, what it reads.
const char *const kCommon =
    "Every command also takes --conninfo \"libpq connection string\" and --help. Each part of the\n"
    "connection comes from the first that names it: --conninfo, the PG* environment (PGHOST, PGPORT,\n"
    "PGDATABASE, PGUSER, PGPASSWORD), the settings DB_SERVER (a connection string), DB_USER and\n"
    "DB_PASSWORD; without a password, libpq reads ~/.pgpass.\n"
    "Messages go to standard error; data (the files written, tables, JSON) to standard output.\n"
    "Exit status: 0 finished, 1 stopped with an error message, 2 usage error, 3 stopped by inconsistencies,\n"
    "4 integrations need attention (console pending).\n"
    "Settings: ROTEIRIZACAO_<NAME> environment variables, or the [roteirizacao] group of the file\n"
    "named by ROTEIRIZACAO_CONFIG (else ~/.config/roteirizacao/roteirizacao.ini), which must not be\n"
    "readable by others when it holds a password: DB_SERVER, DB_USER, DB_PASSWORD,\n"
    "DB_CONNECT_TIMEOUT (15 s), DB_LOCK_TIMEOUT (60 s), HTTP_TIMEOUT_MS (30000), CLAIM_WAIT_MS (10000),\n"
    "VISILOG_HOST, CEP_HOST, TRAFEGUS_APP.\n";

// With only set, prints that one command's usage and the shared text; without it, every command
// plus the --version line.
void printUsage(std::FILE *to, const Command *only = nullptr)
{
    std::fputs("usage:\n", to);
    for (const Command &command : kCommands)
        if (!only || only == &command)
            std::fprintf(to, "  roteirizacao %s\n", command.usage);
    if (!only)
        std::fputs("  roteirizacao --version\n", to);
    std::fputs(kCommon, to);
}

// The flag counts anywhere after the command word, so "export --company 1 -h" shows help instead
// of running.
bool asksForHelp(const QStringList &words)
{
    return words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("roteirizacao"));
    // The program's own name is dropped.
    QStringList words = QCoreApplication::arguments().mid(1);
    // No words at all is a usage error, its usage on standard error.
    if (words.isEmpty()) {
        printUsage(stderr);
        return rot::cli::BadUsage;
    }
    // Top-level help and --version are recognised only as the first word.
    if (words.first() == QLatin1String("--help") || words.first() == QLatin1String("-h")) {
        printUsage(stdout);
        return rot::cli::Finished;
    }
    if (words.first() == QLatin1String("--version")) {
        std::fputs("roteirizacao " ROT_VERSION "\n", stdout);
        return rot::cli::Finished;
    }
    const QString word = words.takeFirst();
    for (const Command &command : kCommands) {
        if (word != QLatin1String(command.word))
            continue;
        // Help is answered before the settings file is checked, so it works even when that file is
        // missing or open to others.
        if (asksForHelp(words)) {
            printUsage(stdout, &command);
            return rot::cli::Finished;
        }
        // A settings file that is missing or open to others stops every command alike.
        if (const QString problem = rot::Settings::fileProblem(); !problem.isEmpty()) {
            rot::cli::printError(problem);
            return rot::cli::Stopped;
        }
        // Catch clauses are matched in order; std::exception stays last so usage errors, aborts
        // and database errors get their own handling first.
        try {
            return command.run(words);
        } catch (const rot::cli::UsageError &error) {
            // One line of what was wrong, and where the usage is: a script's log stays readable.
            rot::cli::printError(error.message());
            rot::cli::printError(QStringLiteral("roteirizacao %1 --help shows its usage.").arg(word));
            return rot::cli::BadUsage;
        } catch (const rot::Abort &) {
            // An Abort maps to Stopped and prints nothing further.
            return rot::cli::Stopped; // the message, if any, was printed where it arose
        } catch (const rot::db::DbError &error) {
            // A conflict between workstations is said in words, whichever command met it.
            rot::cli::printError(rot::db::isConflict(error) ? rot::conflictMessage() : error.message());
            return rot::cli::Stopped;
        } catch (const std::exception &error) {
            rot::cli::printError(rot::messageOf(error));
            return rot::cli::Stopped;
        }
    }
    // Reached only when no table entry matched the word; the full usage follows the error.
    rot::cli::printError(QStringLiteral("unknown command \"%1\"").arg(word));
    printUsage(stderr);
    return rot::cli::BadUsage;
}
