/*
 * Creates every load of one return with a single INSERT. The values that differ from load to load
 * travel in one JSON array bound as :CARGAS and come back as rows through json_to_recordset. The
 * values the loads share come from CargasDoRetorno and are bound once for all of them. An empty
 * list runs no statement, and a failing insert creates none of the loads.
 */
#include "returns/LoadWriter.h"

#include "platform/db/JsonRows.h"
#include "platform/db/Query.h"

namespace rot::returns {

void insereCargas(db::Database &db, const CargasDoRetorno &retorno, const std::vector<NovaCarga> &cargas)
{
    if (cargas.empty())
        return;
    // One JSON object per load, holding the fields that the recordset C defines at the end of the
    // statement.
    db::JsonRows rows({QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("KM_FINAL"), QStringLiteral("CODIGO_VEICULO"),
                       QStringLiteral("VALOR_PEDAGIO"), QStringLiteral("PLACA_VEICULO"),
                       QStringLiteral("ID_INTEGRACAO_RAVEX")});
    for (const NovaCarga &carga : cargas)
        rows.append({carga.sequencialRomaneio, carga.kmFinal, carga.codigoVeiculo, carga.valorPedagio,
                     carga.placaVeiculo, carga.idIntegracaoRavex});
    // DATA and DATA_SAIDA get the same value: the bound date, or ORVEX.SYSDATE() when it is null.
    // With TRANSPORTADORA_DO_VEICULO at 0, the CASE has no ELSE, so the carrier is null. At 1, the
    // subquery takes the lowest carrier number whose entity's CPF_CNPJ equals the CNPJ_CPF of the
    // vehicle's owner, or null when there is none.
    db::Query insert(db, QStringLiteral(
        "INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_RETORNO_ROTEIRIZADOR,"
        " ID_INTEGRACAO_RAVEX, EXPORTACAO, EXPEDIDO, VALOR_FRETE, POSSUI_ROMANEIO_TRANSBORDO, KM_INICIAL, VALE, SOBRA,"
        " EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA,"
        " PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, LIBERADO, TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE,"
        " CODIGO_MODALIDADE_FRETE, DATA, DATA_SAIDA, KM_FINAL, USUARIO_VISTO, CODIGO_VEICULO, PLACA_VEICULO,"
        " SEQUENCIAL_TRANSPORTADORA, VALOR_PEDAGIO)"
        " SELECT C.SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA::numeric, :ID_RETORNO_ROTEIRIZADOR::numeric,"
        " C.ID_INTEGRACAO_RAVEX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, :TIPO_TRANSPORTE, 'L', :FRETE,"
        " :CODIGO_MODALIDADE_FRETE, COALESCE(:DATA::timestamp, ORVEX.SYSDATE()),"
        " COALESCE(:DATA::timestamp, ORVEX.SYSDATE()), C.KM_FINAL, :USUARIO_VISTO, C.CODIGO_VEICULO, C.PLACA_VEICULO,"
        " CASE WHEN :TRANSPORTADORA_DO_VEICULO::int = 1 THEN"
        "   (SELECT T.SEQUENCIAL_TRANSPORTADORA"
        "      FROM ORVEX_VEN.TRANSPORTADORA T"
        "      JOIN ORVEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE"
        "      JOIN ORVEX_FRO.PROPRIETARIO P ON P.CNPJ_CPF = E.CPF_CNPJ"
        "      JOIN ORVEX_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_PROPRIETARIO = P.CODIGO_PROPRIETARIO"
        "     WHERE EQ.CODIGO_EQUIPAMENTO = C.CODIGO_VEICULO"
        "     ORDER BY T.SEQUENCIAL_TRANSPORTADORA LIMIT 1) END,"
        " C.VALOR_PEDAGIO"
        " FROM json_to_recordset(:CARGAS::json)"
        "   AS C(SEQUENCIAL_ROMANEIO numeric, KM_FINAL numeric, CODIGO_VEICULO numeric, VALOR_PEDAGIO numeric,"
        "        PLACA_VEICULO text, ID_INTEGRACAO_RAVEX text)"));
    insert.setParam(QStringLiteral("CODIGO_EMPRESA"), retorno.codigoEmpresa);
    insert.setParam(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), retorno.idRetornoRoteirizador);
    insert.setParam(QStringLiteral("TIPO_TRANSPORTE"), retorno.tipoTransporte);
    insert.setParam(QStringLiteral("FRETE"), retorno.frete);
    insert.setParam(QStringLiteral("CODIGO_MODALIDADE_FRETE"), retorno.codigoModalidadeFrete);
    insert.setParam(QStringLiteral("DATA"), retorno.data);
    insert.setParam(QStringLiteral("USUARIO_VISTO"), retorno.usuarioVisto);
    // Bound as an int because the CASE compares it through an ::int cast.
    insert.setParam(QStringLiteral("TRANSPORTADORA_DO_VEICULO"), retorno.transportadoraDoVeiculo ? 1 : 0);
    insert.setParam(QStringLiteral("CARGAS"), rows.param());
    insert.exec();
}

} // namespace rot::returns
