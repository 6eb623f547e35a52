// roteirizacao trip: the monitoring screen's trip mode on one load ("Envia",
// "Resolve", "Cancela", "Cancelar Rotas"), its log lines on standard error.
#include "Arguments.h"
#include "Commands.h"
#include "MonitoringRun.h"
#include "Session.h"


namespace rot::cli {

int tripCommand(const QStringList &arguments)
{
    QStringList rest = arguments;
    const QString operation = rest.isEmpty() ? QString() : rest.takeFirst();
    const Arguments args(rest, {{QStringLiteral("load"), QStringLiteral("The load (romaneio)."), QStringLiteral("number")}});
    using Click = bool (monitoring::MonitoringCommands::*)(qint64);
    Click click = nullptr;
    if (operation == QLatin1String("send"))
        click = &monitoring::MonitoringCommands::envia;
    else if (operation == QLatin1String("resolve"))
        click = &monitoring::MonitoringCommands::resolve;
    else if (operation == QLatin1String("cancel"))
        click = &monitoring::MonitoringCommands::cancela;
    else if (operation == QLatin1String("cancel-routes"))
        click = &monitoring::MonitoringCommands::cancelaRotas;
    else
        throw UsageError(QStringLiteral("trip takes send, resolve, cancel or cancel-routes"));
    const int company = args.company();
    if (!args.isSet(QStringLiteral("load")))
        throw UsageError(QStringLiteral("--load is required"));
    bool ok = false;
    const qint64 load = args.value(QStringLiteral("load")).toLongLong(&ok);
    if (!ok || load <= 0)
        throw UsageError(QStringLiteral("--load takes a load number"));
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(args.positional().first()));

    Session session(args.conninfo(), company);
    MonitoringRun run(session);
    // A refusal or a failure shows a red line; an error the button caught (its
    // text in black, as the screen shows it) did not let the operation end either.
    const bool ended = (run.commands().*click)(load);
    return run.exitStatus(ended);
}

} // namespace rot::cli
