// The command line's arguments (words separated by NUL bytes) under every command's
// options: a wrong word is a usage error, nothing else.
#include "Arguments.h"
#include "FuzzInput.h"

using rot::cli::Arguments;

namespace {
QList<QCommandLineOption> everyOption()
{
    return {Arguments::periodFrom(),
            Arguments::periodTo(),
            {QStringLiteral("orders"), QStringLiteral("Orders."), QStringLiteral("list")},
            {QStringLiteral("groups"), QStringLiteral("Groups."), QStringLiteral("list")},
            {QStringLiteral("vehicles"), QStringLiteral("Vehicles."), QStringLiteral("list")},
            {QStringLiteral("load"), QStringLiteral("Load."), QStringLiteral("number")},
            {QStringLiteral("all"), QStringLiteral("All.")},
            {QStringLiteral("resend"), QStringLiteral("Resend.")},
            {QStringLiteral("dry-run"), QStringLiteral("Dry run.")}};
}

// Each reading on its own, so that one usage error does not hide the next.
template <typename Reading>
void read(Reading reading)
{
    try {
        reading();
    } catch (const rot::cli::UsageError &) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList words;
    for (const QByteArray &word : fuzzBytes(data, size).split('\0'))
        words << QString::fromUtf8(word);
    std::optional<Arguments> args;
    read([&] { args.emplace(words, everyOption()); });
    if (!args)
        return 0;
    args->positional();
    args->conninfo();
    read([&] { args->company(); });
    read([&] { args->period(); });
    read([&] { args->numbers(QStringLiteral("orders")); });
    return 0;
}
