/*
 * Runs one file import from the user's side. processaRetorno opens the file, turning a refusal
 * into its own message. run then reads every byte with progress, wraps reader and parser in a
 * ReturnStream and hands it to a RouteImport. m_checks is shared by every attempt and forgets its
 * rows when an error stops the run. Each outcome ends in one dialog message and an ImportResult.
 */
#include "returns/RouteFileImporter.h"

#include "host/Claims.h"
#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "returns/ReturnFile.h"
#include "returns/RouteImport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>

namespace rot::returns {

RouteFileImporter::RouteFileImporter(db::Database &db, ui::DialogService &dialogs, ui::Progress &progress)
    : m_db(db), m_dialogs(dialogs), m_progress(progress), m_checks(db, CheckRules::roadnetPathFind())
{
}

void RouteFileImporter::show(ui::MessageKind kind, const QString &text)
{
    m_dialogs.message(kind, text);
}

ImportResult RouteFileImporter::falha(const QString &erro)
{
    show(ui::MessageKind::Error, tr("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ") + erro);
    return ImportResult::failed();
}

ImportResult RouteFileImporter::processaRetorno(ReturnParser &parser, const QString &caminho, double codigoEmpresa)
{
    m_checks.inicia();
    // Held in an optional so a throwing constructor is caught here while the reader still outlives
    // the try block for run.
    std::optional<ReturnFileReader> reader;
    try {
        reader.emplace(caminho);
    } catch (const ReturnFileRefused &refused) {
        show(ui::MessageKind::Error, refused.message());
        return ImportResult::failed();
    } catch (const std::exception &error) {
        // Only a Roadnet import passes an open or read error on to its caller; other formats
        // report it through falha.
        if (parser.retorno.roteirizador == Roteirizador::Roadnet)
            throw;
        return falha(messageOf(error));
    }
    LimpaClausulaIn(m_db, 2);
    return run(parser, caminho, *reader, codigoEmpresa);
}

ImportResult RouteFileImporter::run(ReturnParser &parser, const QString &caminho, ReturnFileReader &reader,
                              double codigoEmpresa)
{
    const ui::ProgressHidden progressHidden(m_progress);
    const QString nome = QFileInfo(caminho).fileName();
    RouteImport::Resultado resultado;
    try {
        m_progress.showProgress(100, tr("Lendo arquivo %1...").arg(nome));
        // The whole file is in memory before anything is applied: the register row stores these
        // bytes, and the stream's lines come from them.
        reader.readAll([this](int percent) { m_progress.setPosition(percent); });
        ReturnStream rotas(reader, parser, m_stopsPerPart);
        const auto apply = [&] {
            RouteImport import(m_db, m_checks, m_progress);
            import.setIdTipoDespesaPedagio(m_idTipoDespesaPedagio);
            import.setDryRun(m_dryRun);
            resultado = import.apply(rotas, codigoEmpresa, {nome, reader.bytes()});
        };
        try {
            // A conflict with another workstation is run again while the import owns its
            // transaction; inside a caller's, the caller decides.
            if (m_db.inTransaction()) {
                apply();
            } else {
                // Each attempt starts the checks again and rewinds the stream to the file's first
                // line before applying.
                retryOnConflict([&] {
                    m_checks.inicia();
                    rotas.restart();
                    apply();
                });
            }
        } catch (const HeaderRefused &refused) {
            show(ui::MessageKind::Information,
                 tr("Não foi possível importar o arquivo!") + QLatin1Char('\n') + refused.message());
            // Abort carries the refusal to the outer handler, which forgets the checks' rows and
            // adds the general failure message.
            throw Abort();
        }
    } catch (const Abort &) {
        // What stopped it was said already; the general message follows in words.
        m_checks.forgetRows();
        return falha(tr("Operação interrompida."));
    } catch (const std::exception &error) {
        m_checks.forgetRows();
        return falha(messageOf(error));
    }

    // Zero inconsistencies counts as imported, dry run included: the result's committed flag is
    // not looked at here.
    if (resultado.inconsistencias == 0) {
        show(ui::MessageKind::Information, tr("Arquivo importado com sucesso!"));
        return ImportResult::imported(resultado.idRetorno);
    }
    // Only the trip-monitoring layout sets this flag, and it takes precedence over the general
    // inconsistency message.
    if (resultado.ultimaRotaDiferente) {
        show(ui::MessageKind::Error, tr("Atenção, todos os pedidos devem ter o mesmo idRoute."));
        return ImportResult::failed();
    }
    show(ui::MessageKind::Error, tr("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos "
                                         "dados! Favor verique."));
    return ImportResult::inconsistent();
}

} // namespace rot::returns
