/*
 * Builds one command-line parser per command from the shared --conninfo and --company options plus
 * the command's own options, and parses the words once, in the constructor. The accessors then
 * read the parsed values. company() requires a positive code, period() pairs --from with --to and
 * checks both dates, and numbers() reads comma lists. Any bad input becomes a UsageError.
 * periodFrom() and periodTo() only define options, and a command must pass them in its own list
 * before period() has anything to read.
 */
#include "Arguments.h"

#include "platform/text/RegionalSettings.h"

namespace rot::cli {

// Parsing happens here, so an unknown option or an option missing its value throws before a
// command can read any argument.
Arguments::Arguments(const QStringList &arguments, const QList<QCommandLineOption> &own)
{
    m_parser.addOption({QStringLiteral("conninfo"), QStringLiteral("libpq connection string (default: the PG* environment, then the DB_* settings)."),
                        QStringLiteral("conninfo")});
    // The value name "N" only shows in help text; the number is checked later, by company(), not
    // by the parser.
    m_parser.addOption({QStringLiteral("company"), QStringLiteral("Company code."), QStringLiteral("N")});
    m_parser.addOptions(own);
    // QCommandLineParser skips the first word as the program's name.
    if (!m_parser.parse(QStringList{QStringLiteral("roteirizacao")} + arguments))
        throw UsageError(m_parser.errorText());
}

int Arguments::company() const
{
    // toInt reports failure through ok, so "--company abc", "--company 0" and no --company at all
    // all end in the same error; "--company 3" gives 3.
    bool ok = false;
    const int code = value(QStringLiteral("company")).toInt(&ok);
    if (!isSet(QStringLiteral("company")) || !ok || code <= 0)
        throw UsageError(QStringLiteral("--company N is required (a company code)"));
    return code;
}

std::optional<Period> Arguments::period() const
{
    const bool from = isSet(QStringLiteral("from"));
    if (from != isSet(QStringLiteral("to")))
        throw UsageError(QStringLiteral("--from and --to go together"));
    if (!from)
        return std::nullopt;
    // The format is kShortDateFormat, and text that does not match gives an invalid QDate, which
    // the next check turns into a usage error.
    Period period{QDate::fromString(value(QStringLiteral("from")), kShortDateFormat),
                  QDate::fromString(value(QStringLiteral("to")), kShortDateFormat)};
    if (!period.from.isValid() || !period.to.isValid())
        throw UsageError(QStringLiteral("--from and --to take dates as dd/mm/yyyy"));
    // A reversed period selects nothing: a run that did nothing is no success.
    if (period.from > period.to)
        throw UsageError(QStringLiteral("--from %1 is after --to %2").arg(value(QStringLiteral("from")), value(QStringLiteral("to"))));
    return period;
}

QList<qint64> Arguments::numbers(const QString &name) const
{
    QList<qint64> numbers;
    // Empty pieces are skipped and each piece is trimmed, so "12, ,15" gives {12, 15}; duplicates
    // are kept as given.
    for (const QString &part : value(name).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers << part.trimmed().toLongLong(&ok);
        // A bad piece is named in the error: "12,1a" throws on "1a".
        if (!ok)
            throw UsageError(QStringLiteral("--%1 takes numbers separated by commas, not \"%2\"").arg(name, part));
    }
    // "," alone, or an empty value, leaves nothing after skipping empty parts and is refused here.
    if (numbers.isEmpty())
        throw UsageError(QStringLiteral("--%1 needs at least one number").arg(name));
    return numbers;
}

QCommandLineOption Arguments::periodFrom()
{
    return {QStringLiteral("from"), QStringLiteral("First day of the period (dd/mm/yyyy)."), QStringLiteral("date")};
}

QCommandLineOption Arguments::periodTo()
{
    return {QStringLiteral("to"), QStringLiteral("Last day of the period (dd/mm/yyyy)."), QStringLiteral("date")};
}

} // namespace rot::cli
