#pragma once

#include "platform/base/Error.h"

#include <QCommandLineParser>
#include <QDate>
#include <QStringList>
#include <optional>

namespace rot::cli {

// Exit statuses of every command.
enum ExitStatus { Finished = 0, Stopped = 1, BadUsage = 2, Inconsistencies = 3, NeedsAttention = 4 };

// Wrong words on the command line; main prints it with the usage and exits 2.
class UsageError : public Error {
public:
    using Error::Error;
};

struct Period {
    QDate from;
    QDate to;
};

// One command's arguments: its own options plus the common --conninfo and
// --company. Unknown options and missing values are usage errors.
class Arguments {
public:
    Arguments(const QStringList &arguments, const QList<QCommandLineOption> &own);

    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList positional() const { return m_parser.positionalArguments(); }

    QString conninfo() const { return value(QStringLiteral("conninfo")); }
    // --company N, required.
    int company() const;
    // --from and --to as dd/mm/yyyy, both or neither.
    std::optional<Period> period() const;
    // A list of whole numbers separated by commas, e.g. --orders 12,15,20.
    QList<qint64> numbers(const QString &name) const;

    static QCommandLineOption periodFrom();
    static QCommandLineOption periodTo();

private:
    QCommandLineParser m_parser;
};

} // namespace rot::cli
