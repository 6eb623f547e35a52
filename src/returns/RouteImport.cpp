#include "returns/RouteImport.h"

#include "host/DatabaseRoutines.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"
#include "returns/ImportChecks.h"
#include "returns/TollExpense.h"

#include <QCoreApplication>

namespace rot::returns {

namespace {
// The import's transaction: begun unless one is open, rolled back unless committed.
class ImportTransaction {
public:
    explicit ImportTransaction(db::Database &db) : m_db(db)
    {
        if (!m_db.inTransaction())
            m_db.begin();
    }
    ~ImportTransaction()
    {
        if (m_open)
            rollback();
    }
    void commit()
    {
        m_open = false;
        m_db.commit();
    }
    void rollback()
    {
        m_open = false;
        try {
            if (m_db.inTransaction())
                m_db.rollback();
        } catch (...) {
            // A lost connection has rolled back already; the first failure is the one reported.
        }
    }

private:
    db::Database &m_db;
    bool m_open = true;
};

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

    ImportTransaction transaction(m_db);
    const QString frete = freightText(m_db, codigoEmpresa);
    const QString usuario = UsuarioBanco(m_db);
    const QDateTime agora = DataHoraServidor(m_db);
    const QDate hoje = agora.date();

    resultado.idRetorno = ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    {
        db::Query registro(m_db, QStringLiteral(
            "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO,"
            " NOME_ARQUIVO, SITUACAO) VALUES (:ID, :CODIGO_EMPRESA, :DATA_IMPORTACAO, :NOME_ARQUIVO, 'F')"));
        registro.setParam(QStringLiteral("ID"), resultado.idRetorno);
        registro.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
        registro.setParam(QStringLiteral("DATA_IMPORTACAO"), agora);
        registro.setParam(QStringLiteral("NOME_ARQUIVO"), arquivo.nome);
        registro.exec();
    }
    m_progress.showProgress(retorno.paradas(),
                            QCoreApplication::translate("RouteImport", "Importando arquivo %1...").arg(arquivo.nome));

