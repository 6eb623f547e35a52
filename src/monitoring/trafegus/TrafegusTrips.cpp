/*
 * Sends one load (romaneio) to Trafegus as a trip. It looks up the vehicle and the driver, and the
 * helper when one is flagged, registers the ones not found, and writes the platform codes back to
 * the equipment and employee rows. It then posts the trip built from the load's queries, stores
 * the trip code, re-opens the load and activates the trip with that code. The methods share the
 * open romaneio and helper queries and the pending label that each call, log and stop uses.
 * openRomaneio has to run before any field read.
 */
#include "monitoring/trafegus/TrafegusTrips.h"

#include "host/DatabaseRoutines.h"
#include "monitoring/BodyValues.h"
#include "monitoring/trafegus/TrafegusBodies.h"
#include "monitoring/TripQueries.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

namespace rot::monitoring {

namespace {

// How a member of an answer looks: absent, JSON null, an empty container or string, or anything
// else. Numbers and booleans always count as Present.
enum class Member { Missing, Null, Empty, Present };

// A top-level member of the answer.
Member memberOf(const net::Json &object, const char *name)
{
    const net::Json *value = net::findMember(object, name);
    if (!value)
        return Member::Missing;
    if (value->is_null())
        return Member::Null;
    if ((value->is_array() || value->is_object() || value->is_string()) && value->empty())
        return Member::Empty;
    // Catches an empty string such as "veiculo": "" as Empty, so it counts as neither "not found"
    // nor "found".
    if (value->is_string() && value->get<std::string>().empty())
        return Member::Empty;
    return Member::Present;
}

// Empty text at eof, as in the body helpers.
QString text(const db::Query &query, const char *name)
{
    return query.eof() ? QString() : bodyvalue::text(query.field(QString::fromLatin1(name)));
}

// Each address column comes from the order's delivery place when it has one, and otherwise from
// the client. CEP also goes through ORVEX.SO_NUMERO.
const char *const kPlaceColumns =
    " ORVEX.SO_NUMERO(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.CEP ELSE C.CEP END) CEP,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.ENDERECO ELSE C.ENDERECO END LOGRADOURO,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.COMPLEMENTO ELSE C.COMPLEMENTO END COMPLEMENTO,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.NUMERO ELSE C.NUMERO END NUMERO,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.BAIRRO ELSE C.BAIRRO END BAIRRO,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.CIDADE ELSE C.CIDADE END CIDADE,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.UF ELSE C.UF END UF,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.LATITUDE ELSE C.LATITUDE END LATITUDE,"
    " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.LONGITUDE ELSE C.LONGITUDE END LONGITUDE";

} // namespace

// The load number is the label until the trip calls replace it with their own labels.
TrafegusTrips::TrafegusTrips(MonitoringClient &client, qint64 sequencialRomaneio)
    : m_client(client), m_romaneio(sequencialRomaneio)
{
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
    m_pendingLabel = load();
}

TrafegusTrips::~TrafegusTrips() = default;

QString TrafegusTrips::load() const
{
    return QString::number(m_romaneio);
}

// Opens both queries against the client's company. Only the romaneio query has to have rows,
// because the helper query is checked separately in operacaoEnvia. Running it again replaces both
// queries with fresh reads.
void TrafegusTrips::openRomaneio()
{
    const double empresa = m_client.state().vCodigoEmpresa;
    m_qRomaneio = TripQueries::romaneio(m_client.database(), empresa, m_romaneio);
    m_qAjudante = TripQueries::buscaAjudante(m_client.database(), empresa, m_romaneio);
    if (m_qRomaneio->recordCount() == 0)
        throw Error(tr("Romaneio %1 sem pedidos ou sem veículo na empresa %2.")
                        .arg(load(), db::Value(empresa).toText()));
}

QString TrafegusTrips::romaneioField(const char *name) const
{
    return text(*m_qRomaneio, name);
}

QString TrafegusTrips::ajudanteField(const char *name) const
{
    return text(*m_qAjudante, name);
}

// The equipment row is the one named by CODIGO_VEICULO on the romaneio's current row.
void TrafegusTrips::setVehicleId(const QString &id)
{
    db::Query update(m_client.database(), QStringLiteral(
        "UPDATE ORVEX_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :id WHERE CODIGO_EQUIPAMENTO = :codigo"));
    update.setParam(QStringLiteral("id"), id);
    update.setParam(QStringLiteral("codigo"), m_qRomaneio->field(QStringLiteral("CODIGO_VEICULO")));
    update.exec();
}

void TrafegusTrips::setEmployeeId(const QString &entidade, const QString &id)
{
    db::Query update(m_client.database(), QStringLiteral(
        "UPDATE ORVEX_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :id WHERE ID_ENTIDADE = :entidade"));
    update.setParam(QStringLiteral("id"), id);
    update.setParam(QStringLiteral("entidade"), entidade.isEmpty() ? db::Value() : db::Value(entidade.toDouble()));
    update.exec();
}

Answer TrafegusTrips::call(const QString &resource, const QString &progress, const QByteArray &method,
                           const std::vector<MonitoringClient::AddressValue> &address, const QString &body,
                           const QString &failure)
{
    // A missing resource row stops the command before any address is built.
    const std::optional<ResourceRow> row = m_client.openResource(resource, progress);
    if (!row)
        throw CommandStop();
    // The resource row's recurso, with the address values filled in, gives the target. The pending
    // label and the body go along for logging.
    const QString target = m_client.address(row->recurso, address, m_pendingLabel, body);
    return m_client.sendOrStop(method, target, body, m_pendingLabel, body, failure);
}

void TrafegusTrips::fail(const QString &body, const QString &failure)
{
    m_client.stop(m_pendingLabel, body, failure);
}

// The load is re-opened after inserirViagem so that atualizarViagem reads the ID_VIAGEM_TRAFEGUS
// that inserirViagem just stored.
void TrafegusTrips::operacaoEnvia()
{
    openRomaneio();
    buscarVeiculoTrafegus();
    buscarMotorista();
    // The helper step runs only when the helper query has rows and POSSUI_ENTREGADOR is exactly
    // "1".
    if (m_qAjudante->recordCount() > 0 && ajudanteField("POSSUI_ENTREGADOR") == QLatin1String("1"))
        buscarAjudante();
    inserirViagem();
    openRomaneio();
    atualizarViagem();
}

void TrafegusTrips::buscarVeiculoTrafegus()
{
    const QString resource = QStringLiteral("BuscarVeiculo");
    const QString body = QStringLiteral("{}");
    const QString placa = romaneioField("PLACA_VEICULO");
    const QString failure = tr("Atenção! Falha na Busca de Veículo - %1");
    const Answer answer = call(resource, tr("Buscando veículo"), "GET", {{QStringLiteral("placa"), placa}}, body, failure);
    // The lookup is logged with type 2 before its outcome is judged, so a failed lookup is logged
    // too.
    m_client.gravarLogIntegracao(resource, 2, placa, answer.text, QStringLiteral(" "), load(), answer.status,
                                 m_client.state().vIdApi);
    const Member veiculo = memberOf(answer.json, "veiculo");
    // A 200 with "veiculo": null means not found and leads to registration. A 200 with content
    // means found, and its "codigo" is stored. Any other status, or a missing or empty member,
    // fails.
    if (answer.status == 200 && veiculo == Member::Null) {
        m_client.exibirLog(tr("Veículo não encontrado, iniciando inclusão do veículo"), LogColor::Black);
        enviarVeiculoTrafegus();
    } else if (answer.status == 200 && veiculo == Member::Present) {
        m_client.state().vStatusCode = answer.status;
        m_client.exibirLog(tr("Veículo encontrado, iniciando atualização do veículo"), LogColor::Black);
        setVehicleId(answer.member(QStringLiteral("codigo")));
    } else {
        fail(body, failure);
    }
}

void TrafegusTrips::enviarVeiculoTrafegus()
{
    const QString resource = QStringLiteral("EnviarVeiculo");
    const QString placa = romaneioField("PLACA_VEICULO");
    const QString body = net::toText(trafegus::vehicle(*m_qRomaneio));
    const QString failure = tr("Atenção! Falha no Envio do Veículo - %1");
    const Answer answer = call(resource, {}, "POST", {}, body, failure);
    const QString valor = answer.member(QStringLiteral("valor"));
    // An answer without "valor" counts as a failed registration.
    if (valor.isEmpty())
        fail(body, failure);
    m_client.state().vStatusCode = answer.status;
    setVehicleId(valor);
    m_client.gravarLogIntegracao(resource, 0, placa, answer.text, body, load(), answer.status, m_client.state().vIdApi);
    m_client.exibirLog(tr("Veículo enviado com sucesso!"), LogColor::Green);
}

void TrafegusTrips::buscarMotorista()
{
    const QString resource = QStringLiteral("BuscarMotorista");
    const QString body = QStringLiteral("{}");
    const QString failure = tr("Atenção! Falha na Busca de Motorista - %1");
    const Answer answer = call(resource, tr("Buscando motorista"), "GET",
                               {{QStringLiteral("CPF_CNPJ_MOTORISTA"), romaneioField("CPF_CNPJ_MOTORISTA")}}, body, failure);
    const QString entidade = romaneioField("ID_ENTIDADE_MOTORISTA");
    m_client.gravarLogIntegracao(resource, 2, load(), answer.text, QStringLiteral(" "), entidade, answer.status,
                                 m_client.state().vIdApi);
    const Member motorista = memberOf(answer.json, "motorista");
    const QString codigo = answer.member(QStringLiteral("codigo"));
    if (answer.status == 200 && motorista == Member::Null) {
        m_client.exibirLog(tr("Motorista não encontrado, iniciando inclusão do motorista"), LogColor::Black);
        enviarMotorista();
    } else if (answer.status == 200 && motorista != Member::Missing && !codigo.isEmpty()) {
        m_client.state().vStatusCode = answer.status;
        setEmployeeId(entidade, codigo);
    } else {
        fail(body, failure);
    }
}

void TrafegusTrips::enviarMotorista()
{
    const QString resource = QStringLiteral("EnviarMotorista");
    const QString body = net::toText(trafegus::driver(*m_qRomaneio));
    const QString failure = tr("Atenção! Falha no Envio do Motorista - %1");
    const Answer answer = call(resource, {}, "POST", {}, body, failure);
    const Member codigoMotorista = memberOf(answer.json, "codigo_motorista");
    // Success is judged by "codigo_motorista", but the stored id is read from "codigo"; when that
    // is absent, an empty id is written.
    if (codigoMotorista == Member::Missing || codigoMotorista == Member::Null)
        fail(body, failure);
    m_client.state().vStatusCode = answer.status;
    const QString entidade = romaneioField("ID_ENTIDADE_MOTORISTA");
    const net::Json *codigo = net::findMember(answer.json, "codigo");
    setEmployeeId(entidade, codigo ? net::textOf(*codigo) : QString());
    m_client.exibirLog(tr("Motorista enviado com sucesso!"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, load(), answer.text, body, entidade, answer.status, m_client.state().vIdApi);
}

void TrafegusTrips::buscarAjudante()
{
    const QString resource = QStringLiteral("BuscarAjudante");
    const QString body = QStringLiteral("{}");
    const QString failure = tr("Atenção! Falha na Busca do Ajudante - %1");
    const Answer answer = call(resource, tr("Buscando Ajudante"), "GET",
                               {{QStringLiteral("CPF_CNPJ_ENTREGADOR"), ajudanteField("CPF_CNPJ_ENTREGADOR")}}, body, failure);
    const Member ajudante = memberOf(answer.json, "ajudante");
    const Member codigo = memberOf(answer.json, "codigo");
    if (answer.status == 200 && ajudante == Member::Null) {
        m_client.exibirLog(tr("Ajudante não encontrado, iniciando inclusão do ajudante"), LogColor::Black);
    } else if (answer.status == 200 && ajudante != Member::Missing && codigo != Member::Missing && codigo != Member::Null) {
        m_client.state().vStatusCode = answer.status;
        m_client.exibirLog(tr("Ajudante encontrado, iniciando atualização do ajudante"), LogColor::Black);
        const QString entidade = ajudanteField("ID_ENTIDADE_ENTREGADOR");
        setEmployeeId(entidade, net::textOf(*net::findMember(answer.json, "codigo")));
        m_client.gravarLogIntegracao(resource, 2, load(), answer.text, body, entidade, answer.status,
                                     m_client.state().vIdApi);
        atualizarAjudante();
    } else {
        fail(body, failure);
    }
}

void TrafegusTrips::atualizarAjudante()
{
    // The resource name must match the resource row exactly as written, so it is used unchanged.
    const QString resource = QStringLiteral("AtalizarAjudante");
    const QString cpf = ajudanteField("CPF_CNPJ_ENTREGADOR");
    const QString body = net::toText(trafegus::assistant(*m_qAjudante));
    const QString failure = tr("Atenção! Falha na Atualização do Ajudante - %1");
    const Answer answer = call(resource, tr("Atualizando judante"), "PUT", {{QStringLiteral("CPF_CNPJ_ENTREGADOR"), cpf}}, body, failure);
    if (answer.status != 200)
        fail(body, failure);
    m_client.state().vStatusCode = answer.status;
    const QString entidade = ajudanteField("ID_ENTIDADE_ENTREGADOR");
    const net::Json *codigo = net::findMember(answer.json, "codigo_embarcador");
    // The helper's stored id is the answer's "codigo_embarcador", or empty when the answer lacks
    // it.
    setEmployeeId(entidade, codigo ? net::textOf(*codigo) : QString());
    m_client.gravarLogIntegracao(resource, 1, load(), answer.text, body, entidade, answer.status, m_client.state().vIdApi);
}

net::Json TrafegusTrips::viagem()
{
    db::Database &db = m_client.database();
    // Lets the body be built without operacaoEnvia having opened the load first.
    if (!m_qRomaneio)
        openRomaneio();
    // The load with its company (origin) and the carrier's document.
    db::Query carga(db, QStringLiteral(
        "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA, R.HORA_SAIDA, COALESCE(R.ID_RETORNO_ROTEIRIZADOR, 0) ROTA_CODIGO,"
        " COALESCE(ORVEX.SO_NUMERO(ET.CPF_CNPJ), ORVEX.SO_NUMERO(PRO.CNPJ_CPF), ORVEX.SO_NUMERO(EMP.CGC)) DOCUMENTO_TRANSPORTADOR,"
        " EMP.RAZAO_SOCIAL DESCRICAO, EMP.ENDERECO LOGRADOURO, NULL::VARCHAR COMPLEMENTO, ORVEX.SO_NUMERO(EMP.CEP) CEP,"
        " EMP.NUMERO, EMP.BAIRRO, EMP.CIDADE, EMP.UF, NULL::VARCHAR LATITUDE, NULL::VARCHAR LONGITUDE,"
        " ORVEX.SO_NUMERO(EMP.CGC) DOCUMENTO, COALESCE(EMP.NOME_FANTASIA, EMP.RAZAO_SOCIAL) NOME"
        " FROM ORVEX_VEN.ROMANEIO R"
        " JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
        " LEFT JOIN ORVEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
        " LEFT JOIN ORVEX_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE"
        " LEFT JOIN ORVEX_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
        " LEFT JOIN ORVEX_FRO.PROPRIETARIO PRO ON PRO.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    carga.setParam(QStringLiteral("sequencial_romaneio"), m_romaneio);
    carga.open();
    carga.first();
    // The orders in loading order, each at its delivery place.
    db::Query locais(db, QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL DESCRICAO, ORVEX.SO_NUMERO(C.CGC) DOCUMENTO,"
        " COALESCE(C.NOME_FANTAZIA, C.RAZAO_SOCIAL) NOME,") + QLatin1String(kPlaceColumns) + QStringLiteral(
        " FROM ORVEX_VEN.PEDIDO P"
        " JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
        " LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
        " WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"
        " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO"));
    locais.setParam(QStringLiteral("sequencial_romaneio"), m_romaneio);
    locais.open();

    // An order's authorised invoices, with the CT-e that covers each.
    auto conhecimentos = [&](const db::Value &pedido, bool parties) {
        db::Query notas(db, QStringLiteral(
            "SELECT NF.NUMERO, NS.VALOR_TOTAL, CT.NUMERO CTE_NUMERO, CT.VALOR_TOTAL CTE_VALOR"
            " FROM ORVEX_MAT.NOTA_SAIDA NS"
            " JOIN ORVEX_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NF.SITUACAO = 'A'"
            " LEFT JOIN LATERAL (SELECT C.NUMERO, C.VALOR_TOTAL FROM ORVEX_FIS.CTE_VIAGEM_PEDIDO VP"
            "   JOIN ORVEX_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM"
            "   JOIN ORVEX_FIS.CTE C ON C.ID_CTE = V.ID_CTE AND C.SITUACAO = 'A'"
            "   WHERE VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA ORDER BY C.ID_CTE DESC LIMIT 1) CT ON TRUE"
            " WHERE NS.SEQUENCIAL_PEDIDO = :sequencial_pedido ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL"));
        notas.setParam(QStringLiteral("sequencial_pedido"), pedido);
        notas.open();
        return trafegus::consignments(notas, pedido, parties ? &carga : nullptr, parties ? &locais : nullptr);
    };

    // The start is DATA_SAIDA with HORA_SAIDA as its time when that parses as HH:mm. Without a
    // valid date, the result of DataHoraServidor is used instead and HORA_SAIDA is ignored.
    QDateTime inicio = carga.field(QStringLiteral("DATA_SAIDA")).toDateTime();
    const QTime hora = QTime::fromString(text(carga, "HORA_SAIDA"), QStringLiteral("HH:mm"));
    if (!inicio.isValid())
        inicio = DataHoraServidor(db);
    else if (hora.isValid())
        inicio.setTime(hora);

    net::Json places = net::Json::array();
    int sequencia = 0;
    // While iterating, locais sits on the current order, so each place's recipient is that order's
    // own place. The sequence runs 1, 2, 3 and so on.
    for (locais.first(); !locais.eof(); locais.next())
        places.push_back(trafegus::place(locais, ++sequencia,
                                         conhecimentos(locais.field(QStringLiteral("SEQUENCIAL_PEDIDO")), true)));

    net::Json destino = net::Json::object();
    // The last order is sent again as the destination, without parties. With no orders the
    // destination stays an empty object.
    if (locais.recordCount() > 0) {
        locais.setRecNo(locais.recordCount() - 1);
        destino = trafegus::destination(locais, conhecimentos(locais.field(QStringLiteral("SEQUENCIAL_PEDIDO")), false));
    }
    return trafegus::trip(carga, *m_qRomaneio, m_client.parameters().codigoPgrPadrao, inicio, std::move(places),
                          std::move(destino));
}

void TrafegusTrips::inserirViagem()
{
    const QString resource = QStringLiteral("InserirViagem");
    // The body is built, and its queries run, before the label changes and before any call is
    // made.
    const QString body = net::toText(viagem());
    m_pendingLabel = QStringLiteral("Envio de viagem");
    const QString failure = tr("Atenção! Falha no Envio de Viagem - %1, verique no console de integração");
    const Answer answer = call(resource, tr("Enviando Viagem"), "POST", {}, body, failure);
    if (answer.status != 200)
        fail(body, failure);
    m_client.state().vStatusCode = answer.status;
    // Status 1 is recorded only after a 200; atualizarViagem later moves it to 2.
    TripQueries::setStatus(m_client.database(), m_romaneio, 1);
    // The platform's trip code, which the activation names.
    const QString codigo = answer.member(QStringLiteral("viag_codigo"));
    // An empty "viag_codigo" leaves ID_VIAGEM_TRAFEGUS as it was, and the activation then uses
    // whatever value the column already held.
    if (!codigo.isEmpty()) {
        db::Query update(m_client.database(), QStringLiteral(
            "UPDATE ORVEX_VEN.ROMANEIO SET ID_VIAGEM_TRAFEGUS = :id WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
        update.setParam(QStringLiteral("id"), codigo);
        update.setParam(QStringLiteral("sequencial_romaneio"), m_romaneio);
        update.exec();
    }
    m_client.exibirLog(tr("Viagem enviado com sucesso!"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Envio de viagem"), answer.text, body, load(), answer.status,
                                 m_client.state().vIdApi);
}

void TrafegusTrips::atualizarViagem()
{
    const QString resource = QStringLiteral("AtualizarViagem");
    const QString body = net::toText(trafegus::tripActivation());
    m_pendingLabel = QStringLiteral("Efetivando viagem Pendente");
    const QString failure = tr("Atenção! Falha na efetivação da viagem - %1, verique no console de integração");
    const QString idViagem = romaneioField("ID_VIAGEM_TRAFEGUS");
    const Answer answer =
        call(resource, tr("Efetivando Viagem..."), "PUT", {{QStringLiteral(":idviagem"), idViagem}}, body, failure);
    if (answer.status != 200)
        fail(body, failure);
    m_client.state().vStatusCode = answer.status;
    TripQueries::setStatus(m_client.database(), m_romaneio, 2);
    m_client.exibirLog(tr("Viagem Efetivada com sucasso!"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Efetivando viagem"), answer.text, body, load(),
                                 answer.status, m_client.state().vIdApi);
}

} // namespace rot::monitoring
