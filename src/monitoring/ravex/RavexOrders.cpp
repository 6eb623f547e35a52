/*
 * Sends orders and vehicles to the Ravex platform. It reads rows from the database, builds request
 * bodies with the ravex body functions, posts them through the monitoring client and writes each
 * returned id back into ID_INTEGRACAO_RAVEX of the row's own table. Each public operation first
 * takes a claim on the order or vehicle. It then sends what an object refers to before the object
 * itself: for an order, the client type, delivery point, products, the order and then its items;
 * for a load, the fleet type, a carrier lookup and then the vehicle. Between steps the rows are
 * read again so that each body carries the ids written back by the steps before. Every send goes
 * through call, whose Style decides whether a failure throws CommandStop or returns false, and a
 * false return ends the operation without throwing.
 */
#include "monitoring/ravex/RavexOrders.h"

#include "monitoring/BodyValues.h"
#include "monitoring/ravex/RavexBodies.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QUrl>

namespace rot::monitoring {

namespace {

// Column text as bodyvalue::text renders it; used here for the order's Ravex id and the carrier
// document.
QString field(const db::DataSet &set, const char *name)
{
    return bodyvalue::text(set.field(QString::fromLatin1(name)));
}

// An empty text counts the same as null, so a column holding an empty string is treated as having
// no Ravex id, and callers then send the object.
bool isNull(const db::DataSet &set, const char *name)
{
    return set.field(QString::fromLatin1(name)).toText().isEmpty();
}

} // namespace

RavexOrders::RavexOrders(MonitoringClient &client) : m_client(client) {}
RavexOrders::~RavexOrders() = default;

// Once a resource row exists, a Stop-style operation that is not quiet either returns an answer or
// throws, so its callers use answer-> without checking it.
std::optional<Answer> RavexOrders::call(const Operation &operation, const QByteArray &method,
                                        const std::function<QString(const QString &)> &url, const QString &body)
{
    // A missing resource row ends the whole command, whatever the operation's Style.
    const std::optional<ResourceRow> row = m_client.openResource(operation.resource, operation.progress);
    if (!row)
        throw CommandStop();
    // Shared by the exception path and the unsuccessful-answer path: the client builds the failure
    // text first, then Stop turns it into the CommandStop message, while ReturnFalse writes its
    // own log row and yields nothing.
    auto failed = [&](const std::exception *error) -> std::optional<Answer> {
        const QString detail = m_client.failure(operation.pendingLabel, body, operation.failureSentence, error);
        if (operation.style == Style::Stop)
            throw CommandStop(detail);
        logFailure(operation, body, error);
        return std::nullopt;
    };
    // An address it cannot fill stops the command before the call.
    const QString target = url(row->recurso);
    Answer answer;
    try {
        answer = m_client.send(method, target, body);
    } catch (const std::exception &error) {
        // The caught error is passed on so that logFailure can fall back to its message when there
        // is no response text.
        return failed(&error);
    }
    if (!answer.succeeded()) {
        // Quiet operations skip m_client.failure, so no failure line of their own is shown, but
        // they still record the status code and write the failure row.
        if (!operation.quietWhenUnsuccessful)
            return failed(nullptr);
        m_client.state().vStatusCode = answer.status;
        logFailure(operation, body, nullptr);
        return std::nullopt;
    }
    m_client.state().vStatusCode = answer.status;
    return answer;
}

void RavexOrders::logFailure(const Operation &operation, const QString &body, const std::exception *error)
{
    // The last response body wins whenever it is not empty; only an empty response together with a
    // thrown error logs the error's message. With a null error the response goes as it is, even
    // when empty.
    const QString answer = !m_client.lastResponse().isEmpty() || !error ? m_client.lastResponse() : messageOf(*error);
    // Logged under the pending label with the operation's key, so a failed product's row carries
    // its SEQUENCIAL_PRODUTO.
    m_client.gravarLogIntegracao(operation.resource, 0, operation.pendingLabel, answer, body, operation.key,
                                 m_client.state().vStatusCode, m_client.state().vIdApi, true);
}

// Stores the id the platform returned on the row that was sent; later reads test this column with
// isNull to skip rows that already have one.
void RavexOrders::writeBack(const QString &table, const QString &keyColumn, const db::Value &key, const QString &id)
{
    // Table and key are this class's own constants.
    db::Query update(m_client.database(), QStringLiteral("UPDATE %1 SET ID_INTEGRACAO_RAVEX = :id WHERE %2 = :chave")
                                              .arg(table, keyColumn));
    update.setParam(QStringLiteral("id"), id);
    update.setParam(QStringLiteral("chave"), key);
    update.exec();
}

void RavexOrders::openPedido()
{
    db::Database &db = m_client.database();
    // The delivery client is the remittance client when the order has one, else the ordering
    // client. Address, district and CEP come from the delivery location when the order points to
    // one, else from that client.
    m_qPedido = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO, P.VALOR, P.OBSERVACAO,"
        " C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, C.E_MAIL, C.CONTATO,"
        " SUBSTR(ORVEX.SO_NUMERO(ORVEX_VEN.PKG_ENTIDADE_TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), 1, 20) TELEFONE,"
        " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL"
        "      THEN L.ENDERECO || COALESCE(', ' || NULLIF(L.NUMERO, ''), '')"
        "      ELSE C.ENDERECO || COALESCE(', ' || NULLIF(C.NUMERO, ''), '') END ENDERECO,"
        " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN COALESCE(L.BAIRRO, ' ') ELSE COALESCE(C.BAIRRO, ' ') END BAIRRO,"
        " SUBSTR(ORVEX.SO_NUMERO(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.CEP ELSE C.CEP END), 1, 10) CEP,"
        " T.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID, C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID,"
        " P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX"
        " FROM ORVEX_VEN.PEDIDO P"
        " JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
        " LEFT JOIN ORVEX_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"
        " LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
        " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido"));
    m_qPedido->setParam(QStringLiteral("codigo_empresa"), m_client.state().vCodigoEmpresa);
    m_qPedido->setParam(QStringLiteral("sequencial_pedido"), m_sequencialPedido);
    m_qPedido->open();
    // An order that is missing from the current company raises Error, not CommandStop.
    if (m_qPedido->recordCount() == 0)
        throw Error(tr("Pedido %1 não encontrado na empresa %2.")
                        .arg(db::Value(m_sequencialPedido).toText(), db::Value(m_client.state().vCodigoEmpresa).toText()));
    m_qPedido->first();

    // Reads the client found by the first query's join again, only for its keys and for whether it
    // and its type already hold Ravex ids.
    db::Query cliente(db, QStringLiteral(
        "SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_TIPO_CLIENTE, C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,"
        " T.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX"
        " FROM ORVEX_FIN.CLIENTE C LEFT JOIN ORVEX_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"
        " WHERE C.CODIGO_CLIENTE = :codigo_cliente"));
    cliente.setParam(QStringLiteral("codigo_cliente"), m_qPedido->field(QStringLiteral("CODIGO_CLIENTE")));
    cliente.open();
    cliente.first();
    // These keys are what writeBack uses in enviarGrupoReferencia and enviarPontoReferencia.
    m_codigoCliente = cliente.field(QStringLiteral("CODIGO_CLIENTE")).toDouble();
    m_sequencialTipoCliente = cliente.field(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).toDouble();
    m_tipoClienteSemId = isNull(cliente, "TIPO_CLIENTE_INTEGRACAO_RAVEX");
    m_clienteSemId = isNull(cliente, "CLIENTE_INTEGRACAO_RAVEX");
}

