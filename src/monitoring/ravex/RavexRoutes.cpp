/*
 * Turns the routes that the remote routing platform returns for one day into loads on the local
 * database. obterRotas reads a start pointer, fetches that day's routes and, for each route, draws
 * a new load number, finds the vehicle by plate, writes a return-register row and the load, then
 * calls obterItensRota. obterItensRota fetches the route's orders and ties each one to the load.
 * The outer TransactionGuard is passed down, so each accepted order or vehicle inconsistency is
 * checkpointed into it, while any thrown error rolls back whatever was not yet checkpointed.
 */
#include "monitoring/ravex/RavexRoutes.h"

#include "host/DatabaseRoutines.h"
#include "monitoring/JsonSearch.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/text/RegionalSettings.h"
#include "returns/LoadWriter.h"

#include <QCoreApplication>

namespace rot::monitoring {

namespace {

// Day-first pattern used to parse the pointer text in the resource row's dataInicial; text that
// does not fit makes the resulting QDateTime invalid.
const QString kPointerFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// Formats the moment with milliseconds and appends a literal Z; the time itself is not shifted to
// another zone.
QString iso(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// Like net::requireMember, but it also throws when the member exists and is not a JSON array, so
// callers can loop over the result directly.
const net::Json &requireArray(const net::Json &object, const char *name)
{
    const net::Json &value = net::requireMember(object, name);
    if (!value.is_array())
        throw Error(QCoreApplication::translate("RavexRoutes", "O membro \"%1\" não é uma lista.").arg(QLatin1String(name)));
    return value;
}

} // namespace

// Converts the text by swapping the regional decimal separator for '.' and then parsing it. With
// ',' as separator, "12,5" becomes "12.5" and gives 12.5. Empty text, or text that fails to parse,
// throws an Error quoting the untrimmed input.
double RavexRoutes::regionalNumber(const QString &text)
{
    const QChar decimal = RegionalSettings::current().decimalSeparator;
    QString t = text.trimmed();
    // When the separator is not '.', any '.' already in the text is refused before conversion.
    // With ',' as separator, "1.234,5" therefore throws instead of being read wrongly.
    bool ok = !t.isEmpty() && (decimal == QLatin1Char('.') || !t.contains(QLatin1Char('.')));
    double value = 0;
    if (ok)
        value = t.replace(decimal, QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw Error(tr("'%1' não é um número válido").arg(text));
    return value;
}

// Prepares the client before the routes are fetched; the result of obterRotas is discarded, and
// failures reach the caller only as exceptions.
void RavexRoutes::operacaoRoteirizadorRetorno()
{
    m_client.prepare();
    obterRotas();
}

// Reads the company's default freight code. When no parameter row exists, or the value is empty,
// it returns "0".
QString RavexRoutes::fretePadrao()
{
    db::Query query(m_client.database(), QStringLiteral(
        "SELECT FRETE_PADRAO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
    query.setParam(QStringLiteral("codigo_empresa"), m_client.state().vCodigoEmpresa);
    query.open();
    const QString frete = query.recordCount() > 0 ? query.value(0, 0).toText() : QString();
    return frete.isEmpty() ? QStringLiteral("0") : frete;
}

// Returns true once every route has been stored, and false as soon as one route has a rejected
// order. In that case the work done so far is committed and later routes in the same answer are
// not processed. A missing resource row, a bad pointer or any failure inside the try ends in
// CommandStop.
bool RavexRoutes::obterRotas()
{
    db::Database &db = m_client.database();
    CommandState &state = m_client.state();
    const std::optional<ResourceRow> row = m_client.openResource(QStringLiteral("obterRotas"), tr("Localizando Rotas"));
    if (!row)
        throw CommandStop();
    const QDateTime start = QDateTime::fromString(row->dataInicial, kPointerFormat);
    if (!start.isValid())
        throw Error(tr("'%1' não é uma data e hora válida").arg(row->dataInicial));
    // The query string is appended straight after recurso with no separator, so the resource text
    // must already end where a parameter can follow. The window is the start moment and the same
    // time one day later.
    const QString url = row->recurso + QStringLiteral("pDataInicial=") + iso(start) + QStringLiteral("&pDataFinal=")
                        + iso(start.addDays(1));
    const QString body = QStringLiteral("{}");
    // What is written goes in at each accepted order and at the end; a failure undoes the rest.
    db::TransactionGuard work(db);
    try {
        const Answer answer = m_client.send("GET", url, body);
        if (!answer.succeeded())
            throw CommandStop(answer.text);
        state.vStatusCode = answer.status;
        const net::Json &routes = requireArray(answer.json, "data");
        // An empty data array is not an error: it only logs, and then falls through to the final
        // integration log and commit.
        if (routes.empty()) {
            m_client.exibirLog(tr("Nenhuma Roteirização Disponível..."), LogColor::Highlight);
        } else {
            m_client.exibirLog(tr("Rotas Localizadas"), LogColor::Black);
            for (const net::Json &route : routes) {
                m_client.exibirLog(tr("Iniciando Roteirização"), LogColor::Black);
                // The freight code is read again for each route, inside the open transaction.
                const QString frete = fretePadrao();
                // The new load number goes into the shared state before vehicleByPlate runs, so an
                // inconsistency row for a missing vehicle records this load number.
                state.vSequencialRomaneio = qint64(m_client.sequence(QStringLiteral("ORVEX_VEN.SQ_ROMANEIO")));
                const QString routeText = net::toText(route);
                // The plate is read only when the route is an object that has a veiculo member;
                // otherwise it stays empty and the empty plate is still looked up.
                const net::Json *veiculo = route.is_object() ? net::findMember(route, "veiculo") : nullptr;
                const QString placa = veiculo ? getCamposJsonString(net::toText(*veiculo), QStringLiteral("Placa")) : QString();
                // The distance arrives in metres and is stored as km. For example, "15300" is read
                // as 15300 and divided by 1000 to give 15.3.
                const double km = regionalNumber(getCamposJsonString(routeText, QStringLiteral("distanciaAjustadaemMetros"))) / 1000;
                const double codigoVeiculo = vehicleByPlate(placa, work);
                // m_idRota must be set before obterItensRota, which puts it into that call's
                // address, and before the load is built, which stores it as the integration id.
                m_idRota = getCamposJsonString(routeText, QStringLiteral("id"));

                // Each route gets its own register row, marked 'F', with the server's time. The
                // same time is reused as the load date below.
                const double idRetorno = m_client.sequence(QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR"));
                const QDateTime now = DataHoraServidor(db);
                db::Query register_(db, QStringLiteral(
                    "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO,"
                    " NOME_ARQUIVO, SITUACAO) VALUES (:id, :codigo_empresa, :data, 'Retorno Integração RAVEX', 'F')"));
                register_.setParam(QStringLiteral("id"), idRetorno);
                register_.setParam(QStringLiteral("codigo_empresa"), state.vCodigoEmpresa);
                register_.setParam(QStringLiteral("data"), now);
                register_.exec();

                // Exactly one load is written per route, with toll fixed at 0 and transport type
                // and freight flag fixed for every route of this integration.
                returns::NovaCarga carga;
                carga.sequencialRomaneio = double(state.vSequencialRomaneio);
                carga.kmFinal = km;
                carga.codigoVeiculo = codigoVeiculo;
                carga.valorPedagio = 0.0;
                carga.idIntegracaoRavex = m_idRota;
                returns::CargasDoRetorno comum;
                comum.codigoEmpresa = state.vCodigoEmpresa;
                comum.idRetornoRoteirizador = idRetorno;
                comum.tipoTransporte = QStringLiteral("PR");
                comum.frete = QStringLiteral("E");
                comum.codigoModalidadeFrete = frete;
                comum.usuarioVisto = UsuarioBanco(db);
                comum.data = now;
                returns::insereCargas(db, comum, {carga});

                // The load and register row were written before the orders were checked, so
                // committing here keeps them even though some orders were refused.
                if (!obterItensRota(placa, idRetorno, work)) {
                    // The route's load and register row stay with the orders that were accepted.
                    work.commit();
                    return false;
                }
                m_client.exibirLog(tr("Roteirização id: %1 concluída...").arg(m_idRota), LogColor::Green);
            }
        }
        // Written only when every route succeeded. The id logged is read from the whole answer,
        // not from any single route.
        m_client.gravarLogIntegracao(QStringLiteral("obterRotas"), 0, QStringLiteral("Rotas finalizada e Concluído"),
                                     answer.text, body, answer.member(QStringLiteral("id")), answer.status, state.vIdApi);
        work.commit();
        return true;
    } catch (const std::exception &error) {
        // The failure is recorded before rollback. Anything already checkpointed, such as accepted
        // orders or a vehicle inconsistency, is not undone by the rollback.
        m_client.failure(QStringLiteral("Atualização de Rotas Pendente"), body,
                         tr("Atenção! Falha na Atualização de Rotas - %1, verifique no console de integração"), &error);
        work.rollback();
        throw CommandStop(messageOf(error));
    }
}

// Returns the equipment code for an active vehicle whose plate matches. When no vehicle matches,
// it records an inconsistency and always throws CommandStop, so it never returns a value in that
// case.
double RavexRoutes::vehicleByPlate(const QString &placa, db::TransactionGuard &work)
{
    db::Database &db = m_client.database();
    // Both sides are trimmed and have '-' replaced by a space, so "ABC-1234" in the payload
    // matches "ABC 1234" stored locally. The LEFT JOINs filter no rows.
    db::Query query(db, QStringLiteral(
        "SELECT E.CODIGO_EQUIPAMENTO FROM ORVEX_FRO.EQUIPAMENTO E"
        " LEFT JOIN ORVEX_FIS.BEM B ON B.ID_BEM = E.ID_BEM"
        " LEFT JOIN ORVEX_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO"
        " WHERE REPLACE(TRIM(E.NUMERO_PLACA),'-', ' ') = REPLACE(TRIM(:placa),'-', ' ')"
        "   AND E.ATIVO_INATIVO = 'A'"));
    query.setParam(QStringLiteral("placa"), placa);
    query.open();
    // If several active vehicles match, the first row returned is taken.
    if (query.recordCount() > 0)
        return query.value(0, 0).toDouble();

    // The inconsistency row carries the plate and the current load number, with order 0 because no
    // order is involved.
    db::Query inconsistency(db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO,"
        " DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)"
        " VALUES (:id, :romaneio, 'Veículo não cadastrado.', :codigo_empresa, :data, 0, :placa)"));
    inconsistency.setParam(QStringLiteral("id"), m_client.sequence(QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON")));
    inconsistency.setParam(QStringLiteral("romaneio"), m_client.state().vSequencialRomaneio);
    inconsistency.setParam(QStringLiteral("codigo_empresa"), m_client.state().vCodigoEmpresa);
    inconsistency.setParam(QStringLiteral("data"), DataHoraServidor(db));
    inconsistency.setParam(QStringLiteral("placa"), placa);
    inconsistency.exec();
    // The checkpoint makes this row, together with everything written before it, survive the
    // rollback that the following CommandStop triggers in obterRotas.
    work.checkpoint();
    m_client.exibirLog(tr("Atenção! Veículo não cadastrado, verifique no console de integração"), LogColor::Red);
    throw CommandStop();
}

// Returns false if at least one order was rejected, and true otherwise, including when the data
// array is empty. The orders are handled one at a time, each inside its own savepoint nested in
// work.
bool RavexRoutes::obterItensRota(const QString &placa, double idRetornoRoteirizador, db::TransactionGuard &work)
{
    db::Database &db = m_client.database();
    CommandState &state = m_client.state();
    const QString resource = QStringLiteral("obterItensRota");
    const std::optional<ResourceRow> row = m_client.openResource(resource, tr("Localizando Ítens Rotas..."));
    if (!row)
        throw CommandStop();
    const QString body = QStringLiteral("{}");
    // The resource text's :id_rota placeholder is replaced with the route id that obterRotas set.
    const QString url = m_client.address(row->recurso, {{QStringLiteral(":id_rota"), m_idRota}},
                                         QStringLiteral("Atualização de Ítens Rotas Pendente"), body);
    try {
        const Answer answer = m_client.send("GET", url, body);
        if (!answer.succeeded())
            throw CommandStop(answer.text);
        state.vStatusCode = answer.status;
        const QString key = answer.member(QStringLiteral("id"));
        // The database user is read once and reused for every order's update.
        const QString usuario = UsuarioBanco(db);
        bool result = true;
        // A null ordemCarregamento keeps the value from the previous order. Orders arriving with
        // 3, null and 5 are stored as 3, 3 and 5; a null on the first order gives 0.
        double ordemCarregamento = 0;
        for (const net::Json &element : requireArray(answer.json, "data")) {
            const net::Json &pedido = net::requireMember(element, "pedido");
            const double numero = regionalNumber(net::textOf(net::requireMember(pedido, "numero")));
            const net::Json &ordem = net::requireMember(pedido, "ordemCarregamento");
            if (!ordem.is_null())
                ordemCarregamento = regionalNumber(net::textOf(ordem));

            // Only this order is undone when it is rejected.
            db::TransactionGuard order(db);
            // The order row is locked until this order's savepoint ends, so another session cannot
            // link it to a load between the check and the update. EM_ROMANEIO counts the load rows
            // matching the order's current load number, so it is 0 when the order has none.
            db::Query check(db, QStringLiteral(
                "SELECT P.SITUACAO, (SELECT COUNT(*) FROM ORVEX_VEN.ROMANEIO R"
                "                    WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) EM_ROMANEIO"
                " FROM ORVEX_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :pedido AND P.CODIGO_EMPRESA = :codigo_empresa"
                " FOR UPDATE OF P"));
            check.setParam(QStringLiteral("pedido"), numero);
            check.setParam(QStringLiteral("codigo_empresa"), state.vCodigoEmpresa);
            check.open();
            QString rejection;
            // Checks run in a fixed sequence and only the first that applies is reported: order
            // not found for this company, then already linked to a load, then status C or R.
            if (check.recordCount() == 0)
                rejection = tr("Pedido não é da empresa corrente");
            else if (check.value(0, 1).toInt() > 0)
                rejection = tr("Pedido já está vinculado a um romaneio");
            else if (const QString s = check.value(0, 0).toText(); s == QLatin1String("C") || s == QLatin1String("R"))
                rejection = tr("Pedido cancelado");

            if (!rejection.isEmpty()) {
                m_client.exibirLog(rejection, LogColor::Red);
                result = false;
                // The pending row is written after the order is undone, so it stays.
                order.rollback();
                m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Atualização de Ítens Rotas Pendente"),
                                             answer.text, body, key, answer.status, state.vIdApi);
                continue;
            }
            // Links the order to this route's register row, storing the plate and loading order.
            db::Query link(db, QStringLiteral(
                "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR,"
                " CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)"
                " VALUES (:id, :id_retorno, :codigo_empresa, :placa, :ordem, :pedido)"));
            link.setParam(QStringLiteral("id"), m_client.sequence(QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO")));
            link.setParam(QStringLiteral("id_retorno"), idRetornoRoteirizador);
            link.setParam(QStringLiteral("codigo_empresa"), state.vCodigoEmpresa);
            link.setParam(QStringLiteral("placa"), placa);
            link.setParam(QStringLiteral("ordem"), ordemCarregamento);
            link.setParam(QStringLiteral("pedido"), numero);
            link.exec();
            // Moves the order onto the load number that obterRotas drew for this route.
            db::Query update(db, QStringLiteral(
                "UPDATE ORVEX_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :romaneio, USUARIO_INCLUSAO_ROMANEIO = :usuario,"
                " DATA_INCLUSAO_ROMANEIO = :data WHERE SEQUENCIAL_PEDIDO = :pedido AND CODIGO_EMPRESA = :codigo_empresa"));
            update.setParam(QStringLiteral("romaneio"), state.vSequencialRomaneio);
            update.setParam(QStringLiteral("usuario"), usuario);
            update.setParam(QStringLiteral("data"), DataHoraServidor(db));
            update.setParam(QStringLiteral("pedido"), numero);
            update.setParam(QStringLiteral("codigo_empresa"), state.vCodigoEmpresa);
            update.exec();
            m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Atualização de Ítens Rotas Concluído"), answer.text,
                                         body, key, answer.status, state.vIdApi);
            order.commit();
            // Each accepted order goes in with its route's load and register row.
            work.checkpoint();
        }
        return result;
    } catch (const std::exception &error) {
        // The outer work is rolled back here, and obterRotas's own catch may run again with the
        // rethrown stop.
        m_client.failure(QStringLiteral("Atualização de Ítens Rotas Pendente"), body,
                         tr("Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração"), &error);
        work.rollback();
        throw CommandStop(messageOf(error));
    }
}

} // namespace rot::monitoring
