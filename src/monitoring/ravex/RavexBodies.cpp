/*
 * Builds Ravex request bodies from the current row of data sets: reference points, products,
 * orders and their items, vehicle types and vehicles, and billed trips with their deliveries,
 * invoices and invoice items. Values pass through bodyvalue's text, dotted or isoMoment and are
 * sent as JSON strings, while members the rows do not supply get fixed values. Order and vehicle
 * bodies read with field, which needs a current row. Trip bodies read with fieldOrEmpty and
 * dottedOrEmpty, so an empty or finished list gives empty members beside the fixed ones.
 */
#include "monitoring/ravex/RavexBodies.h"

#include "monitoring/BodyValues.h"
#include "platform/db/DataSet.h"

namespace rot::monitoring::ravex {

namespace {

std::string str(const QString &text)
{
    // net::Json takes std::string, and toStdString gives UTF-8.
    return text.toStdString();
}

// The current row; past the last row the data set throws.
QString field(const db::DataSet &set, const char *name)
{
    return bodyvalue::text(set.field(QString::fromLatin1(name)));
}

// The trip's lists may be empty or read to their end: the members are then empty.
QString fieldOrEmpty(const db::DataSet &set, const char *name)
{
    return set.eof() ? QString() : bodyvalue::text(set.field(QString::fromLatin1(name)));
}

QString dottedOrEmpty(const db::DataSet &set, const char *name)
{
    return set.eof() ? QString() : bodyvalue::dotted(set.field(QString::fromLatin1(name)));
}

} // namespace

// ---------------------------------------------------------------- Orders and vehicles

net::Json grupoReferencia(const QString &descricaoTipoCliente)
{
    net::Json body = net::Json::object();
    // Only the name is sent.
    body["nome"] = str(descricaoTipoCliente);
    return body;
}

net::Json pontoReferencia(const db::DataSet &pedido)
{
    const db::DataSet &p = pedido;
    net::Json body = net::Json::object();
    // Every member comes from the current order row except a few fixed ones: the person type, the
    // empty complement, and latitude and longitude sent as the string "0".
    body["codigo"] = str(field(p, "CODIGO_CLIENTE"));
    body["tipoPessoa"] = "F";
    body["cnPjCpf"] = str(field(p, "CGC"));
    body["numeroIdentificacao"] = str(field(p, "INSCRICAO_ESTADUAL"));
    body["nome"] = str(field(p, "RAZAO_SOCIAL"));
    body["telefone"] = str(field(p, "TELEFONE"));
    body["email"] = str(field(p, "E_MAIL"));
    body["contato"] = str(field(p, "CONTATO"));
    body["endereco"] = str(field(p, "ENDERECO"));
    body["complemento"] = "";
    body["bairro"] = str(field(p, "BAIRRO"));
    body["cep"] = str(field(p, "CEP"));
    body["latitude"] = "0";
    body["longitude"] = "0";
    body["grupoReferenciaId"] = str(field(p, "GRUPOREFERENCIAID"));
    return body;
}

net::Json produto(const db::DataSet &item)
{
    net::Json body = net::Json::object();
    // Each member is the column's text as bodyvalue::text gives it.
    body["codigo"] = str(field(item, "CODIGO_PRODUTO"));
    body["descricao"] = str(field(item, "DESCRICAO"));
    body["unidade"] = str(field(item, "UNIDADE_MEDIDA_INDEA"));
    body["pesoLiquido"] = str(field(item, "PESO_LIQUIDO"));
    body["pesoBruto"] = str(field(item, "PESO_BRUTO"));
    return body;
}

net::Json pedido(const db::DataSet &pedido, const QString &pesoBruto, const QString &unidadeId)
{
    const db::DataSet &p = pedido;
    net::Json body = net::Json::object();
    body["numero"] = str(field(p, "SEQUENCIAL_PEDIDO"));
    // Both dates go through isoMoment. The given pesoBruto text fills both weight members, and
    // unidadeId is used as passed.
    body["estimativaEntrega"] = str(bodyvalue::isoMoment(p.field(QStringLiteral("DATA_ENTREGA"))));
    body["dataPedido"] = str(bodyvalue::isoMoment(p.field(QStringLiteral("DATA_EMISSAO"))));
    body["pesoBruto"] = str(pesoBruto);
    body["pesoLiquido"] = str(pesoBruto);
    body["valorPedido"] = str(field(p, "VALOR"));
    body["observacoes"] = str(field(p, "OBSERVACAO"));
    body["unidadeId"] = str(unidadeId);
    body["pontoReferenciaId"] = str(field(p, "PONTOREFERENCIAID"));
    return body;
}

net::Json itemPedido(const db::DataSet &item)
{
    net::Json body = net::Json::object();
    body["quantidade"] = str(field(item, "QUANTIDADE"));
    // Only the unit price goes through bodyvalue::dotted. Quantity and product id use the plain
    // text.
    body["valorUnitario"] = str(bodyvalue::dotted(item.field(QStringLiteral("VALOR_UNITARIO"))));
    body["produtoId"] = str(field(item, "PROD_INTEGRACAO_RAVEX"));
    return body;
}

net::Json tipoVeiculo(const db::DataSet &tipo)
{
    net::Json body = net::Json::object();
    body["nome"] = str(field(tipo, "NOME"));
    body["peso"] = str(field(tipo, "PESO"));
    body["cubagem"] = str(field(tipo, "CUBAGEM"));
    body["tara"] = str(field(tipo, "TARA"));
    // descricao is always empty, and ehCavalo is the JSON boolean false, not a string.
    body["descricao"] = "";
    body["ehCavalo"] = false;
    return body;
}

net::Json veiculo(const db::DataSet &veiculo)
{
    net::Json body = net::Json::object();
    body["transportadoraId"] = str(field(veiculo, "TRANSPORTADORID"));
    body["tipoVeiculoId"] = str(field(veiculo, "TIPOVEICULOID"));
    body["frota"] = str(field(veiculo, "FROTA"));
    body["placa"] = str(field(veiculo, "PLACA"));
    // peso and tara go through bodyvalue::dotted, while cubagem keeps its plain text. eixos is
    // taken from TIPO_RODADO.
    body["peso"] = str(bodyvalue::dotted(veiculo.field(QStringLiteral("PESO"))));
    body["cubagem"] = str(field(veiculo, "CUBAGEM"));
    body["tara"] = str(bodyvalue::dotted(veiculo.field(QStringLiteral("TARA"))));
    body["eixos"] = str(field(veiculo, "TIPO_RODADO"));
    body["spot"] = false;
    body["estrangeiro"] = false;
    return body;
}

// ---------------------------------------------------------------- Billed trips

net::Json viagemFaturada(const db::DataSet &viagem, const QDateTime &agora)
{
    const db::DataSet &v = viagem;
    net::Json json = net::Json::object();
    json["identificador"] = str(fieldOrEmpty(v, "IDENTIFICADOR"));
    // The estimated window starts at agora and ends a day later, whatever the row holds: agora at
    // 08:00 gives estimativaFim at 08:00 on the next day.
    json["estimativaInicio"] = str(bodyvalue::isoMoment(agora));
    json["estimativaFim"] = str(bodyvalue::isoMoment(agora.addDays(1)));
    json["temperaturaMinima"] = str(fieldOrEmpty(v, "TEMPERATURAMINIMA"));
    json["temperaturaMaxima"] = str(fieldOrEmpty(v, "TEMPERATURAMAXIMA"));
    // produto, observacoes and numeroOrdemCarregamento are always empty strings.
    // possuiOrdemEspecial and computarIndicador are JSON booleans.
    json["produto"] = "";
    json["observacoes"] = "";
    json["tipo"] = str(fieldOrEmpty(v, "TIPO"));
    // Weights and value go through dottedOrEmpty. Identifiers and counts go through fieldOrEmpty.
    json["pesoBrutoTotal"] = str(dottedOrEmpty(v, "PESOBRUTOTOTAL"));
    json["pesoLiquidoTotal"] = str(dottedOrEmpty(v, "PESOLIQUIDOTOTAL"));
    json["valor"] = str(dottedOrEmpty(v, "VALOR"));
    json["numeroOrdemCarregamento"] = "";
    json["kmEstimado"] = str(fieldOrEmpty(v, "KMESTIMADO"));
    json["quantidadeCaixas"] = str(fieldOrEmpty(v, "QUANTIDADECAIXAS"));
    json["possuiOrdemEspecial"] = false;
    json["divisaoEmpresarial"] = str(fieldOrEmpty(v, "DIVISAOEMPRESARIAL"));
    json["computarIndicador"] = true;
    json["origemId"] = str(fieldOrEmpty(v, "ORIGEMID"));
    json["destinoId"] = str(fieldOrEmpty(v, "DESTINOID"));
    json["tabelaFreteId"] = str(fieldOrEmpty(v, "TABELAFRETEID"));
    json["motoristaId"] = str(fieldOrEmpty(v, "MOTORISTAID"));
    json["embarcadorId"] = str(fieldOrEmpty(v, "ID_EMBARCADOR_RAVEX"));
    json["unidadeId"] = str(fieldOrEmpty(v, "UNIDADEID"));
    json["cooperativaId"] = str(fieldOrEmpty(v, "COOPERATIVAID"));
    json["transportadoraId"] = str(fieldOrEmpty(v, "TRANSPORTADORAID"));
    json["veiculoId"] = str(fieldOrEmpty(v, "VEICULOID"));
    json["viagemPlanejadaId"] = str(fieldOrEmpty(v, "VIAGEMPLANEJADAID"));
    json["projetoId"] = str(fieldOrEmpty(v, "PROJETOID"));
    return json;
}

net::Json entrega(const db::DataSet &entrega)
{
    const db::DataSet &e = entrega;
    net::Json json = net::Json::object();
    json["sequencia"] = str(fieldOrEmpty(e, "SEQUENCIA"));
    // Each call reads one delivery row. At the end of the list every row-read member is an empty
    // string, while the null and 0 members stay.
    json["quantidadeEstimadaNotasFiscais"] = str(fieldOrEmpty(e, "QUANTIDADEESTIMADANOTASFISCAIS"));
    json["latitude"] = str(fieldOrEmpty(e, "LATITUDE"));
    json["longitude"] = str(fieldOrEmpty(e, "LONGITUDE"));
    // Dates the rows do not give are sent as JSON null, and cubagem as the number 0, not as text.
    json["dataEstimadaInicioEntrega"] = nullptr;
    json["dataEstimadaFimEntrega"] = nullptr;
    json["pesoBruto"] = str(dottedOrEmpty(e, "PESO_BRUTO"));
    json["pesoLiquido"] = str(dottedOrEmpty(e, "PESO_LIQUIDO"));
    json["cubagem"] = 0;
    json["tipoCliente"] = str(fieldOrEmpty(e, "TIPOCLIENTE"));
    json["cidade"] = str(fieldOrEmpty(e, "CIDADE"));
    json["bairro"] = str(fieldOrEmpty(e, "BAIRRO"));
    json["pontoReferenciaId"] = str(fieldOrEmpty(e, "PONTOREFERENCIAID"));
    json["agendamentoDataHora"] = nullptr;
    return json;
}

net::Json notaFiscal(const db::DataSet &nota)
{
    const db::DataSet &n = nota;
    net::Json json = net::Json::object();
    // Weights, value, boxes and item count go through dottedOrEmpty, and the other row-read
    // members through fieldOrEmpty.
    json["sequencia"] = str(fieldOrEmpty(n, "SEQUENCIA"));
    json["numero"] = str(fieldOrEmpty(n, "NUMERO"));
    json["serie"] = str(fieldOrEmpty(n, "SERIE"));
    json["tipoOperacao"] = str(fieldOrEmpty(n, "TIPOOCORRENCIA"));
    json["estimativaInicio"] = nullptr;
    json["estimativaFim"] = nullptr;
    json["pesoBruto"] = str(dottedOrEmpty(n, "PESOBRUTO"));
    json["pesoLiquido"] = str(dottedOrEmpty(n, "PESOLIQUIDO"));
    json["cubagem"] = 0;
    json["valor"] = str(dottedOrEmpty(n, "VALOR"));
    json["quantidadeCaixas"] = str(dottedOrEmpty(n, "QUANTIDADECAIXAS"));
    json["observacoes"] = nullptr;
    json["numeroOrdem"] = nullptr;
    json["ordemEspecial"] = false;
    // The CTE number, date and value appear only when NUMEROCTE is not null. Otherwise those
    // members are absent from the object, not null.
    if (!n.field(QStringLiteral("NUMEROCTE")).isNull()) {
        json["numeroCte"] = str(fieldOrEmpty(n, "NUMEROCTE"));
        json["dataEmissaoCte"] = str(bodyvalue::isoMoment(n.field(QStringLiteral("DATAEMISSAOCTE"))));
        json["valorCte"] = str(dottedOrEmpty(n, "VALORCTE"));
    }
    json["remetenteId"] = str(fieldOrEmpty(n, "REMETENDEID"));
    json["quantidadeEstimadaItens"] = str(dottedOrEmpty(n, "QUANTIDADEESTIMADAITENS"));
    // The manager, supervisor and seller ids are the number 0.
    json["gerenteId"] = 0;
    json["supervisorId"] = 0;
    json["vendedorId"] = 0;
    json["numeroPedido"] = str(fieldOrEmpty(n, "NUMEROPEDIDO"));
    return json;
}

net::Json itemNotaFiscal(const db::DataSet &item)
{
    const db::DataSet &i = item;
    net::Json json = net::Json::object();
    json["sequencia"] = str(fieldOrEmpty(i, "SEQUENCIA"));
    json["referenciaItem"] = str(fieldOrEmpty(i, "REFERENCIAITEM"));
    json["descricaoItem"] = str(fieldOrEmpty(i, "DESCRICAOITEM"));
    json["unidade"] = str(fieldOrEmpty(i, "UNIDADE"));
    json["valorUnitario"] = str(dottedOrEmpty(i, "VALORUNITARIO"));
    json["quantidade"] = str(dottedOrEmpty(i, "QUANTIDADE"));
    json["pesoBruto"] = str(dottedOrEmpty(i, "PESOBRUTO"));
    json["pesoLiquido"] = str(dottedOrEmpty(i, "PESOLIQUIDO"));
    json["prioridade"] = str(fieldOrEmpty(i, "PRIORIDADE"));
    // validoAte and dataFabricacao are JSON null. The other members come from the current item
    // row.
    json["validoAte"] = nullptr;
    json["dataFabricacao"] = nullptr;
    json["produtoId"] = str(fieldOrEmpty(i, "PRODUTOID"));
    return json;
}

net::Json cancelamentoViagemFaturada()
{
    net::Json json = net::Json::object();
    // A fixed motivoId is the whole body, and nothing is read from rows.
    json["motivoId"] = 20020;
    return json;
}

} // namespace rot::monitoring::ravex