    // Columns not listed start as zero; the load is tied to the register row so that undoing it finds
    // a route without stops too.
    db::Query carga(m_db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_RETORNO_ROTEIRIZADOR,"
        " EXPORTACAO, EXPEDIDO, VALOR_FRETE, POSSUI_ROMANEIO_TRANSBORDO, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO,"
        " IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA,"
        " DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, LIBERADO, TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE,"
        " CODIGO_MODALIDADE_FRETE, DATA, DATA_SAIDA, KM_FINAL, USUARIO_VISTO, CODIGO_VEICULO, VALOR_PEDAGIO)"
        " VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, :ID_RETORNO_ROTEIRIZADOR,"
        " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'PR', 'L', 'E',"
        " :CODIGO_MODALIDADE_FRETE, ORVEX.SYSDATE(), ORVEX.SYSDATE(), :KM_FINAL, :USUARIO_VISTO, :CODIGO_VEICULO,"
        " :VALOR_PEDAGIO)"));
    db::Query detalhe(m_db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR,"
        " CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)"
        " VALUES (:ID, :ID_RETORNO_ROTEIRIZADOR, :CODIGO_EMPRESA, :PLACA, :ORDEM_CARREGAMENTO, :SEQUENCIAL_PEDIDO)"));
    // Roadnet writes the stop order itself; PathFind leaves it to the sequence adjustment.
    // The monitoring columns are written only by the trip-monitoring layout.
    QString pedidoSql = QStringLiteral(
        "UPDATE ORVEX_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,"
        " USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA");
    if (roadnet)
        pedidoSql += QStringLiteral(", ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO");
    if (monitoramento)
        pedidoSql += QStringLiteral(", ROTA_MONITORAMENTO_ID = :ROTA_ID, ROTA_MONITORAMENTO_CODIGO = :ROTA_CODIGO,"
                                    " ROTA_MONITORAMENTO_POI = :ROTA_POI");
    db::Query pedido(m_db, pedidoSql + QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    pedido.setParam(QStringLiteral("USUARIO"), usuario);
    pedido.setParam(QStringLiteral("DATA"), agora);
    TollExpense pedagio(m_db, m_checks, m_idTipoDespesaPedagio);

    QString rotaIdReferencia;
    QString ultimaRotaId;
    int feitas = 0;
    for (const Rota &rota : retorno.rotas) {
        double romaneio = 0;
        int veiculo = 0;
        if (rota.temCarga) {
            LimpaClausulaIn(m_db, 3);
            romaneio = ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_ROMANEIO"));
            veiculo = m_checks.codigoVeiculo(romaneio, codigoEmpresa, rota.placa);
            carga.setParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
            carga.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
            carga.setParam(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), resultado.idRetorno);
            carga.setParam(QStringLiteral("CODIGO_MODALIDADE_FRETE"), frete);
            carga.setParam(QStringLiteral("KM_FINAL"), rota.kmFinal);
            carga.setParam(QStringLiteral("USUARIO_VISTO"), usuario);
            carga.setParam(QStringLiteral("CODIGO_VEICULO"), veiculo > 0 ? db::Value(veiculo) : db::Value());
            carga.setParam(QStringLiteral("VALOR_PEDAGIO"), roadnet ? 0.0 : rota.valorPedagio);
            carga.exec();
            if (!roadnet) {
                InsereClausulaIn(m_db, 2, romaneio);
                if (m_idTipoDespesaPedagio > 0 && rota.valorPedagio > 0) {
                    TollExpense::Viagem viagem;
                    viagem.placa = rota.placa;
                    viagem.romaneio = romaneio;
                    viagem.codigoVeiculo = m_checks.codigoVeiculo(romaneio, codigoEmpresa, rota.placa);
                    viagem.codigoEmpresa = codigoEmpresa;
                    viagem.kmFinal = rota.kmFinal;
                    viagem.quantidadeEntregas = rota.quantidadeEntregas;
                    viagem.valorPedagio = rota.valorPedagio;
                    viagem.dataViagem = hoje;
                    viagem.dataFinalViagem = hoje;
                    pedagio.lancarDespesaPedagio(viagem, resultado.inconsistencias);
                }
            }
            m_progress.setLabel(QCoreApplication::translate("RouteImport", "Romaneio %1").arg(romaneio, 0, 'f', 0));
        }
        for (const Parada &parada : rota.paradas) {
            // Roadnet checks each line's own plate, PathFind the route's.
            const QString placa = roadnet ? parada.placa : rota.placa;
            if (monitoramento) {
                if (rotaIdReferencia.isEmpty())
                    rotaIdReferencia = parada.rotaId;
                ultimaRotaId = parada.rotaId;
            }
            if (m_checks.pedidoInconsistente(romaneio, parada.pedido, codigoEmpresa, placa)) {
                ++resultado.inconsistencias;
            } else if (veiculo < 1) {
                ++resultado.inconsistencias;
            } else if (monitoramento && parada.rotaId != rotaIdReferencia) {
                ++resultado.inconsistencias;
            } else {
                detalhe.setParam(QStringLiteral("ID"),
                                 ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO")));
                detalhe.setParam(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), resultado.idRetorno);
                detalhe.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
                detalhe.setParam(QStringLiteral("PLACA"), parada.placa);
                detalhe.setParam(QStringLiteral("ORDEM_CARREGAMENTO"), parada.ordem);
                detalhe.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), parada.pedido);
                detalhe.exec();
                InsereClausulaIn(m_db, 3, parada.pedido);
                pedido.setParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
                pedido.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), parada.pedido);
                if (roadnet)
                    pedido.setParam(QStringLiteral("ORDEM_CARREGAMENTO"), parada.ordem);
                if (monitoramento) {
                    pedido.setParam(QStringLiteral("ROTA_ID"), textOrNull(rotaIdReferencia));
                    pedido.setParam(QStringLiteral("ROTA_CODIGO"), textOrNull(parada.rotaCodigo));
                    pedido.setParam(QStringLiteral("ROTA_POI"), textOrNull(parada.rotaPoi));
                }
                pedido.exec();
                ++resultado.aceitos;
            }
            m_progress.setPosition(++feitas);
        }
    }
    resultado.ultimaRotaDiferente = monitoramento && ultimaRotaId != rotaIdReferencia;

    if (resultado.inconsistencias > 0) {
        transaction.rollback();
        return resultado;
    }
    // The file copy and the sequence adjustment belong to the import: all or nothing.
    {
        db::Query copia(m_db, QStringLiteral(
            "UPDATE ORVEX_VEN.RETORNO_ROTEIRIZADOR SET ARQUIVO = :ARQUIVO WHERE ID_RETORNO_ROTEIRIZADOR = :ID"));
        copia.setParam(QStringLiteral("ARQUIVO"), db::Value::bytes(arquivo.bytes));
        copia.setParam(QStringLiteral("ID"), resultado.idRetorno);
        copia.exec();
    }
    m_checks.AjustaOrdemPedidos();
    if (m_dryRun) {
        transaction.rollback();
        return resultado;
    }
    transaction.commit();
    resultado.committed = true;
    return resultado;
}

} // namespace rot::returns