namespace {

// Item rows come in SEQUENCIAL_ITEM_PEDIDO order with their product's fields and ids;
// TOTAL_REGISTRO repeats the row count on every row, e.g. 3 on each of 3 items.
std::unique_ptr<db::Query> itemPedido(db::Database &db, double empresa, double pedido)
{
    auto query = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO, I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX,"
        " P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX, PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX, PR.CODIGO_PRODUTO,"
        " PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO, PR.UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO, PR.PESO_LIQUIDO, PR.PRECO_VENDA,"
        " COUNT(1) OVER () TOTAL_REGISTRO"
        " FROM ORVEX_VEN.ITEM_PEDIDO I"
        " JOIN ORVEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
        " JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido"
        " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"));
    query->setParam(QStringLiteral("codigo_empresa"), empresa);
    query->setParam(QStringLiteral("sequencial_pedido"), pedido);
    query->open();
    return query;
}

} // namespace

void RavexOrders::operacaoEnviaPedido(double sequencialPedido, const QString &descricaoTipoCliente)
{
    m_client.prepare();
    // Set before openPedido, which binds it as the order key.
    m_sequencialPedido = sequencialPedido;
    db::Database &db = m_client.database();
    const double empresa = m_client.state().vCodigoEmpresa;
    // What another workstation wrote back while we waited is read below: nothing goes twice.
    const auto claim = m_client.claimOrStop(
        ClaimKind::Order, qint64(sequencialPedido),
        tr("O pedido %1 está sendo enviado por outra estação.").arg(db::Value(sequencialPedido).toText()));

    // Each openPedido replaces m_qPedido and both flags, so the next read reflects the client type
    // id just written back before the delivery point body is built from the row.
    openPedido();
    if (m_tipoClienteSemId && !enviarGrupoReferencia(descricaoTipoCliente))
        throw CommandStop();
    openPedido();
    if (m_clienteSemId && !enviarPontoReferencia())
        throw CommandStop();

    // The item rows are not read again between products: a product on two
    // items goes twice.
    auto items = itemPedido(db, empresa, m_sequencialPedido);
    // A product that fails ends the operation by return, without throwing: the order is not sent
    // and no status row is written.
    for (items->first(); !items->eof(); items->next())
        if (isNull(*items, "PROD_INTEGRACAO_RAVEX") && !enviarProdutos(*items))
            return;

    // Read again so that the order row and PED_INTEGRACAO_RAVEX reflect the ids written back
    // above.
    openPedido();
    if (isNull(*m_qPedido, "PED_INTEGRACAO_RAVEX") && !enviarPedido())
        return;

    // Items are read again after the order send so that PED_INTEGRACAO_RAVEX on each row carries
    // the order's new id, which enviarItensPedido puts into the item address.
    items = itemPedido(db, empresa, m_sequencialPedido);
    int count = 0;
    // With no item rows, total is 0, so a count of 0 matches it and the status step still runs.
    const int total = items->recordCount() == 0 ? 0 : items->value(0, QStringLiteral("TOTAL_REGISTRO")).toInt();
    for (items->first(); !items->eof(); items->next()) {
        if (isNull(*items, "ITEM_INTEGRACAO_RAVEX") && !enviarItensPedido(*items))
            return;
        ++count;
    }
    // The status is set only when the loop walked as many rows as TOTAL_REGISTRO reports; a failed
    // item has already returned.
    if (count != total)
        return;

    // Only the first PEDIDO_INTEGRACAO row for the order is checked. An existing row is moved to
    // 'E' unless it is there already; otherwise one is inserted with a new sequence id,
    // SITUACAO_PEDIDO 'F' and NOME_ARQUIVO 'API'.
    db::Query status(db, QStringLiteral(
        "SELECT ID_PEDIDO_INTEGRACAO, SITUACAO_INTEGRACAO FROM ORVEX_VEN.PEDIDO_INTEGRACAO"
        " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"));
    status.setParam(QStringLiteral("sequencial_pedido"), m_sequencialPedido);
    status.open();
    if (status.recordCount() > 0) {
        status.first();
        if (status.field(QStringLiteral("SITUACAO_INTEGRACAO")).toText() != QLatin1String("E")) {
            db::Query update(db, QStringLiteral(
                "UPDATE ORVEX_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E' WHERE ID_PEDIDO_INTEGRACAO = :id"));
            update.setParam(QStringLiteral("id"), status.field(QStringLiteral("ID_PEDIDO_INTEGRACAO")));
            update.exec();
        }
    } else {
        db::Query insert(db, QStringLiteral(
            "INSERT INTO ORVEX_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO,"
            " SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:id, :sequencial_pedido, 'F', 'E', 'API')"));
        insert.setParam(QStringLiteral("id"), m_client.sequence(QStringLiteral("orvex_ven.sq_pedido_integracao")));
        insert.setParam(QStringLiteral("sequencial_pedido"), m_sequencialPedido);
        insert.exec();
    }
    m_client.exibirLog(tr("Pedido integrado com sucesso..."), LogColor::Green);
}

