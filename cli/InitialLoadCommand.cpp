// roteirizacao initial-load: products of chosen groups, chosen vehicles or the
// clients of a billing period, written as the screen's initial loads write them.
#include "Arguments.h"
#include "Commands.h"
#include "MonitoringRun.h"
#include "Session.h"

#include "host/DatabaseRoutines.h"
#include "orders/InitialLoad.h"
#include "orders/ListPeriod.h"
#include "orders/OrderExportRun.h"
#include "orders/OrderLists.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QHash>

namespace rot::cli {

namespace {
// Ticks the rows whose key (keyOf) is among the wanted ones, or every row.
template <typename KeyOf>
void tickRows(db::DataSet &list, const std::optional<QStringList> &wanted, KeyOf keyOf, const QString &what)
{
    // The whole list of wanted keys is checked before any row is ticked, so one unknown key throws
    // and leaves every row as it was; rowOf serves only that lookup.
    const int tick = list.requireField(QStringLiteral("SELECIONADO"));
    QHash<QString, int> rowOf;
    for (int row = list.recordCount() - 1; row >= 0; --row)
        rowOf.insert(keyOf(row), row);
    if (wanted) {
        for (const QString &key : *wanted)
            if (!rowOf.contains(key))
                throw UsageError(QStringLiteral("%1 %2 is not in the list").arg(what, key));
    }
    // Ticking runs inside one bulk edit. With no wanted list every row is ticked; otherwise each
    // row whose key is wanted is ticked, including several rows that share one key.
    list.beginBulkEdit();
    for (int row = 0; row < list.recordCount(); ++row)
        if (!wanted || wanted->contains(keyOf(row)))
            list.setValue(row, tick, 1);
    list.endBulkEdit();
}

QString integerText(const db::DataSet &list, int row, const char *field)
{
    // The number is read as a double and cut to an integer, so a stored 10.0 prints as "10", and
    // keys compare equal to what the user typed, e.g. family 1.0 and group 10.0 give "1:10".
    return QString::number(qint64(list.value(row, QLatin1String(field)).toDouble()));
}

std::optional<QStringList> wantedKeys(const Arguments &args, const QString &option)
{
    // Exactly one of the list option and --all must be given: both or neither is a usage error.
    if (args.isSet(option) == args.isSet(QStringLiteral("all")))
        throw UsageError(QStringLiteral("give either --%1 or --all").arg(option));
    if (args.isSet(QStringLiteral("all")))
        return std::nullopt;
    // Empty pieces between commas are dropped and each piece is trimmed, so "1, 2,,3" gives the
    // keys "1", "2" and "3".
    QStringList keys = args.value(option).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &key : keys)
        key = key.trimmed();
    // A value with only commas, such as "--groups ,", leaves no key.
    if (keys.isEmpty())
        throw UsageError(QStringLiteral("--%1 needs at least one value").arg(option));
    return keys;
}
} // namespace

int initialLoadCommand(const QStringList &arguments)
{
    QStringList rest = arguments;
    // The first word names the kind of load; with no words the kind stays empty and fails the
    // check below.
    const QString kind = rest.isEmpty() ? QString() : rest.takeFirst();
    const Arguments args(rest, {Arguments::periodFrom(), Arguments::periodTo(),
                                {QStringLiteral("groups"), QStringLiteral("Family:group pairs, e.g. 1:10,2:20."), QStringLiteral("list")},
                                {QStringLiteral("vehicles"), QStringLiteral("Vehicle codes, e.g. 1,2."), QStringLiteral("list")},
                                {QStringLiteral("all"), QStringLiteral("Every row of the list.")}});
    if (kind != QLatin1String("products") && kind != QLatin1String("vehicles") && kind != QLatin1String("clients"))
        throw UsageError(QStringLiteral("initial-load takes products, vehicles or clients"));
    const int company = args.company();
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(args.positional().first()));

    // Clients take no key list: wanted stays empty and the clients branch ticks no rows itself.
    std::optional<QStringList> wanted;
    if (kind == QLatin1String("products"))
        wanted = wantedKeys(args, QStringLiteral("groups"));
    else if (kind == QLatin1String("vehicles"))
        wanted = wantedKeys(args, QStringLiteral("vehicles"));
    // Only the clients branch uses the period.
    const std::optional<Period> period = args.period();

    Session session(args.conninfo(), company);
    db::Database &db = session.database();
    const CompanyExportParameters parameters = CompanyExportParameters::load(db, company);
    // Only the systems whose screen has the initial loads page take them.
    if (!parameters.system->screenMode().initialLoads)
        throw Error(QCoreApplication::translate("InitialLoadCommand",
                                                "O sistema de roteirização da empresa %1 não recebe cargas iniciais.")
                        .arg(company));
    // The trip-monitoring layout sends vehicles through its platform, its log on standard error.
    std::optional<MonitoringRun> platformRun;
    // The monitoring run is built only when the load calls this runner, so platformRun stays empty
    // unless vehicles go through the platform.
    const PlatformRunner onPlatform = [&](const auto &commands) {
        platformRun.emplace(session);
        commands(platformRun->commands());
    };
    // The company goes to the load as a double.
    InitialLoad load({db, session.progress(), session.dialogs(), parameters.folder, double(company)},
                     *parameters.system, QString(), onPlatform);
    bool written = false;
    if (kind == QLatin1String("products")) {
        db::Query grupos(db, produtosSql());
        grupos.setObjectName(QStringLiteral("qryProdutos"));
        grupos.open();
        tickRows(grupos, wanted, [&](int row) {
            return integerText(grupos, row, "CODIGO_FAMILIA") + QLatin1Char(':') + integerText(grupos, row, "CODIGO_GRUPO");
        }, QStringLiteral("group"));
        written = load.produtos(grupos);
    } else if (kind == QLatin1String("vehicles")) {
        db::Query veiculos(db, veiculosSql());
        veiculos.setObjectName(QStringLiteral("qryVeiculos"));
        veiculos.open();
        tickRows(veiculos, wanted, [&](int row) { return veiculos.value(row, QStringLiteral("CODIGO")).toText(); },
                 QStringLiteral("vehicle"));
        written = load.veiculos(veiculos);
        // When the platform took the vehicles, the exit status comes from the run, which also
        // counts red log lines, and no written files are printed.
        if (platformRun)
            return platformRun->exitStatus(written);
    } else {
        db::Query clientes(db, cargaInicialClienteSql());
        clientes.setObjectName(QStringLiteral("Q_CargaIinicialCliente"));
        // Without --from/--to, the default period is derived from the server's date, not the
        // workstation's.
        const ListPeriod days = period ? ListPeriod{period->from, period->to}
                                       : ListPeriod::initialLoadDefault(DataHoraServidor(db).date());
        openInitialLoadClients(clientes, company, days);
        written = load.clientes(clientes);
    }
    printLines(load.writtenFiles());
    // Finished needs the load to report it wrote and no error message shown through the dialogs;
    // anything else is Stopped.
    return written && session.dialogs().errorCount() == 0 ? Finished : Stopped;
}

} // namespace rot::cli
