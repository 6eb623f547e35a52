#include "returns/RouteFileImporter.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "returns/ReturnFile.h"
#include "returns/RouteImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace rot::returns {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("RouteFileImporter", text);
}

QByteArray readFile(const QString &caminho)
{
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("Não foi possível abrir o arquivo \"%1\": %2").arg(caminho, file.errorString()));
    return file.readAll();
}
} // namespace

RouteFileImporter::RouteFileImporter(db::Database &db, ui::DialogService &dialogs, ui::Progress &progress)
    : m_db(db), m_dialogs(dialogs), m_progress(progress), m_checks(db, CheckRules::roadnetPathFind())
{
}

void RouteFileImporter::show(ui::MessageKind kind, const QString &text)
{
    m_mensagens << text;
    m_dialogs.message(kind, text);
}

double RouteFileImporter::falha(const QString &erro)
{
    show(ui::MessageKind::Error, tr("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ") + erro);
    return -1;
}

double RouteFileImporter::processaRetorno(Roteirizador roteirizador, const QString &caminho, double codigoEmpresa)
{
    m_mensagens.clear();
    m_checks.inicia();
    LimpaClausulaIn(m_db, 2);
    if (roteirizador == Roteirizador::Roadnet)
        return run(roteirizador, caminho, readFile(caminho), codigoEmpresa);
    QByteArray bytes;
    try {
        bytes = readFile(caminho);
    } catch (const std::exception &error) {
        return falha(messageOf(error));
    }
    return run(roteirizador, caminho, bytes, codigoEmpresa);
}

double RouteFileImporter::run(Roteirizador roteirizador, const QString &caminho, const QByteArray &bytes,
                              double codigoEmpresa)
{
    const ui::ProgressHidden progressHidden(m_progress);
    RouteImport::Resultado resultado;
    try {
        const QStringList lines = returnFileLines(bytes);
        RetornoRotas retorno;
        try {
            retorno = roteirizador == Roteirizador::Roadnet
                ? parseRoadnet(lines)
                : parsePathFind(lines, roteirizador == Roteirizador::PathFindMonitoramento);
        } catch (const HeaderRefused &refused) {
            show(ui::MessageKind::Information,
                 tr("Não foi possível importar o arquivo!") + QLatin1Char('\n') + refused.detail());
            throw;
        }
        RouteImport import(m_db, m_checks, m_progress);
        import.setIdTipoDespesaPedagio(m_idTipoDespesaPedagio);
        import.setDryRun(m_dryRun);
        resultado = import.apply(retorno, codigoEmpresa, {QFileInfo(caminho).fileName(), bytes});
    } catch (const std::exception &error) {
        return falha(messageOf(error));
    }

    if (resultado.inconsistencias == 0) {
        show(ui::MessageKind::Information, tr("Arquivo importado com sucesso!"));
        return resultado.idRetorno;
    }
    if (resultado.ultimaRotaDiferente) {
        show(ui::MessageKind::Error, tr("Atenção, todos os pedidos devem ter o mesmo idRoute."));
        return -1;
    }
    show(ui::MessageKind::Error, tr("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos "
                                         "dados! Favor verique."));
    return 0;
}

} // namespace rot::returns