bool RavexOrders::enviarGrupoReferencia(const QString &descricaoTipoCliente)
{
    // The body comes from the screen's description, not from m_qPedido, and the POST goes to the
    // resource address unchanged.
    const QString text = net::toText(ravex::grupoReferencia(descricaoTipoCliente));
    const auto answer = call({QStringLiteral("enviarGrupoReferencia"), tr("Enviando Tipo de Cliente..."),
                              QStringLiteral("Envio de Grupo de Referência Pendente"),
                              tr("Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração"), Style::Stop},
                             "POST", [](const QString &r) { return r; }, text);
    // Stop style means answer is always set here; the new id is in the answer's data member and
    // goes onto the client type row by m_sequencialTipoCliente.
    const QString id = answer->member(QStringLiteral("data"));
    writeBack(QStringLiteral("ORVEX_FIN.TIPO_CLIENTE"), QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"), m_sequencialTipoCliente, id);
    m_client.exibirLog(tr("Tipo de Cliente enviado com sucesso..."), LogColor::Green);
    m_client.gravarLogIntegracao(QStringLiteral("enviarGrupoReferencia"), 0,
                                 QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído"), answer->text,
                                 text, QString(), answer->status, m_client.state().vIdApi);
    return true;
}

bool RavexOrders::enviarPontoReferencia()
{
    // The body is built from the current m_qPedido row, so openPedido must have run just before.
    const QString text = net::toText(ravex::pontoReferencia(*m_qPedido));
    const auto answer = call({QStringLiteral("enviarPontoReferencia"), tr("Enviando Ponto de Referencia..."),
                              QStringLiteral("Envio de Ponto de Referência Pendente"),
                              tr("Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração"), Style::Stop},
                             "POST", [](const QString &r) { return r; }, text);
    const QString id = answer->member(QStringLiteral("data"));
    writeBack(QStringLiteral("ORVEX_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), m_codigoCliente, id);
    m_client.exibirLog(tr("Ponto de Referência enviado com sucesso..."), LogColor::Green);
    m_client.gravarLogIntegracao(QStringLiteral("enviarPontoReferencia"), 0,
                                 QStringLiteral("Envio de Ponto de Referência Concluído"), answer->text, text, id,
                                 answer->status, m_client.state().vIdApi);
    return true;
}

bool RavexOrders::enviarProdutos(const db::DataSet &item)
{
    // The product key serves as the key of both the failure row and the success log.
    const db::Value produto = item.field(QStringLiteral("SEQUENCIAL_PRODUTO"));
    const QString text = net::toText(ravex::produto(item));
    const auto answer = call({QStringLiteral("enviarProdutos"), tr("Enviando Produto: %1").arg(produto.toText()),
                              QStringLiteral("Envio de Produto Pendente"), tr("Atenção! Falha no Envio do Produto - %1, verifique no console de integração"), Style::ReturnFalse,
                              produto.toText()},
                             "POST", [](const QString &r) { return r; }, text);
    // A false return makes operacaoEnviaPedido stop before the order is sent.
    if (!answer)
        return false;
    const QString id = answer->member(QStringLiteral("data"));
    writeBack(QStringLiteral("ORVEX_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"), produto, id);
    m_client.exibirLog(tr("Produto: %1 enviado com sucesso!").arg(produto.toText()), LogColor::Green);
    m_client.gravarLogIntegracao(QStringLiteral("enviarProdutos"), 0, QStringLiteral("Envio de Produto Concluído"),
                                 answer->text, text, produto.toText(), answer->status, m_client.state().vIdApi);
    return true;
}

bool RavexOrders::enviarPedido()
{
    // Weight per product code. Shipped items not in boarding mode 'b' count their weighed
    // quantity, or their quantity when that is 0. Items in unit 'u' count quantity times the
    // average stock weight, else the net weight, else 0. All others count their quantity. Example:
    // 10 items of unit 'u' with no average weight and a net weight of 2.5 give 25, formatted with
    // two decimals and a dot as 25.00.
    db::Query peso(m_client.database(), QStringLiteral(
        "SELECT PR.CODIGO_PRODUTO,"
        " REPLACE(TO_CHAR(SUM(CASE WHEN I.EXPEDIDO = 1 AND COALESCE(I.MODO_EMBARQUE, ' ') <> 'b'"
        "                          THEN COALESCE(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE)"
        "                          WHEN I.TIPO_UNIDADE_MEDIDA = 'u'"
        "                          THEN I.QUANTIDADE * COALESCE(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, 0)"
        "                          ELSE I.QUANTIDADE END), 'FM9999999999999d00'), ',', '.') PESO_BRUTO,"
        " 0 CAIXAS, 0 VOLUME"
        " FROM ORVEX_VEN.ITEM_PEDIDO I JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido"
        " GROUP BY PR.CODIGO_PRODUTO ORDER BY PR.CODIGO_PRODUTO"));
    peso.setParam(QStringLiteral("sequencial_pedido"), m_sequencialPedido);
    peso.open();
    // Only column 1 of the first row goes as pesoBruto, which is the group with the first
    // CODIGO_PRODUTO in sort order; an order with no items sends an empty weight.
    const QString pesoBruto = peso.recordCount() > 0 ? peso.value(0, 1).toText() : QString();

    const QString text = net::toText(
        ravex::pedido(*m_qPedido, pesoBruto, bodyvalue::text(m_client.parameters().idEmpresaRavex)));
    const auto answer = call({QStringLiteral("enviarPedido"), tr("Enviando Pedido"),
                              QStringLiteral("Envio de Pedido Pendente"), tr("Atenção! Falha no Envio do Pedido - %1, verique no console de integração"),
                              Style::ReturnFalse, db::Value(m_sequencialPedido).toText()},
                             "POST", [](const QString &r) { return r; }, text);
    // A false return ends operacaoEnviaPedido before any item is read or sent.
    if (!answer)
        return false;
    const QString id = answer->member(QStringLiteral("data"));
    writeBack(QStringLiteral("ORVEX_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"), m_sequencialPedido, id);
    m_client.gravarLogIntegracao(QStringLiteral("enviarPedido"), 0, QStringLiteral("Confirmação de Envio do Pedido Concluído"),
                                 answer->text, text, id, answer->status, m_client.state().vIdApi);
    return true;
}

bool RavexOrders::enviarItensPedido(const db::DataSet &item)
{
    const db::Value sequencialItem = item.field(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    // Read before the call because the item address needs the order's Ravex id, which is taken
    // from the item row.
    const QString pedidoRavex = field(item, "PED_INTEGRACAO_RAVEX");
    const QString text = net::toText(ravex::itemPedido(item));
    Operation operation{QStringLiteral("enviarItensPedido"), tr("Enviando Item: %1").arg(sequencialItem.toText()),
                        QStringLiteral("Envio de Itens do Pedido Pendente"),
                        tr("Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração"), Style::ReturnFalse,
                        sequencialItem.toText()};
    // An unsuccessful answer for an item writes its failure row without the client's failure line;
    // a thrown send still goes through the normal failure path.
    operation.quietWhenUnsuccessful = true;
    const auto answer = call(operation, "POST",
                             [&](const QString &r) {
                                 // Fills the :id_pedido placeholder of the resource with the
                                 // order's Ravex id; the pending label and body are passed to
                                 // address as well.
                                 return m_client.address(r, {{QStringLiteral(":id_pedido"), pedidoRavex}},
                                                         operation.pendingLabel, text);
                             },
                             text);
    if (!answer)
        return false;
    const QString id = answer->member(QStringLiteral("data"));
    writeBack(QStringLiteral("ORVEX_VEN.ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), sequencialItem, id);
    m_client.exibirLog(tr("Itens do Pedido: %1 enviado com sucesso...").arg(sequencialItem.toText()), LogColor::Green);
    m_client.gravarLogIntegracao(QStringLiteral("enviarItensPedido"), 0,
                                 QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído"), answer->text, text,
                                 sequencialItem.toText(), answer->status, m_client.state().vIdApi);
    return true;
}

namespace {

// Both vehicle reads share these joins and differ only in their columns; an unknown vehicle raises
// Error, and the query is left on its first row.
std::unique_ptr<db::Query> vehicleQuery(db::Database &db, const QString &columns, double codigoEquipamento)
{
    auto query = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT %1 FROM ORVEX_FRO.V_EQUIPAMENTO V"
        " LEFT JOIN ORVEX_FRO.PROPRIETARIO PRO ON PRO.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO"
        " LEFT JOIN ORVEX_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = V.CODIGO_TIPO"
        " WHERE V.CODIGO_EQUIPAMENTO = :codigo_equipamento").arg(columns));
    query->setParam(QStringLiteral("codigo_equipamento"), codigoEquipamento);
    query->open();
    if (query->recordCount() == 0)
        throw Error(QCoreApplication::translate("RavexOrders", "Veículo %1 não encontrado.")
                        .arg(db::Value(codigoEquipamento).toText()));
    query->first();
    return query;
}

} // namespace

void RavexOrders::operacaoEnviaCarga(double codigoEquipamento)
{
    m_client.prepare();
    db::Database &db = m_client.database();
    const auto claim = m_client.claimOrStop(
        ClaimKind::Vehicle, qint64(codigoEquipamento),
        tr("O veículo %1 está sendo enviado por outra estação.").arg(db::Value(codigoEquipamento).toText()));
    // TARA here is the largest tare of any equipment of the same fleet type, not this vehicle's
    // own.
    const auto tipo = vehicleQuery(db, QStringLiteral(
        "PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID, V.NUMERO_PATRIMONIO FROTA,"
        " V.NUMERO_PLACA, TF.CAPACIDADE_M3 PESO, TF.CAPACIDADE_KG CUBAGEM,"
        " (SELECT MAX(E2.TARA_KG) FROM ORVEX_FRO.EQUIPAMENTO E2 WHERE E2.CODIGO_TIPO = TF.CODIGO_TIPO) TARA,"
        " PRO.CNPJ_CPF, TF.CODIGO_TIPO, PRO.DESCRICAO NOME, PRO.CODIGO_PROPRIETARIO, TF.ID_INTEGRACAO_RAVEX"),
                                 codigoEquipamento);
    // The fleet type is sent first in Stop style, so a failure ends the command before the vehicle
    // is read again.
    if (isNull(*tipo, "ID_INTEGRACAO_RAVEX") && !enviarTipoVeiculo(*tipo))
        throw CommandStop();

    // Read after the type send so that TIPOVEICULOID carries any id just written back; TIPO_RODADO
    // maps '02' and '05' to 2 and every other value to 3.
    const auto veiculo = vehicleQuery(db, QStringLiteral(
        "PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID, V.NUMERO_PATRIMONIO FROTA,"
        " V.NUMERO_PLACA PLACA, TF.CAPACIDADE_M3 PESO, TF.CAPACIDADE_KG CUBAGEM, V.TARA_KG TARA,"
        " CASE WHEN V.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO, PRO.ID_INTEGRACAO_RAVEX,"
        " PRO.CODIGO_PROPRIETARIO, PRO.CNPJ_CPF, V.CODIGO_EQUIPAMENTO, V.ID_INTEGRACAO_RAVEX EQUIPAMENTOID"),
                                    codigoEquipamento);
    bool found = false;
    // A carrier lookup happens only when the owner has a CNPJ_CPF; without one, found stays false.
    if (!isNull(*tipo, "CNPJ_CPF")) {
        found = localizarTransportadora(*tipo, *veiculo);
        if (!found)
            m_client.exibirLog(tr("Transportadora não localizada"), LogColor::Highlight);
    }
    // The vehicle is sent only when no carrier was located and the equipment has no Ravex id; its
    // Stop style makes the ignored return value always true.
    if (!found && isNull(*veiculo, "EQUIPAMENTOID"))
        enviarVeiculoRavex(*veiculo);
}

bool RavexOrders::enviarTipoVeiculo(const db::DataSet &tipo)
{
    const QString text = net::toText(ravex::tipoVeiculo(tipo));
    const auto answer = call({QStringLiteral("enviarTipoVeiculo"), tr("Enviando Tipo Veículo..."),
                              QStringLiteral("Envio de Tipo Veículo Pendente"),
                              tr("Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração"), Style::Stop},
                             "POST", [](const QString &r) { return r; }, text);
    const QString id = answer->member(QStringLiteral("data"));
    const db::Value codigoTipo = tipo.field(QStringLiteral("CODIGO_TIPO"));
    writeBack(QStringLiteral("ORVEX_FRO.TIPO_FROTA"), QStringLiteral("CODIGO_TIPO"), codigoTipo, id);
    m_client.exibirLog(tr("Tipo Veículo enviado com sucesso..."), LogColor::Green);
    m_client.gravarLogIntegracao(QStringLiteral("enviarTipoVeiculo"), 0, QStringLiteral("Envio de Tipo Veículo Concluído"),
                                 answer->text, text, codigoTipo.toText(), answer->status, m_client.state().vIdApi);
    return true;
}

bool RavexOrders::localizarTransportadora(const db::DataSet &tipo, const db::DataSet &veiculo)
{
    // The document goes in the path: a '/' in it must not open another segment.
    const QString documento = QString::fromLatin1(QUrl::toPercentEncoding(field(tipo, "CNPJ_CPF")));
    const auto row = m_client.openResource(QStringLiteral("localizarTransportadora"), tr("Localizando Transportadora..."));
    if (!row)
        throw CommandStop();
    const QString pending = QStringLiteral("Consulta de Transportadora Pendente");
    // The encoded document fills the CNPJ_CPF placeholder, so '12/34' goes as '12%2F34'; the
    // lookup sends '{}' as its body.
    const QString url = m_client.address(row->recurso, {{QStringLiteral("CNPJ_CPF"), documento}}, pending, QStringLiteral("{}"));
    const auto answer = m_client.lookUpOrStop(url, QStringLiteral("{}"), pending,
                                              tr("Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração"));
    // No answer from lookUpOrStop counts as not located, which lets operacaoEnviaCarga log that
    // and go on to the vehicle.
    if (!answer)
        return false;
    // The lookup's id is in the id member, unlike the data member of the sends, and goes onto the
    // owner row read in the vehicle query.
    const QString id = answer->member(QStringLiteral("id"));
    const db::Value proprietario = veiculo.field(QStringLiteral("CODIGO_PROPRIETARIO"));
    writeBack(QStringLiteral("ORVEX_FRO.PROPRIETARIO"), QStringLiteral("CODIGO_PROPRIETARIO"), proprietario, id);
    m_client.exibirLog(tr("Atualização Transportadora enviado com sucesso..."), LogColor::Green);
    m_client.gravarLogIntegracao(QStringLiteral("localizarTransportadora"), 0, id, answer->text, QStringLiteral("{}"),
                                 proprietario.toText(), answer->status, m_client.state().vIdApi);
    return true;
}

bool RavexOrders::enviarVeiculoRavex(const db::DataSet &veiculo)
{
    // Built from the second vehicle row, so it carries the fleet type id written back earlier in
    // the same command.
    const QString text = net::toText(ravex::veiculo(veiculo));
    const auto answer = call({QStringLiteral("enviarVeiculo"), tr("Enviando Veículo"),
                              QStringLiteral("Envio de Veículo Pendente"), tr("Atenção! Falha no Envio do Veículo - %1, verifique no console de integração"), Style::Stop},
                             "POST", [](const QString &r) { return r; }, text);
    const QString id = answer->member(QStringLiteral("data"));
    const db::Value equipamento = veiculo.field(QStringLiteral("CODIGO_EQUIPAMENTO"));
    // Written to the EQUIPAMENTO table by CODIGO_EQUIPAMENTO, although the row was read from the
    // V_EQUIPAMENTO view.
    writeBack(QStringLiteral("ORVEX_FRO.EQUIPAMENTO"), QStringLiteral("CODIGO_EQUIPAMENTO"), equipamento, id);
    m_client.exibirLog(tr("Veículo enviado com sucesso..."), LogColor::Green);
    m_client.gravarLogIntegracao(QStringLiteral("enviarVeiculo"), 0, id, answer->text, text, equipamento.toText(),
                                 answer->status, m_client.state().vIdApi);
    return true;
}

} // namespace rot::monitoring
