// roteirizacao import: the routes planned on the company's routing system become
// loads, from a return file (Roadnet, PathFind), from the Visilog web service for
// a period, or from the trip-monitoring platform.
#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "MonitoringRun.h"
#include "Session.h"

#include "host/DatabaseRoutines.h"
#include "orders/ListPeriod.h"
#include "platform/db/Query.h"
#include "platform/net/Answer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "returns/FileImportSettings.h"
#include "returns/RouteFileImporter.h"
#include "routing/RoutingSystems.h"
#include "routing/visilog/VisilogImporter.h"
#include "routing/visilog/VisilogRouteService.h"

#include <QCoreApplication>

namespace rot::cli {

namespace {
// The context of this command's texts in the catalogues.
struct ImportCommandTexts {
    // Gives the struct a static tr() with the "ImportCommand" context, used for this file's
    // translated messages.
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)
};

// A line at a time: a long refused file lists hundreds of thousands.
void printInconsistencies(const returns::Inconsistencias &rows)
{
    // Each row is order, plate and description, separated by tabs; the order is a double printed
    // with no decimals, so 1234.0 shows as 1234.
    for (const returns::Inconsistencia &row : rows)
        printOutput(QStringLiteral("%1\t%2\t%3").arg(row.pedido, 0, 'f', 0).arg(row.placa, row.descricao));
}

void noticeDryRun(const Arguments &args)
{
    // The notice goes to standard error after the inconsistencies, so standard output holds only
    // their rows.
    if (args.isSet(QStringLiteral("dry-run")))
        printError(ImportCommandTexts::tr("Simulação: nada foi gravado no banco de dados."));
}

int exitStatus(const returns::ImportResult &result)
{
    // Imported gives 0, Inconsistent gives 3 and Failed gives 1; a value outside the switch also
    // ends as Stopped.
    switch (result.outcome) {
    case returns::ImportResult::Outcome::Imported: return Finished;
    case returns::ImportResult::Outcome::Inconsistent: return Inconsistencies;
    case returns::ImportResult::Outcome::Failed: break;
    }
    return Stopped;
}

void requireNoFile(const Arguments &args, const QString &source)
{
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("the routes of this company come from %1, not from a file").arg(source));
}

int importFile(Session &session, const Arguments &args, const routing::RoutingSystem &system)
{
    if (args.positional().size() != 1)
        throw UsageError(QStringLiteral("import takes exactly one return file"));
    // A period is refused rather than ignored, so a script cannot believe it limited a file
    // import.
    if (args.period())
        throw UsageError(QStringLiteral("--from and --to choose the period of a web-service import, not of a file"));
    // The company's PARAMETROS row is handed to fileImport, which gives no settings for a company
    // whose layout does not import from files.
    db::Query parametros(session.database(),
                         QStringLiteral("SELECT P.* FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), session.company());
    parametros.open();
    const auto settings = system.fileImport(parametros);
    if (!settings)
        throw Error(ImportCommandTexts::tr("A empresa %1 não importa rotas de arquivo: o layout de roteirização não é Roadnet nem PathFind.")
                        .arg(session.company()));

    returns::RouteFileImporter importer(session.database(), session.dialogs(), session.progress());
    importer.setIdTipoDespesaPedagio(settings->idTipoDespesaPedagio);
    importer.setDryRun(args.isSet(QStringLiteral("dry-run")));
    // The parser comes from the settings' routing system, and its result is passed to
    // processaRetorno with the single positional word as the file.
    const auto parser = routing::returnParser(settings->roteirizador);
    // Dry-run is set on the importer beforehand, so the whole import runs and the importer itself
    // decides what is kept.
    const returns::ImportResult result = importer.processaRetorno(*parser, args.positional().constFirst(), session.company());
    printInconsistencies(importer.inconsistencias());
    noticeDryRun(args);
    return exitStatus(result);
}

// The screen asks the service for the period it shows; without --from/--to
// that is the period the screen opens with.
int importVisilog(Session &session, const Arguments &args)
{
    requireNoFile(args, QStringLiteral("the Visilog web service"));
    db::Database &db = session.database();
    const std::optional<Period> period = args.period();
    const ListPeriod days = period ? ListPeriod{period->from, period->to}
                                   : ListPeriod::ordersDefault(DataHoraServidor(db).date());
    const QString dateFormat = QStringLiteral("dd/MM/yyyy");

    net::HttpClient http;
    returns::VisilogRouteService service(http);
    const QString rotas = service.fetchCompanyRoutes(db, session.company(), days.from.toString(dateFormat),
                                                     days.to.toString(dateFormat));
    // The literal empty JSON array means no active routes in the period; that is reported but ends
    // as Finished, because nothing failed.
    if (rotas == QLatin1String("[]")) {
        printError(QCoreApplication::translate("TF_IntegracaoPedidosRoteirizacao",
                                               "Não foi Encontrada rotas Ativas nesse Período!"));
        return Finished;
    }
    // A refusal of the service ("F:Usuario invalido") is its own text, not a list of routes.
    if (!net::parseJson(rotas)) {
        // Text that is not JSON is the service's own refusal, printed quoted on standard error,
        // and the run stops with nothing imported.
        printError(net::quoteAnswer(rotas));
        return Stopped;
    }
    returns::VisilogImporter importer(db, session.company(), session.dialogs(), session.progress());
    importer.setDryRun(args.isSet(QStringLiteral("dry-run")));
    const returns::ImportResult result = importer.processaRetorno(rotas);
    printInconsistencies(importer.checks().inconsistencias());
    noticeDryRun(args);
    return exitStatus(result);
}

// "Processa Retorno" of the monitoring platform, its log lines printed.
int importFromMonitoring(Session &session, const Arguments &args)
{
    requireNoFile(args, QStringLiteral("the trip-monitoring platform"));
    // Dry-run and a period are refused rather than ignored, because the platform run takes
    // neither.
    if (args.isSet(QStringLiteral("dry-run")) || args.period())
        throw UsageError(QStringLiteral("the trip-monitoring platform's routes take neither --dry-run nor a period"));
    // The run's exit status comes from the MonitoringRun after processaRetorno, not from an
    // ImportResult.
    MonitoringRun run(session);
    run.commands().processaRetorno();
    return run.exitStatus();
}
} // namespace

int importCommand(const QStringList &arguments)
{
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("Run the whole import and roll it back: nothing is written."));
    const Arguments args(arguments, {dryRun, Arguments::periodFrom(), Arguments::periodTo()});
    // company() throws before any connection when --company is missing or invalid.
    Session session(args.conninfo(), args.company());
    const routing::RoutingSystem &system = routing::routingSystemOf(session.database(), session.company());
    // The company's routing system picks the source; a positional file is accepted only on the
    // file path, and the other paths refuse one.
    switch (system.returnSource()) {
    case routing::ReturnSource::WebService:
        return importVisilog(session, args);
    case routing::ReturnSource::Platform:
        return importFromMonitoring(session, args);
    // File and None both go to importFile, where the company's parameters decide whether a file
    // import is possible.
    case routing::ReturnSource::File:
    case routing::ReturnSource::None:
        break;
    }
    return importFile(session, args, system);
}

} // namespace rot::cli
