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

RouteImport::Resultado RouteImport::apply(const RetornoRotas &retorno, double codigoEmpresa, const Arquivo &arquivo)
{
    const bool roadnet = retorno.roteirizador == Roteirizador::Roadnet;
    const bool monitoramento = retorno.roteirizador == Roteirizador::PathFindMonitoramento;
    Resultado resultado;

    db::TransactionGuard transaction(m_db);
    const QString frete = freightText(m_db, codigoEmpresa);
    const QString usuario = UsuarioBanco(m_db);
    const QDateTime agora = DataHoraServidor(m_db);
    const QDate hoje = agora.date();

    // The file's bytes go with the row: nothing of it stays unless the whole import does.
    resultado.idRetorno = ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    {
        db::Query registro(m_db, QStringLiteral(
            "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO,"
            " NOME_ARQUIVO, SITUACAO, ARQUIVO) VALUES (:ID, :CODIGO_EMPRESA, :DATA_IMPORTACAO, :NOME_ARQUIVO, 'F',"
            " :ARQUIVO)"));
        registro.setParam(QStringLiteral("ID"), resultado.idRetorno);
        registro.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
        registro.setParam(QStringLiteral("DATA_IMPORTACAO"), agora);
        registro.setParam(QStringLiteral("NOME_ARQUIVO"), arquivo.nome);
        registro.setParam(QStringLiteral("ARQUIVO"), db::Value::bytes(arquivo.bytes));
        registro.exec();
    }
    m_progress.showProgress(retorno.paradas(),
                            QCoreApplication::translate("RouteImport", "Importando arquivo %1...").arg(arquivo.nome));

    QStringList placas;
    QList<double> pedidosDoArquivo;
    for (const Rota &rota : retorno.rotas) {
        if (rota.temCarga)
            placas << rota.placa;
        for (const Parada &parada : rota.paradas)
            pedidosDoArquivo << parada.pedido;
    }
    const VeiculosLidos veiculos = m_checks.leVeiculos(placas);
    ProvisionalLoads provisorios(m_db, int(placas.size()));
    const QList<double> &romaneios = provisorios.numbers();
    insertLoads(retorno, romaneios, veiculos, codigoEmpresa, resultado.idRetorno, frete, usuario);
    if (!roadnet)
        InsereClausulaIn(m_db, 2, romaneios);
    PedidosLidos pedidos = m_checks.lePedidos(pedidosDoArquivo, codigoEmpresa);
    TollExpense pedagio(m_db, m_checks, m_idTipoDespesaPedagio);

    // The checks in stop order, against the orders as read and as tied so far.
    std::vector<Aceita> aceitas;
    QList<double> ultimaCargaAceitos; // key 3 holds the orders of the last load
    bool algumaCarga = false;
    QString rotaIdReferencia;
    QString ultimaRotaId;
    int feitas = 0;
    int carga = 0;
    for (const Rota &rota : retorno.rotas) {
        double romaneio = 0;
        int veiculo = 0;
        if (rota.temCarga) {
            romaneio = romaneios[carga++];
            veiculo = m_checks.codigoVeiculo(veiculos, romaneio, codigoEmpresa, rota.placa);
            algumaCarga = true;
            ultimaCargaAceitos.clear();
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
                resultado.inconsistencias += pedagio.lancarDespesaPedagio(viagem);
            }
            m_progress.setLabel(QCoreApplication::translate("RouteImport", "Romaneio %1").arg(carga));
        }
        for (const Parada &parada : rota.paradas) {
            // Roadnet checks each line's own plate, PathFind the route's.
            const QString placa = roadnet ? parada.placa : rota.placa;
            if (monitoramento) {
                if (rotaIdReferencia.isEmpty())
                    rotaIdReferencia = parada.rotaId;
                ultimaRotaId = parada.rotaId;
            }
            if (m_checks.pedidoInconsistente(pedidos, romaneio, parada.pedido, codigoEmpresa, placa)) {
                ++resultado.inconsistencias;
            } else if (veiculo < 1) {
                ++resultado.inconsistencias;
            } else if (monitoramento && parada.rotaId != rotaIdReferencia) {
                ++resultado.inconsistencias;
            } else {
                pedidos.vincula(parada.pedido, carga); // named as the file's load: no number is final yet
                aceitas.push_back({&parada, romaneio, rotaIdReferencia});
                ultimaCargaAceitos << parada.pedido;
                ++resultado.aceitos;
            }
            m_progress.setPosition(++feitas);
        }
    }
    resultado.ultimaRotaDiferente = monitoramento && ultimaRotaId != rotaIdReferencia;
    m_checks.gravaAnotadas();
    // Numbered even when nothing is kept, as each tied stop takes its number.
    const QList<double> ids = ProximosSequenciais(
        m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"), int(aceitas.size()));

    if (resultado.inconsistencias > 0) {
        m_checks.nomeiaCargas(provisorios.ordinals());
        transaction.rollback();
        return resultado;
    }
    // The loads take their numbers only when they are kept: a dry run or a
    // refused file leaves the load sequence where it was.
    if (!m_dryRun) {
        const QHash<double, double> finais = provisorios.makeFinal();
        for (Aceita &aceita : aceitas)
            aceita.romaneio = finais.value(aceita.romaneio);
        if (!roadnet) {
            LimpaClausulaIn(m_db, 2);
            QList<double> cargas;
            for (double provisorio : provisorios.numbers())
                cargas << finais.value(provisorio);
            InsereClausulaIn(m_db, 2, cargas);
        }
    }
    if (!aceitas.empty()) {
        insertDetails(aceitas, ids, codigoEmpresa, resultado.idRetorno);
        updateOrders(aceitas, retorno.roteirizador, usuario, agora);
    }
    if (algumaCarga) {
        LimpaClausulaIn(m_db, 3);
        InsereClausulaIn(m_db, 3, ultimaCargaAceitos);
    }
    // The sequence adjustment belongs to the import: all or nothing.
    m_checks.AjustaOrdemPedidos();
    if (m_dryRun) {
        transaction.rollback();
        return resultado;
    }
    transaction.commit();
    resultado.committed = true;
    return resultado;
}

