/*
 * Writes one parsed return file into the database inside a single transaction. apply reads the
 * stream once for its orders, inserts the register row with the file's bytes, prepares a temporary
 * ties table and locks the orders, then applies the file a part at a time. applyPart inserts each
 * part's loads under provisional numbers, checks every stop and stages the accepted ones as ties.
 * Corrida carries what the parts share. At the end the loads take final numbers, the orders are
 * updated once from the ties, and the transaction commits, or rolls back on an inconsistency or a
 * dry run.
 */
#include "returns/RouteImport.h"

#include "host/BatchRoutines.h"
#include "host/DatabaseRoutines.h"
#include "platform/db/Database.h"
#include "platform/db/JsonRows.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"
#include "returns/ImportChecks.h"
#include "returns/LoadWriter.h"
#include "returns/ProvisionalLoads.h"
#include "returns/TollExpense.h"

#include <QCoreApplication>

namespace rot::returns {

namespace {
// The company's FRETE_PADRAO as text, or "0" when there is no parameters row or the value is
// empty; it becomes each load's codigoModalidadeFrete.
QString freightText(db::Database &db, double codigoEmpresa)
{
    db::Query query(db, QStringLiteral(
        "SELECT FRETE_PADRAO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    query.open();
    const QString frete = query.recordCount() > 0 ? query.value(0, 0).toText() : QString();
    return frete.isEmpty() ? QStringLiteral("0") : frete;
}

// A blank column of the file is the ERP's null, not an empty text.
db::Value textOrNull(const QString &text)
{
    return text.isEmpty() ? db::Value() : db::Value(text);
}
} // namespace

RouteImport::RouteImport(db::Database &db, ImportChecks &checks, ui::Progress &progress)
    : m_db(db), m_checks(checks), m_progress(progress)
{
}

// The state of one apply, shared by all its parts. cargas is told the three tables that hold load
// numbers (loads, toll expenses and the run's ties), so makeFinal renumbers the rows of all three.
struct RouteImport::Corrida {
    Corrida(db::Database &db, ImportChecks &checks, double idTipoDespesaPedagio)
        : cargas(db, {QStringLiteral("ORVEX_VEN.ROMANEIO"), QStringLiteral("ORVEX_FRO.LANCAMENTO_DESPESA"),
                      QStringLiteral("ROUTE_IMPORT_TIES")})
        , pedagio(db, checks, idTipoDespesaPedagio)
    {
    }
    Roteirizador roteirizador = Roteirizador::Roadnet;
    double codigoEmpresa = 0;
    double idRetorno = 0;
    QString frete;
    QString usuario;
    QDateTime agora;
    ProvisionalLoads cargas;
    TollExpense pedagio;
    QList<double> ultimaCargaAceitos; // key 3 holds the orders of the last load
    bool algumaCarga = false;
    // In the monitoring layout, the first stop's route id; every accepted stop must match it, and
    // ultimaRotaId is compared with it after the last part.
    QString rotaIdReferencia;
    QString ultimaRotaId;
};

RouteImport::Resultado RouteImport::apply(ReturnStream &rotas, double codigoEmpresa, const Arquivo &arquivo)
{
    Resultado resultado;
    // The whole file is read once before anything is written: a line that cannot
    // be read leaves no trace, and every order it routes is locked at once.
    const QList<double> pedidosDoArquivo = rotas.orders();

    db::TransactionGuard transaction(m_db);
    Corrida corrida(m_db, m_checks, m_idTipoDespesaPedagio);
    corrida.roteirizador = rotas.roteirizador();
    corrida.codigoEmpresa = codigoEmpresa;
    corrida.frete = freightText(m_db, codigoEmpresa);
    corrida.usuario = UsuarioBanco(m_db);
    corrida.agora = DataHoraServidor(m_db);
    const bool roadnet = corrida.roteirizador == Roteirizador::Roadnet;

    // The file's bytes go with the row: nothing of it stays unless the whole import does.
    resultado.idRetorno = corrida.idRetorno = insertRegister(corrida, arquivo);
    m_progress.showProgress(100, QCoreApplication::translate("RouteImport", "Importando arquivo %1...").arg(arquivo.nome));
    // The ties table is emptied here, so only this run's staged ties are seen later.
    createTies();
    m_checks.lockOrders(pedidosDoArquivo, codigoEmpresa);

    std::vector<Rota> parte;
    // Each part's loads, checks and ties are written before the next part is read; progress
    // follows the lines read.
    while (rotas.nextPart(parte)) {
        applyPart(parte, corrida, resultado);
        m_progress.setPosition(rotas.percentRead());
    }
    // The last stop's route id is compared with the first one's, so a change of route id fails the
    // whole file with its own message.
    resultado.ultimaRotaDiferente = corrida.roteirizador == Roteirizador::PathFindMonitoramento
                                    && corrida.ultimaRotaId != corrida.rotaIdReferencia;

    // Any inconsistency rolls back the whole run, the register row, loads and ties included, and
    // returns only the counts.
    if (resultado.inconsistencias > 0) {
        m_checks.nameProvisionalLoads(corrida.cargas);
        transaction.rollback();
        return resultado;
    }
    // The loads take their numbers only when they are kept: a dry run or a
    // refused file leaves the load sequence where it was.
    if (!m_dryRun) {
        // In a dry run this is skipped, so the ties keep their negative provisional numbers and
        // tieOrders writes those before the rollback.
        const QList<double> finais = corrida.cargas.makeFinal();
        // Outside Roadnet, IN-clause list 2 is rebuilt with the final numbers in place of the
        // provisional ones that applyPart added part by part.
        if (!roadnet) {
            LimpaClausulaIn(m_db, 2);
            InsereClausulaIn(m_db, 2, finais);
        }
    }
    // The orders are written once, on their loads' numbers.
    tieOrders(corrida);
    // List 3 gets the orders accepted since the last route with a load began; a run without any
    // load leaves the list as it was.
    if (corrida.algumaCarga) {
        LimpaClausulaIn(m_db, 3);
        InsereClausulaIn(m_db, 3, corrida.ultimaCargaAceitos);
    }
    // The sequence adjustment belongs to the import: all or nothing.
    m_checks.AjustaOrdemPedidos();
    // A dry run rolls back only after tieOrders and the sequence adjustment, so every write has
    // run and been checked.
    if (m_dryRun) {
        transaction.rollback();
        return resultado;
    }
    transaction.commit();
    resultado.committed = true;
    return resultado;
}

// Sends the file as a large object, copies it into ARQUIVO with lo_get, then unlinks the object,
// so the bytes remain only in the row and go with a rollback.
double RouteImport::insertRegister(const Corrida &corrida, const Arquivo &arquivo)
{
    const double id = ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    const double bytes = m_db.sendLargeBytes(arquivo.bytes);
    db::Query registro(m_db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO,"
        " NOME_ARQUIVO, SITUACAO, ARQUIVO) VALUES (:ID, :CODIGO_EMPRESA, :DATA_IMPORTACAO, :NOME_ARQUIVO, 'F',"
        " lo_get(:BYTES::oid))"));
    registro.setParam(QStringLiteral("ID"), id);
    registro.setParam(QStringLiteral("CODIGO_EMPRESA"), corrida.codigoEmpresa);
    registro.setParam(QStringLiteral("DATA_IMPORTACAO"), corrida.agora);
    registro.setParam(QStringLiteral("NOME_ARQUIVO"), arquivo.nome);
    registro.setParam(QStringLiteral("BYTES"), bytes);
    registro.exec();
    registro.setSql(QStringLiteral("SELECT lo_unlink(:BYTES::oid)"));
    registro.setParam(QStringLiteral("BYTES"), bytes);
    registro.open();
    return id;
}

// Gathers the plates of routes with a load and every stop's order, numbers and inserts those
// loads, reads the orders and their earlier ties, then checks stop by stop.
void RouteImport::applyPart(const std::vector<Rota> &rotas, Corrida &corrida, Resultado &resultado)
{
    const bool roadnet = corrida.roteirizador == Roteirizador::Roadnet;
    const bool monitoramento = corrida.roteirizador == Roteirizador::PathFindMonitoramento;
    const double codigoEmpresa = corrida.codigoEmpresa;
    const QDate hoje = corrida.agora.date();

    QStringList placas;
    QList<double> pedidosDaParte;
    for (const Rota &rota : rotas) {
        if (rota.temCarga)
            placas << rota.placa;
        for (const Parada &parada : rota.paradas)
            pedidosDaParte << parada.pedido;
    }
    const VeiculosLidos veiculos = m_checks.leVeiculos(placas);
    // Loads numbered before this part, so lugar counts across the whole file: with 3 loads in
    // earlier parts, this part's second load has lugar 3 + 1 + 1 = 5.
    const qsizetype primeiraCarga = corrida.cargas.numbers().size();
    // One provisional number per route with a load, in placas order; insertLoads and the loop
    // below consume them with the same counter.
    const QList<double> romaneios = corrida.cargas.take(int(placas.size()));
    insertLoads(rotas, romaneios, veiculos, corrida);
    if (!roadnet)
        InsereClausulaIn(m_db, 2, romaneios);
    PedidosLidos pedidos = m_checks.lePedidos(pedidosDaParte, codigoEmpresa);
    // Orders tied by earlier parts are marked as tied to their load's place, so this part's checks
    // see them.
    tiedEarlier(pedidosDaParte, corrida.cargas, pedidos);

    // The checks in stop order, against the orders as read and as tied so far.
    std::vector<Aceita> aceitas;
    int carga = 0;
    for (const Rota &rota : rotas) {
        // A route without a load keeps romaneio 0 and veiculo 0, so each of its stops is counted
        // by pedidoInconsistente or by the veiculo < 1 test.
        double romaneio = 0;
        int veiculo = 0;
        const double lugar = double(primeiraCarga + carga + 1); // the load's place in the file
        if (rota.temCarga) {
            romaneio = romaneios[carga++];
            veiculo = m_checks.codigoVeiculo(veiculos, romaneio, codigoEmpresa, rota.placa);
            // Each route with a load starts ultimaCargaAceitos anew, so after the last part it
            // holds the stops accepted from the last load's route on.
            corrida.algumaCarga = true;
            corrida.ultimaCargaAceitos.clear();
            // Toll expenses are written only outside Roadnet, with a toll expense type set and a
            // positive toll; the count lancarDespesaPedagio returns adds to the inconsistencies.
            if (!roadnet && m_idTipoDespesaPedagio > 0 && rota.valorPedagio > 0) {
                TollExpense::Viagem viagem;
                viagem.placa = rota.placa;
                viagem.romaneio = romaneio;
                viagem.codigoVeiculo = m_checks.codigoVeiculo(veiculos, romaneio, codigoEmpresa, rota.placa);
                viagem.codigoEmpresa = codigoEmpresa;
                viagem.kmFinal = rota.kmFinal;
                viagem.quantidadeEntregas = rota.quantidadeEntregas;
                viagem.valorPedagio = rota.valorPedagio;
                viagem.dataViagem = hoje;
                viagem.dataFinalViagem = hoje;
                resultado.inconsistencias += corrida.pedagio.lancarDespesaPedagio(viagem);
            }
            m_progress.setLabel(QCoreApplication::translate("RouteImport", "Romaneio %1").arg(lugar, 0, 'f', 0));
        }
        for (const Parada &parada : rota.paradas) {
            // Roadnet checks each line's own plate, PathFind the route's.
            const QString placa = roadnet ? parada.placa : rota.placa;
            if (monitoramento) {
                if (corrida.rotaIdReferencia.isEmpty())
                    corrida.rotaIdReferencia = parada.rotaId;
                corrida.ultimaRotaId = parada.rotaId;
            }
            // The first failing test decides, so a stop counts once however many tests it would
            // fail.
            if (m_checks.pedidoInconsistente(pedidos, romaneio, parada.pedido, codigoEmpresa, placa)) {
                ++resultado.inconsistencias;
            } else if (veiculo < 1) {
                ++resultado.inconsistencias;
            } else if (monitoramento && parada.rotaId != corrida.rotaIdReferencia) {
                ++resultado.inconsistencias;
            } else {
                pedidos.vincula(parada.pedido, lugar); // named as the file's load: no number is final yet
                // Aceita points into rotas, so it is used only within this call, by stageTies and
                // insertDetails; the tie takes the run's reference route id, not the stop's own.
                aceitas.push_back({&parada, romaneio, corrida.rotaIdReferencia});
                corrida.ultimaCargaAceitos << parada.pedido;
                ++resultado.aceitos;
            }
        }
    }
    m_checks.gravaAnotadas();
    // Numbered even when nothing is kept, as each tied stop takes its number.
    const QList<double> ids = ProximosSequenciais(
        m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"), int(aceitas.size()));
    // A later part finds these ties among the run's; a refused file writes nothing more.
    stageTies(aceitas);
    // Details go in only while the whole run has no inconsistency; once one appears, later parts
    // still stage ties but add no details, and the rollback drops the rest.
    if (resultado.inconsistencias == 0 && !aceitas.empty())
        insertDetails(aceitas, ids, codigoEmpresa, corrida.idRetorno);
}

// One NovaCarga per route with a load, numbered in the same order as applyPart; a plate without a
// vehicle leaves codigoVeiculo null, and Roadnet loads carry no toll value.
void RouteImport::insertLoads(const std::vector<Rota> &rotas, const QList<double> &romaneios,
                              const VeiculosLidos &veiculos, const Corrida &corrida)
{
    const bool roadnet = corrida.roteirizador == Roteirizador::Roadnet;
    std::vector<NovaCarga> cargas;
    int carga = 0;
    for (const Rota &rota : rotas) {
        if (!rota.temCarga)
            continue;
        const int veiculo = veiculos.value(rota.placa, 0);
        NovaCarga nova;
        nova.sequencialRomaneio = romaneios[carga++];
        nova.kmFinal = rota.kmFinal;
        nova.codigoVeiculo = veiculo > 0 ? db::Value(veiculo) : db::Value();
        nova.valorPedagio = roadnet ? 0.0 : rota.valorPedagio;
        cargas.push_back(std::move(nova));
    }
    // The load is tied to the register row so that undoing it finds a route without stops too.
    CargasDoRetorno comum;
    comum.codigoEmpresa = corrida.codigoEmpresa;
    comum.idRetornoRoteirizador = corrida.idRetorno;
    comum.tipoTransporte = QStringLiteral("PR");
    comum.frete = QStringLiteral("E");
    comum.codigoModalidadeFrete = corrida.frete;
    comum.usuarioVisto = corrida.usuario;
    insereCargas(m_db, comum, cargas);
}

// Inserts the part's accepted stops in one statement as JSON rows expanded by json_to_recordset;
// ids[i] belongs to aceitas[i].
void RouteImport::insertDetails(const std::vector<Aceita> &aceitas, const QList<double> &ids, double codigoEmpresa,
                                double idRetorno)
{
    db::JsonRows detalhes({QStringLiteral("ID"), QStringLiteral("PLACA"), QStringLiteral("ORDEM"),
                           QStringLiteral("PEDIDO")});
    for (size_t i = 0; i < aceitas.size(); ++i) {
        const Parada &parada = *aceitas[i].parada;
        detalhes.append({ids[qsizetype(i)], parada.placa, parada.ordem, parada.pedido});
    }
    db::Query insert(m_db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR,"
        " CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)"
        " SELECT D.ID, :ID_RETORNO_ROTEIRIZADOR::numeric, :CODIGO_EMPRESA::numeric, D.PLACA, D.ORDEM, D.PEDIDO"
        " FROM json_to_recordset(:DETALHES::json) AS D(ID numeric, PLACA text, ORDEM numeric, PEDIDO numeric)"));
    insert.setParam(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), idRetorno);
    insert.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    insert.setParam(QStringLiteral("DETALHES"), detalhes.param());
    insert.exec();
}

// The orders the run ties, kept beside the transaction until the end: each order
// is then written once, on its load's final number.
void RouteImport::createTies()
{
    // ON COMMIT DROP ends the table with the transaction; IF NOT EXISTS and the TRUNCATE let this
    // run when the table already exists in the session.
    db::Query create(m_db, QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS ROUTE_IMPORT_TIES (SEQUENCIAL_PEDIDO numeric PRIMARY KEY, SEQUENCIAL_ROMANEIO numeric,"
        " ORDEM numeric, ROTA_ID text, ROTA_CODIGO text, ROTA_POI text) ON COMMIT DROP"));
    create.exec();
    create.setSql(QStringLiteral("TRUNCATE ROUTE_IMPORT_TIES"));
    create.exec();
}

void RouteImport::stageTies(const std::vector<Aceita> &aceitas)
{
    if (aceitas.empty())
        return;
    db::JsonRows linhas({QStringLiteral("PEDIDO"), QStringLiteral("ROMANEIO"), QStringLiteral("ORDEM"),
                         QStringLiteral("ROTA_ID"), QStringLiteral("ROTA_CODIGO"), QStringLiteral("ROTA_POI")});
    for (const Aceita &aceita : aceitas) {
        const Parada &parada = *aceita.parada;
        // Blank route texts are stored as SQL null through textOrNull.
        linhas.append({parada.pedido, aceita.romaneio, parada.ordem, textOrNull(aceita.rotaId),
                       textOrNull(parada.rotaCodigo), textOrNull(parada.rotaPoi)});
    }
    db::Query insert(m_db, QStringLiteral(
        "INSERT INTO ROUTE_IMPORT_TIES SELECT S.PEDIDO, S.ROMANEIO, S.ORDEM, S.ROTA_ID, S.ROTA_CODIGO, S.ROTA_POI"
        " FROM json_to_recordset(:PEDIDOS::json) AS S(PEDIDO numeric, ROMANEIO numeric, ORDEM numeric,"
        "   ROTA_ID text, ROTA_CODIGO text, ROTA_POI text)"));
    insert.setParam(QStringLiteral("PEDIDOS"), linhas.param());
    insert.exec();
}

// Finds this part's orders among ties staged by earlier parts and records each one against its
// load's place in the file, which placeOf gives from the provisional number.
void RouteImport::tiedEarlier(const QList<double> &pedidosDaParte, const ProvisionalLoads &cargas, PedidosLidos &pedidos)
{
    db::Query query(m_db, QStringLiteral(
        "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM ROUTE_IMPORT_TIES WHERE SEQUENCIAL_PEDIDO = ANY(:PEDIDOS::numeric[])"));
    query.setParam(QStringLiteral("PEDIDOS"), ListaNumerica(pedidosDaParte));
    query.open();
    // Named as the file's loads, as the part's own ties are.
    for (int row = 0; row < query.recordCount(); ++row)
        pedidos.vincula(query.value(row, 0).toDouble(), cargas.placeOf(query.value(row, 1).toDouble()));
}

// One UPDATE joins PEDIDO with the ties, so each accepted order is written once with its load
// number as it stands at the end.
void RouteImport::tieOrders(const Corrida &corrida)
{
    // Roadnet writes the stop order itself; PathFind leaves it to the sequence adjustment.
    // The monitoring columns are written only by the trip-monitoring layout.
    QString sql = QStringLiteral(
        "UPDATE ORVEX_VEN.PEDIDO P SET SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO,"
        " USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA");
    if (corrida.roteirizador == Roteirizador::Roadnet)
        sql += QStringLiteral(", ORDEM_CARREGAMENTO = S.ORDEM");
    if (corrida.roteirizador == Roteirizador::PathFindMonitoramento)
        sql += QStringLiteral(", ROTA_MONITORAMENTO_ID = S.ROTA_ID, ROTA_MONITORAMENTO_CODIGO = S.ROTA_CODIGO,"
                              " ROTA_MONITORAMENTO_POI = S.ROTA_POI");
    db::Query update(m_db, sql + QStringLiteral(
        " FROM ROUTE_IMPORT_TIES S WHERE P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO"));
    update.setParam(QStringLiteral("USUARIO"), corrida.usuario);
    update.setParam(QStringLiteral("DATA"), corrida.agora);
    update.exec();
}

} // namespace rot::returns
