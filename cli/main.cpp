// roteirizacao: the screen's commands without a screen, for runs on a schedule.
#include "Arguments.h"
#include "Commands.h"
#include "Console.h"

#include "host/Claims.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

namespace {

struct Command {
    const char *word;
    const char *usage;
    std::function<int(const QStringList &)> run;
};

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

void printUsage()
{
    std::fputs("usage:\n", stderr);
    for (const Command &command : kCommands)
        std::fprintf(stderr, "  roteirizacao %s\n", command.usage);
    std::fputs("Every command also takes --conninfo \"libpq connection string\" (default: the PG* environment).\n"
               "Exit status: 0 finished, 1 stopped with an error message, 2 usage error, 3 stopped by inconsistencies,\n"
               "4 integrations need attention (console pending).\n",
               stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("roteirizacao"));
    QStringList words = QCoreApplication::arguments().mid(1);
    if (words.isEmpty() || words.first() == QLatin1String("--help") || words.first() == QLatin1String("-h")) {
        printUsage();
        return words.isEmpty() ? rot::cli::BadUsage : rot::cli::Finished;
    }
    const QString word = words.takeFirst();
    for (const Command &command : kCommands) {
        if (word != QLatin1String(command.word))
            continue;
        try {
            return command.run(words);
        } catch (const rot::cli::UsageError &error) {
            rot::cli::printError(error.message());
            printUsage();
            return rot::cli::BadUsage;
        } catch (const rot::Abort &) {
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
    rot::cli::printError(QStringLiteral("unknown command \"%1\"").arg(word));
    printUsage();
    return rot::cli::BadUsage;
}
