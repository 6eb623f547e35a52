/*
 * Imports a route service's JSON answer as loads of one company. run parses the routes, opens its
 * own transaction when none is open, reads the default freight and the database user, and inserts
 * a return register. For each route it then takes a load number, records an inconsistency for a
 * route without plate, inserts the load and links every order that passes the checks. A load left
 * with no accepted order is deleted. m_inconsistencias is shared by the whole run and picks the
 * final outcome, while processaRetorno turns any exception into a failed result with an error
 * dialog.
 */
#include "routing/visilog/VisilogImporter.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "returns/LoadWriter.h"
#include "routing/visilog/VisilogRoutes.h"

#include <QCoreApplication>
#include <optional>

namespace rot::returns {

// Stored as NOME_ARQUIVO of the return register, even though the answer arrives as text rather
// than as a file.
const QString VisilogImporter::kFileName = QStringLiteral("WSVisilog.txt");

// The checks use the route-service rule set and share this importer's database connection.
VisilogImporter::VisilogImporter(db::Database &db, double codigoEmpresa, ui::DialogService &dialogs,
                                 ui::Progress &progress)
    : m_db(db), m_codigoEmpresa(codigoEmpresa), m_dialogs(dialogs), m_progress(progress),
      m_checks(db, CheckRules::visilog())
{
}

ImportResult VisilogImporter::processaRetorno(const QString &arquivoJSon)
{
    // Reset on each call, so a reused importer never carries a count over from a previous answer.
    m_inconsistencias = 0;
    QString error;
    try {
        return run(arquivoJSon);
    } catch (const Abort &) {
        error = tr("Operação interrompida.");
    } catch (const std::exception &e) {
        error = messageOf(e);
    }
    // The transaction guard has rolled everything back by now.
    m_dialogs.message(ui::MessageKind::Error, tr("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ") + error);
    // A failed result carries no register id, because the register row went with the rolled-back
    // work.
    return ImportResult::failed();
}

ImportResult VisilogImporter::run(const QString &arquivoJSon)
{
    // The checks are started before parsing, so their state is fresh even when the text turns out
    // not to be JSON.
    m_checks.inicia();
    const std::optional<net::Json> answer = net::parseJson(arquivoJSon);
    if (!answer)
        return ImportResult::inconsistent(); // not JSON at all: an empty list, no message
    // This runs before any write, so a parse error leaves the database untouched.
    const std::vector<VisilogRoute> routes = parseVisilogRoutes(*answer);

    // An open transaction belongs to the caller, who commits or rolls it back.
    std::optional<db::TransactionGuard> transaction;
    // The guard exists only when this importer opened the transaction; otherwise the caller
    // decides, and a dry run is then not rolled back here.
    if (!m_db.inTransaction())
        transaction.emplace(m_db);

    db::Query parametros(m_db, QStringLiteral(
        "SELECT P.FRETE_PADRAO FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), m_codigoEmpresa);
    parametros.open();
    // A company without a parameters row gets an empty freight, which insertLoad stores as null.
    const QString fretePadrao = parametros.recordCount() > 0 ? parametros.value(0, 0).toText() : QString();
    // Read once and reused for every load and order of the run.
    const QString usuario = UsuarioBanco(m_db);
    // Inserted before the routes so that every order detail can reference its id.
    const double idRetorno = insertRegister();

    {
        // The total is the route count; the position moves after each route, so three routes end
        // at 3 of 3.
        m_progress.showProgress(int(routes.size()), tr("Importando rotas..."));
        // Scoped to this block, so whatever it does on destruction happens before the commit and
        // the final message, also when a route throws.
        const ui::ProgressHidden progressHidden(m_progress);
        int position = 0;
        for (const VisilogRoute &route : routes) {
            importRoute(route, idRetorno, fretePadrao, usuario);
            m_progress.setPosition(++position);
        }
    }

    // Valid orders and inconsistencies are kept together, whatever was counted.
    if (transaction && !m_dryRun)
        transaction->commit();
    // Ending the guard here means an uncommitted transaction, such as a dry run, is rolled back
    // before any dialog is shown.
    transaction.reset();

    // Only routes without plate and rejected orders are counted; an unknown vehicle alone still
    // ends as imported.
    if (m_inconsistencias == 0) {
        m_dialogs.message(ui::MessageKind::Information, tr("Arquivo importado com sucesso!"));
        return ImportResult::imported(idRetorno);
    }
    m_dialogs.message(ui::MessageKind::Error,
                      tr("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique."));
    return ImportResult::inconsistent();
}

double VisilogImporter::insertRegister()
{
    const double id = ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    db::Query insert(m_db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR"
        " (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)"
        " VALUES (:ID_RETORNO_ROTEIRIZADOR, :CODIGO_EMPRESA, ORVEX.SYSDATE(), :NOME_ARQUIVO, 'F')"));
    insert.setParam(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), id);
    insert.setParam(QStringLiteral("CODIGO_EMPRESA"), m_codigoEmpresa);
    insert.setParam(QStringLiteral("NOME_ARQUIVO"), kFileName);
    insert.exec();
    return id;
}

// Example: a route with three orders where one fails keeps its load with two linked orders and
// adds 1 to m_inconsistencias; if all three fail, the load is deleted but its sequence number
// stays consumed.
void VisilogImporter::importRoute(const VisilogRoute &route, double idRetorno, const QString &fretePadrao,
                                  const QString &usuario)
{
    // Every route takes a load number, also one without vehicle.
    const double romaneio = ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_ROMANEIO"));
    // Recorded with order 0 and no plate, and no load is inserted; the parser has already left
    // such a route without orders.
    if (route.placa.isEmpty()) {
        m_checks.registraInconsistencia(romaneio, 0, m_codigoEmpresa, QString(),
                                        tr("Placa não Cadastrada para a Rota: ") + route.codRota);
        ++m_inconsistencias;
        return;
    }

    // An unknown vehicle is recorded but does not stop the route (code 0).
    const int veiculo = m_checks.codigoVeiculo(romaneio, m_codigoEmpresa, route.placa);
    // The load is inserted before its orders, so the order update can point at an existing load.
    insertLoad(romaneio, route.placa, veiculo, fretePadrao, usuario);

    int accepted = 0;
    for (const VisilogOrder &order : route.pedidos) {
        // A rejected order is skipped alone; the route's other orders are still linked.
        if (m_checks.pedidoInconsistente(romaneio, order.pedido, m_codigoEmpresa, route.placa)) {
            ++m_inconsistencias;
            continue;
        }
        linkOrder(idRetorno, romaneio, route.placa, order, usuario);
        ++accepted;
    }
    // The inconsistencies already registered under this load number remain after the load row is
    // deleted.
    if (accepted == 0) {
        db::Query remove(m_db, QStringLiteral(
            "DELETE FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
        remove.setParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
        remove.exec();
    }
}

// Builds a one-element list for the shared load routine; all values common to the loads come from
// the company and the run.
void VisilogImporter::insertLoad(double romaneio, const QString &placa, int veiculo, const QString &fretePadrao,
                                 const QString &usuario)
{
    NovaCarga carga;
    carga.sequencialRomaneio = romaneio;
    carga.codigoVeiculo = veiculo;
    carga.placaVeiculo = placa;
    CargasDoRetorno comum;
    comum.codigoEmpresa = m_codigoEmpresa;
    comum.tipoTransporte = QStringLiteral("TE");
    // An empty default freight becomes a null freight modality instead of an empty text.
    comum.codigoModalidadeFrete = fretePadrao.isEmpty() ? db::Value() : db::Value(fretePadrao);
    comum.usuarioVisto = usuario;
    comum.transportadoraDoVeiculo = true;
    insereCargas(m_db, comum, {carga});
}

// Writes a detail row, whose id comes from a database sequence inside the statement, then moves
// the order onto the load with the user, the date and the loading order, all within the run's
// transaction.
void VisilogImporter::linkOrder(double idRetorno, double romaneio, const QString &placa, const VisilogOrder &order,
                                const QString &usuario)
{
    db::Query detail(m_db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"
        " (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO,"
        "  SEQUENCIAL_PEDIDO, CODIGO_ROTA_VISILOG)"
        " VALUES (nextval('orvex_ven.sq_retorno_roteirizador_pedido'), :ID_RETORNO_ROTEIRIZADOR, :CODIGO_EMPRESA,"
        "  :PLACA, :ORDEM_CARREGAMENTO, :SEQUENCIAL_PEDIDO, :CODIGO_ROTA_VISILOG)"));
    detail.setParam(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), idRetorno);
    detail.setParam(QStringLiteral("CODIGO_EMPRESA"), m_codigoEmpresa);
    detail.setParam(QStringLiteral("PLACA"), placa);
    detail.setParam(QStringLiteral("ORDEM_CARREGAMENTO"), order.ordemCarregamento);
    detail.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), order.pedido);
    detail.setParam(QStringLiteral("CODIGO_ROTA_VISILOG"), order.rota);
    detail.exec();

    db::Query update(m_db, QStringLiteral(
        "UPDATE ORVEX_VEN.PEDIDO"
        "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, USUARIO_INCLUSAO_ROMANEIO = :USUARIO,"
        "       DATA_INCLUSAO_ROMANEIO = ORVEX.SYSDATE(), ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO"
        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    update.setParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
    update.setParam(QStringLiteral("USUARIO"), usuario);
    update.setParam(QStringLiteral("ORDEM_CARREGAMENTO"), order.ordemCarregamento);
    update.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), order.pedido);
    update.exec();
}

} // namespace rot::returns
