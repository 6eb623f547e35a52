/*
 * Builds the Trafegus JSON request bodies from database rows, reading each row at its cursor. Text
 * and number fields go through the text and dotted helpers, and both give an empty string once a
 * set is past its end. The consignments helper turns an order's invoices into a single CT-e entry.
 * The place and destination helpers wrap that entry in an address, and trip puts the origin, the
 * places and the destination into one "viagem" document.
 */
#include "monitoring/trafegus/TrafegusBodies.h"

#include "monitoring/BodyValues.h"
#include "platform/db/DataSet.h"

#include <cmath>

namespace rot::monitoring::trafegus {

namespace {

// Day-first timestamp format used for both the start and the end forecast of the trip.
const QString kMoment = QStringLiteral("dd/MM/yyyy HH:mm:ss");

std::string str(const QString &text)
{
    return text.toStdString();
}

// Gives an empty string when the set is at eof, so a body built from an empty set gets "" for each
// member instead of reading a row.
QString text(const db::DataSet &query, const char *name)
{
    return query.eof() ? QString() : bodyvalue::text(query.field(QString::fromLatin1(name)));
}

// Same eof guard as text, but goes through bodyvalue::dotted; used for coordinates and amounts.
QString dotted(const db::DataSet &query, const char *name)
{
    return query.eof() ? QString() : bodyvalue::dotted(query.field(QString::fromLatin1(name)));
}

// The address members of a place, from a row with the columns DESCRICAO,
// LOGRADOURO, COMPLEMENTO, CEP, NUMERO, BAIRRO, CIDADE, UF, LATITUDE, LONGITUDE.
void address(net::Json &place, const db::DataSet &row)
{
    place["vloc_descricao"] = str(text(row, "DESCRICAO"));
    place["logradouro"] = str(text(row, "LOGRADOURO"));
    place["complemento"] = str(text(row, "COMPLEMENTO"));
    place["cep"] = str(text(row, "CEP"));
    place["numero"] = str(text(row, "NUMERO"));
    place["bairro"] = str(text(row, "BAIRRO"));
    place["cida_descricao_ibge"] = str(text(row, "CIDADE"));
    place["sigla_estado"] = str(text(row, "UF"));
    // The country is fixed for every place, origin and destination alike.
    place["pais"] = "BRASIL";
    place["refe_latitude"] = str(dotted(row, "LATITUDE"));
    place["refe_longitude"] = str(dotted(row, "LONGITUDE"));
}

// The shorter form used for an invoice's sender and recipient: description, coordinates, city and
// CEP only, with no street members.
net::Json reference(const db::DataSet &row)
{
    net::Json ref = net::Json::object();
    ref["refe_descricao"] = str(text(row, "DESCRICAO"));
    ref["refe_latitude"] = str(dotted(row, "LATITUDE"));
    ref["refe_longitude"] = str(dotted(row, "LONGITUDE"));
    ref["cida_descricao_ibge"] = str(text(row, "CIDADE"));
    ref["cep"] = str(text(row, "CEP"));
    return ref;
}

} // namespace

// Wraps the one vehicle in an array under "veiculo"; driver does the same under "motorista", while
// assistant returns the bare object.
net::Json vehicle(const db::DataSet &romaneio)
{
    net::Json vehicle = net::Json::object();
    vehicle["placa"] = str(text(romaneio, "PLACA_VEICULO"));
    vehicle["tipo_veiculo"] = str(text(romaneio, "TIPO_RODADO"));
    net::Json json = net::Json::object();
    json["veiculo"] = net::Json::array({vehicle});
    return json;
}

net::Json driver(const db::DataSet &romaneio)
{
    net::Json driver = net::Json::object();
    driver["cpf_motorista"] = str(text(romaneio, "CPF_CNPJ_MOTORISTA"));
    driver["nome"] = str(text(romaneio, "NOME"));
    net::Json json = net::Json::object();
    json["motorista"] = net::Json::array({driver});
    return json;
}

net::Json assistant(const db::DataSet &ajudante)
{
    net::Json json = net::Json::object();
    json["cpf_ajudante"] = str(text(ajudante, "CPF_CNPJ_ENTREGADOR"));
    json["nome"] = str(text(ajudante, "ENTREGADOR_NOME"));
    return json;
}

net::Json consignments(const db::DataSet &notas, const db::Value &pedido, const db::DataSet *sender,
                       const db::DataSet *recipient)
{
    net::Json list = net::Json::array();
    // With no invoices the order gets an empty list, so its place is sent with "conhecimentos":
    // [].
    if (notas.recordCount() == 0)
        return list;
    QString numero;
    QString valor;
    double total = 0;
    net::Json notasFiscais = net::Json::array();
    for (int row = 0; row < notas.recordCount(); ++row) {
        const auto field = [&](const char *name) -> const db::Value & {
            return notas.value(row, QString::fromLatin1(name));
        };
        // Only the first row with a non-null CTE_NUMERO sets the number and value; for rows whose
        // CT-e numbers are null, 7 and 9, the CT-e is 7 with the value from that row.
        if (numero.isEmpty() && !field("CTE_NUMERO").isNull()) {
            numero = bodyvalue::text(field("CTE_NUMERO"));
            valor = bodyvalue::dotted(field("CTE_VALOR"));
        }
        // Sums every invoice, those with a CT-e included; the sum is used only when no CT-e value
        // was found.
        total += field("VALOR_TOTAL").toDouble();
        net::Json nota = net::Json::object();
        nota["vnfi_numero"] = str(bodyvalue::text(field("NUMERO")));
        nota["vnfi_pedido"] = str(pedido.toText());
        nota["vnfi_valor"] = str(bodyvalue::dotted(field("VALOR_TOTAL")));
        if (sender && recipient) {
            nota["remetente"] = reference(*sender);
            nota["destinatario"] = reference(*recipient);
        }
        notasFiscais.push_back(std::move(nota));
    }
    net::Json conhecimento = net::Json::object();
    // Without a CT-e the order stands in: invoices of 100.5 and 50 under order 812 give number
    // "812" and value 150.5 as dotted text.
    conhecimento["vlco_numero"] = str(numero.isEmpty() ? pedido.toText() : numero);
    conhecimento["vlco_valor"] = str(valor.isEmpty() ? bodyvalue::dotted(db::Value(total)) : valor);
    conhecimento["notas_fiscais"] = std::move(notasFiscais);
    list.push_back(std::move(conhecimento));
    return list;
}

// The caller supplies the sequence; this helper does not count.
net::Json place(const db::DataSet &locais, int sequence, net::Json documents)
{
    net::Json local = net::Json::object();
    local["vloc_sequencia"] = sequence;
    address(local, locais);
    local["conhecimentos"] = std::move(documents);
    return local;
}

net::Json destination(const db::DataSet &locais, net::Json documents)
{
    net::Json destino = net::Json::object();
    address(destino, locais);
    // The destination carries the same company-style members as the trip's origin, but it
    // describes the last order's client or delivery place.
    destino["refe_raio"] = "";
    destino["associar_transportador"] = "S";
    destino["documento"] = str(text(locais, "DOCUMENTO"));
    destino["descricao"] = str(text(locais, "NOME"));
    destino["conhecimentos"] = std::move(documents);
    return destino;
}

net::Json trip(const db::DataSet &carga, const db::DataSet &romaneio, const db::Value &codigoPgrPadrao,
               const QDateTime &start, net::Json places, net::Json last)
{
    net::Json trip = net::Json::object();
    trip["viag_codigo_externo"] = str(text(carga, "SEQUENCIAL_ROMANEIO"));
    // The trip type code is always "1".
    trip["viag_ttra_codigo"] = "1";
    trip["viag_pgpg_codigo"] = str(bodyvalue::text(codigoPgrPadrao));
    trip["documento_transportador"] = str(text(carga, "DOCUMENTO_TRANSPORTADOR"));
    trip["veiculos"] = net::Json::array({net::Json{{"placa", str(text(romaneio, "PLACA_VEICULO"))}}});
    trip["motoristas"] = net::Json::array({net::Json{{"cpf_moto", str(text(romaneio, "CPF_CNPJ_MOTORISTA"))}}});
    trip["viag_previsao_inicio"] = str(start.toString(kMoment));
    // The end forecast is the start plus one calendar day at the same clock time.
    trip["viag_previsao_fim"] = str(start.addDays(1).toString(kMoment));
    // Unlike the other reads, this one has no eof guard; llround also rounds a fractional code to
    // the nearest whole number, so 22.6 becomes 23.
    trip["rota_codigo"] = std::llround(carga.field(QStringLiteral("ROTA_CODIGO")).toDouble()); // 22, not 22.0
    trip["coordenadas"] = "";
    trip["rota_descricao"] = str(QStringLiteral("Romaneio %1").arg(text(carga, "SEQUENCIAL_ROMANEIO")));

    net::Json origem = net::Json::object();
    address(origem, carga);
    origem["refe_raio"] = "";
    origem["associar_transportador"] = "S";
    origem["documento"] = str(text(carga, "DOCUMENTO"));
    origem["descricao"] = str(text(carga, "NOME"));
    trip["origem"] = std::move(origem);

    trip["locais"] = std::move(places);
    trip["destino"] = std::move(last);

    // The platform takes the trip inside a one-element "viagem" array.
    net::Json document = net::Json::object();
    document["viagem"] = net::Json::array({std::move(trip)});
    return document;
}

// The body that moves a trip to status 1; it carries no trip id, which travels in the address.
net::Json tripActivation()
{
    net::Json json = net::Json::object();
    json["status_viagem"] = net::Json{{"id_novo_status", 1}};
    return json;
}

} // namespace rot::monitoring::trafegus