void RouteImport::insertLoads(const RetornoRotas &retorno, const QList<double> &romaneios,
                              const VeiculosLidos &veiculos, double codigoEmpresa, double idRetorno,
                              const QString &frete, const QString &usuario)
{
    const bool roadnet = retorno.roteirizador == Roteirizador::Roadnet;
    std::vector<NovaCarga> cargas;
    int carga = 0;
    for (const Rota &rota : retorno.rotas) {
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
    comum.codigoEmpresa = codigoEmpresa;
    comum.idRetornoRoteirizador = idRetorno;
    comum.tipoTransporte = QStringLiteral("PR");
    comum.frete = QStringLiteral("E");
    comum.codigoModalidadeFrete = frete;
    comum.usuarioVisto = usuario;
    insereCargas(m_db, comum, cargas);
}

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

void RouteImport::updateOrders(const std::vector<Aceita> &aceitas, Roteirizador roteirizador,
                               const QString &usuario, const QDateTime &agora)
{
    db::JsonRows linhas({QStringLiteral("PEDIDO"), QStringLiteral("ROMANEIO"), QStringLiteral("ORDEM"),
                         QStringLiteral("ROTA_ID"), QStringLiteral("ROTA_CODIGO"), QStringLiteral("ROTA_POI")});
    for (const Aceita &aceita : aceitas) {
        const Parada &parada = *aceita.parada;
        linhas.append({parada.pedido, aceita.romaneio, parada.ordem, textOrNull(aceita.rotaId),
                       textOrNull(parada.rotaCodigo), textOrNull(parada.rotaPoi)});
    }
    // Roadnet writes the stop order itself; PathFind leaves it to the sequence adjustment.
    // The monitoring columns are written only by the trip-monitoring layout.
    QString sql = QStringLiteral(
        "UPDATE ORVEX_VEN.PEDIDO P SET SEQUENCIAL_ROMANEIO = S.ROMANEIO,"
        " USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA");
    if (roteirizador == Roteirizador::Roadnet)
        sql += QStringLiteral(", ORDEM_CARREGAMENTO = S.ORDEM");
    if (roteirizador == Roteirizador::PathFindMonitoramento)
        sql += QStringLiteral(", ROTA_MONITORAMENTO_ID = S.ROTA_ID, ROTA_MONITORAMENTO_CODIGO = S.ROTA_CODIGO,"
                              " ROTA_MONITORAMENTO_POI = S.ROTA_POI");
    db::Query update(m_db, sql + QStringLiteral(
        " FROM json_to_recordset(:PEDIDOS::json) AS S(PEDIDO numeric, ROMANEIO numeric, ORDEM numeric,"
        "   ROTA_ID text, ROTA_CODIGO text, ROTA_POI text)"
        " WHERE P.SEQUENCIAL_PEDIDO = S.PEDIDO"));
    update.setParam(QStringLiteral("USUARIO"), usuario);
    update.setParam(QStringLiteral("DATA"), agora);
    update.setParam(QStringLiteral("PEDIDOS"), linhas.param());
    update.exec();
}

} // namespace rot::returns
