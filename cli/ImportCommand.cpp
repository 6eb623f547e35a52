// roteirizacao import: a company's route return file through its importer.
#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Session.h"

#include "platform/db/Query.h"
#include "returns/FileImportSettings.h"
#include "returns/RouteFileImporter.h"

#include <QCoreApplication>
#include <cstdio>

namespace rot::cli {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ImportCommand", text);
}

void printInconsistencies(const std::vector<returns::Inconsistencia> &rows)
{
    for (const returns::Inconsistencia &row : rows) {
        const QString line = QStringLiteral("%1\t%2\t%3\n").arg(row.pedido, 0, 'f', 0).arg(row.placa, row.descricao);
        std::fputs(line.toLocal8Bit().constData(), stdout);
    }
    std::fflush(stdout);
}
} // namespace

int importCommand(const QStringList &arguments)
{
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("Run the whole import and roll it back: nothing is written."));
    Arguments args(arguments, {dryRun});
    if (args.positional().size() != 1)
        throw UsageError(QStringLiteral("import takes exactly one return file"));
    const QString path = args.positional().constFirst();

    Session session(args.conninfo(), args.company());
    db::Query parametros(session.database(),
                         QStringLiteral("SELECT P.* FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), session.company());
    parametros.open();
    const auto settings = returns::FileImportSettings::fromParameters(parametros);
    if (!settings)
        throw Error(tr("A empresa %1 não importa rotas de arquivo: o layout de roteirização não é Roadnet nem PathFind.")
                        .arg(session.company()));

    returns::RouteFileImporter importer(session.database(), session.dialogs(), session.progress());
    importer.setIdTipoDespesaPedagio(settings->idTipoDespesaPedagio);
    importer.setDryRun(args.isSet(QStringLiteral("dry-run")));
    const double result = importer.processaRetorno(settings->roteirizador, path, session.company());
    printInconsistencies(importer.inconsistencias());
    if (args.isSet(QStringLiteral("dry-run")))
        printError(tr("Simulação: nada foi gravado no banco de dados."));
    return result > 0 ? Finished : result == 0 ? Inconsistencies : Stopped;
}

} // namespace rot::cli
