/*
 * Sends one load to the remote monitoring platform in four levels: the billed trip, one delivery
 * per order, each authorized invoice, and each invoice item. After each send, the id returned in
 * the answer's data member is stored back on the local row, so a later run skips anything that
 * already has an id. The member queries hold the rows being sent, and the send methods read their
 * current row. The m_sequencial* fields carry the key of that row to the update that stores the
 * id. Queries are reopened after each level is stored, because the next level reads the ids just
 * written. Cancellation asks the platform to cancel the trip and then clears every stored id for
 * the load.
 */
#include "monitoring/ravex/RavexTrips.h"

#include "host/DatabaseRoutines.h"
#include "monitoring/BodyValues.h"
#include "monitoring/ravex/RavexBodies.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

namespace rot::monitoring {

namespace {

// Returns an empty string when the cursor is past the end, for example when the trip query found
// no load, instead of reading a field.
QString field(const db::DataSet &set, const char *name)
{
    return set.eof() ? QString() : bodyvalue::text(set.field(QString::fromLatin1(name)));
}

// Runs an update whose only parameter is :chave.
void clear(db::Database &db, const QString &sql, const db::Value &key)
{
    db::Query query(db, sql);
    query.setParam(QStringLiteral("chave"), key);
    query.exec();
}

// Binds the id returned by the platform to :id and the local key to :chave.
void update(db::Database &db, const QString &sql, const db::Value &id, const db::Value &key)
{
    db::Query query(db, sql);
    query.setParam(QStringLiteral("id"), id);
    query.setParam(QStringLiteral("chave"), key);
    query.exec();
}

} // namespace

RavexTrips::RavexTrips(MonitoringClient &client, qint64 sequencialRomaneio)
    : m_client(client), m_romaneio(sequencialRomaneio)
{
    // The load number is also put into the client's shared state, where other code that reads
    // vSequencialRomaneio can see it.
    m_client.state().vSequencialRomaneio = sequencialRomaneio;
}

RavexTrips::~RavexTrips() = default;

// Opens the trip query, which yields one row only when the load passes all its filters. Reopening
// it replaces the previous query object.
void RavexTrips::openViagemFaturada()
{
    db::Database &db = m_client.database();
    // A company code of 0 makes the CASE compare the company column with itself, so any company's
    // load matches. Loads that are transshipments, or that have any returned invoice on their
    // orders, give no row. ID_MONITORAMENTO reads '0' until an id is stored. Weights, value and
    // boxes are sums over the sale notes of all the load's orders.
    m_viagem = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR, 0 TEMPERATURAMINIMA, 0 TEMPERATURAMAXIMA, 'DIS' TIPO,"
        " N.PESOBRUTOTOTAL, N.PESOLIQUIDOTOTAL, N.VALOR, N.QUANTIDADECAIXAS, R.KM_FINAL KMESTIMADO,"
        " 0 DIVISAOEMPRESARIAL, 0 ORIGEMID, 0 DESTINOID, 0 TABELAFRETEID, 0 MOTORISTAID,"
        " CAST(:id_embarcador_ravex AS VARCHAR) ID_EMBARCADOR_RAVEX, CAST(:id_empresa_ravex AS VARCHAR) UNIDADEID,"
        " PRO.ID_INTEGRACAO_RAVEX COOPERATIVAID, PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORAID,"
        " E.ID_INTEGRACAO_RAVEX VEICULOID, 0 VIAGEMPLANEJADAID, 0 PROJETOID,"
        " COALESCE(R.ID_VIAGEM_MONITORAMENTO, '0') ID_MONITORAMENTO"
        " FROM ORVEX_VEN.ROMANEIO R"
        " LEFT JOIN ORVEX_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
        " LEFT JOIN ORVEX_FRO.PROPRIETARIO PRO ON PRO.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"
        " CROSS JOIN LATERAL (SELECT SUM(NS.PESO_BRUTO) PESOBRUTOTOTAL, SUM(NS.PESO_LIQUIDO) PESOLIQUIDOTOTAL,"
        "   SUM(NS.VALOR_TOTAL) VALOR, SUM(NS.QUANTIDADE_VOLUMES) QUANTIDADECAIXAS FROM ORVEX_MAT.NOTA_SAIDA NS"
        "   WHERE NS.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM ORVEX_VEN.PEDIDO P"
        "                                   WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)) N"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"
        "   AND R.CODIGO_EMPRESA = CASE WHEN CAST(:codigo_empresa AS NUMERIC) = 0 THEN R.CODIGO_EMPRESA"
        "                               ELSE CAST(:codigo_empresa AS NUMERIC) END"
        "   AND COALESCE(R.TRANSBORDO_CARGA, 0) = 0 AND COALESCE(R.SITUACAO, ' ') <> 'c'"
        "   AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.PEDIDO P"
        "                     JOIN ORVEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        "                     JOIN ORVEX_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
        "                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)"));
    m_viagem->setParam(QStringLiteral("id_embarcador_ravex"), m_client.parameters().idEmbarcadorRavex);
    m_viagem->setParam(QStringLiteral("id_empresa_ravex"), m_client.parameters().idEmpresaRavex);
    m_viagem->setParam(QStringLiteral("sequencial_romaneio"), m_romaneio);
    m_viagem->setParam(QStringLiteral("codigo_empresa"), m_client.state().vCodigoEmpresa);
    m_viagem->open();
    m_viagem->first();
}

// Reopens the trip query first, so the trip id just stored is visible. It then rebuilds the
// delivery and invoice queries, replacing the earlier objects, and leaves all three on their first
// row.
void RavexTrips::openQuerys()
{
    openViagemFaturada();
    db::Database &db = m_client.database();
    // Shared filter that applies the same company rule to both the delivery and invoice queries.
    const QString empresa = QStringLiteral(
        " AND R.CODIGO_EMPRESA = CASE WHEN CAST(:codigo_empresa AS NUMERIC) = 0 THEN R.CODIGO_EMPRESA"
        " ELSE CAST(:codigo_empresa AS NUMERIC) END AND COALESCE(R.SITUACAO, ' ') <> 'C'");
    // One row per order, ordered by loading order descending with nulls last, then by order
    // number; SEQUENCIA numbers rows in that same order. Location fields come from the order's
    // delivery place when it has one, otherwise from the customer. The customer is the remittance
    // customer when that is set.
    m_entregas = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT ROW_NUMBER() OVER (ORDER BY P.ORDEM_CARREGAMENTO DESC NULLS LAST, P.SEQUENCIAL_PEDIDO) SEQUENCIA,"
        " 1 QUANTIDADEESTIMADANOTASFISCAIS,"
        " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.LATITUDE ELSE C.LATITUDE END LATITUDE,"
        " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.LONGITUDE ELSE C.LONGITUDE END LONGITUDE,"
        " (SELECT SUM(NS.PESO_BRUTO) FROM ORVEX_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_BRUTO,"
        " (SELECT SUM(NS.PESO_LIQUIDO) FROM ORVEX_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_LIQUIDO,"
        " 0 CUBAGEM, T.DESCRICAO TIPOCLIENTE,"
        " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.CIDADE || '/' || L.UF ELSE C.CIDADE || '/' || C.UF END CIDADE,"
        " CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.BAIRRO ELSE C.BAIRRO END BAIRRO,"
        " C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO"
        " FROM ORVEX_VEN.ROMANEIO R"
        " JOIN ORVEX_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
        " JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
        " LEFT JOIN ORVEX_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"
        " LEFT JOIN ORVEX_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio") + empresa
        + QStringLiteral(" ORDER BY P.ORDEM_CARREGAMENTO DESC NULLS LAST, P.SEQUENCIAL_PEDIDO"));
    // One row per authorized invoice of each sale note on the load. NUMEROPEDIDO holds the order's
    // delivery id, not the order number. The CT-e fields come from the authorized CT-e with the
    // highest id linked to the note, or are null, with VALORCTE 0, when there is none.
    m_notas = std::make_unique<db::Query>(db, QStringLiteral(
        "SELECT 1 SEQUENCIA, 'E' TIPOOCORRENCIA, NF.NUMERO, NF.SERIE, NS.PESO_BRUTO PESOBRUTO, NS.PESO_LIQUIDO PESOLIQUIDO,"
        " NS.VALOR_TOTAL VALOR, NS.QUANTIDADE_VOLUMES QUANTIDADECAIXAS, NS.QUANTIDADE_VOLUMES QUANTIDADEESTIMADAITENS,"
        " CT.NUMERO NUMEROCTE, CT.DATA_EMISSAO DATAEMISSAOCTE, COALESCE(CT.VALOR_TOTAL, 0) VALORCTE,"
        " CAST(:id_embarcador_ravex AS VARCHAR) REMETENDEID, R.ID_VIAGEM_MONITORAMENTO, NS.SEQUENCIAL_NOTA_SAIDA,"
        " P.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO, NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA, NF.ID_NOTA_FISCAL"
        " FROM ORVEX_VEN.ROMANEIO R"
        " JOIN ORVEX_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
        " JOIN ORVEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " JOIN ORVEX_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NF.SITUACAO = 'A'"
        " LEFT JOIN LATERAL (SELECT C.NUMERO, C.DATA_EMISSAO, C.VALOR_TOTAL FROM ORVEX_FIS.CTE_VIAGEM_PEDIDO VP"
        "   JOIN ORVEX_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM"
        "   JOIN ORVEX_FIS.CTE C ON C.ID_CTE = V.ID_CTE AND C.SITUACAO = 'A'"
        "   WHERE VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA ORDER BY C.ID_CTE DESC LIMIT 1) CT ON TRUE"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio") + empresa
        + QStringLiteral(" ORDER BY P.ORDEM_CARREGAMENTO DESC NULLS LAST, P.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_NOTA_SAIDA,"
                         " NF.ID_NOTA_FISCAL"));
    m_notas->setParam(QStringLiteral("id_embarcador_ravex"), m_client.parameters().idEmbarcadorRavex);
    // The :id_embarcador_ravex parameter is set only on the invoice query, which is the only one
    // of the two that uses it.
    for (db::Query *query : {m_entregas.get(), m_notas.get()}) {
        query->setParam(QStringLiteral("sequencial_romaneio"), m_romaneio);
        query->setParam(QStringLiteral("codigo_empresa"), m_client.state().vCodigoEmpresa);
        query->open();
        query->first();
    }
}

void RavexTrips::openItens()
{
    // Items of one invoice in this load. For units other than KG, weight is quantity times the
    // product's gross weight: 10 units at 2.5 gives 25. For KG, the quantity itself is used, so 10
    // KG gives 10. The net weight uses the same expression, and PRIORIDADE repeats SEQUENCIA.
    m_itens = std::make_unique<db::Query>(m_client.database(), QStringLiteral(
        "SELECT ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) SEQUENCIA,"
        " I.CODIGO_PRODUTO REFERENCIAITEM, I.DESCRICAO DESCRICAOITEM, I.UNIDADE_MEDIDA UNIDADE,"
        " I.VALOR_UNITARIO VALORUNITARIO, I.QUANTIDADE_VOLUMES QUANTIDADE,"
        " CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE_VOLUMES ELSE I.QUANTIDADE_VOLUMES * PR.PESO_BRUTO END PESOBRUTO,"
        " CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE_VOLUMES ELSE I.QUANTIDADE_VOLUMES * PR.PESO_BRUTO END PESOLIQUIDO,"
        " ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) PRIORIDADE,"
        " I.ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL, PR.ID_INTEGRACAO_RAVEX PRODUTOID"
        " FROM ORVEX_NFE.ITEM_NOTA I"
        " JOIN ORVEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"
        " JOIN ORVEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"
        " JOIN ORVEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
        " JOIN ORVEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
        " JOIN ORVEX_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO"
        " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"
        "   AND R.CODIGO_EMPRESA = CASE WHEN CAST(:codigo_empresa AS NUMERIC) = 0 THEN R.CODIGO_EMPRESA"
        "                               ELSE CAST(:codigo_empresa AS NUMERIC) END"
        "   AND COALESCE(R.SITUACAO, ' ') <> 'c'"
        " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA"));
    // m_sequencialNota holds the invoice id (ID_NOTA_FISCAL) of the invoice whose items are
    // wanted, so it must be set before this call.
    m_itens->setParam(QStringLiteral("id_nota_fiscal"), m_sequencialNota);
    m_itens->setParam(QStringLiteral("sequencial_romaneio"), m_romaneio);
    m_itens->setParam(QStringLiteral("codigo_empresa"), m_client.state().vCodigoEmpresa);
    m_itens->open();
    m_itens->first();
}

// Unwraps the client's resource row; when no row is returned, it stops the command.
ResourceRow RavexTrips::openResource(const QString &resource, const QString &progress)
{
    const auto row = m_client.openResource(resource, progress);
    if (!row)
        throw CommandStop();
    return *row;
}

// Finds the invoice row by id rather than trusting the cursor, because enviarNotasFiscais reopens
// the invoice query and leaves it on its first row. If no row has the id, it falls back to the
// current record number.
int RavexTrips::invoiceRow() const
{
    const int column = m_notas->requireField(QStringLiteral("ID_NOTA_FISCAL"));
    for (int row = 0; row < m_notas->recordCount(); ++row)
        if (m_notas->value(row, column).toDouble() == m_sequencialNota)
            return row;
    return m_notas->recNo();
}

QString RavexTrips::invoiceField(const char *name) const
{
    const int row = invoiceRow();
    // An out-of-range row gives empty text instead of a read.
    if (row < 0 || row >= m_notas->recordCount())
        return {};
    return m_notas->value(row, QString::fromLatin1(name)).toText();
}

// ---------------------------------------------------------------- Envia

void RavexTrips::operacaoEnvia()
{
    // The trip row must be open before the lookup, which takes its IDENTIFICADOR.
    openViagemFaturada();
    localizarViagemFaturadaIdentificador();
    // The trip is posted only while its stored id is still the '0' default.
    if (field(*m_viagem, "ID_MONITORAMENTO") == QLatin1String("0")) {
        enviarViagemFaturada();
    } else {
        m_client.exibirLog(tr("Viagem já está integrado com Ravex"), LogColor::Highlight);
    }
    // Reopened so the deliveries read the trip id that enviarViagemFaturada may just have stored.
    openQuerys();

    for (m_entregas->first(); !m_entregas->eof(); m_entregas->next()) {
        // Kept for enviarEntrega, which stores the returned id under this order number.
        m_sequencialPedido = m_entregas->field(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
        const QString pedido = field(*m_entregas, "SEQUENCIAL_PEDIDO");
        m_client.exibirLog(tr("Localizando Entrega: %1").arg(pedido), LogColor::Black);
        localizarEntrega();
        m_client.exibirLog(tr("Enviando Entrega"), LogColor::Black);
        // An order that already has a delivery id is only logged. The lookup above runs for every
        // order either way, and its outcome does not change which branch is taken.
        if (!m_entregas->field(QStringLiteral("ID_ENTREGA_MONITORAMENTO")).toText().isEmpty()) {
            m_client.exibirLog(m_sequencialPedido == 0
                                   ? tr("Entrega já está integrado com Ravex")
                                   : tr("Entrega do pedido: %1 já está integrado com Ravex").arg(pedido),
                               LogColor::Highlight);
        } else {
            m_client.exibirLog(tr("Entrega do pedido: %1").arg(pedido), LogColor::Black);
            enviarEntrega();
        }
    }

    // Reopened again so each invoice's NUMEROPEDIDO carries the delivery ids stored in the loop
    // above.
    openQuerys();
    m_client.exibirLog(tr("Enviando Notas Fiscais"), LogColor::Black);
    // enviarNotasFiscais reopens the list, which then stands on its first row:
    // the loop goes on from the second row, meeting the invoices already handled.
    for (m_notas->first(); !m_notas->eof(); m_notas->next()) {
        const QString numero = field(*m_notas, "NUMERO");
        const QString serie = field(*m_notas, "SERIE");
        // Set before either branch, because both openItens and enviarNotasFiscais read it.
        m_sequencialNota = m_notas->field(QStringLiteral("ID_NOTA_FISCAL")).toDouble();
        // An invoice that already has an id still has its items checked, so items that were missed
        // before are sent.
        if (!m_notas->field(QStringLiteral("ID_MONITORAMENTO_NOTA")).toText().isEmpty()) {
            m_client.exibirLog(tr("Nota Fiscal Documento: %1 Série: %2 já está integrado com Ravex").arg(numero, serie),
                               LogColor::Highlight);
            openItens();
            m_client.exibirLog(tr("Verificando Itens Pendentes de Nota Fiscal Integrada"), LogColor::Black);
            itemLoop();
        } else {
            m_client.exibirLog(tr("Nota Fiscal Documento: %1 Série: %2").arg(numero, serie), LogColor::Black);
            enviarNotasFiscais();
        }
    }
    m_client.exibirLog(tr("Notas Fiscal Concluída"), LogColor::Green);
}

// Sends only items without an integration id. Each sent item's key goes into m_sequencialItemNota
// for the update in enviarItensNotasFiscais.
void RavexTrips::itemLoop()
{
    for (m_itens->first(); !m_itens->eof(); m_itens->next()) {
        const QString item = field(*m_itens, "ID_ITEM_NOTA");
        if (m_itens->field(QStringLiteral("ID_INTEGRACAO_MONITORAMENTO")).toText().isEmpty()) {
            m_sequencialItemNota = m_itens->field(QStringLiteral("ID_ITEM_NOTA")).toDouble();
            m_client.exibirLog(tr("Item Nota Fiscal: %1").arg(item), LogColor::Black);
            enviarItensNotasFiscais();
        } else {
            m_client.exibirLog(tr("Item Nota Fiscal: %1 já está integrado com Ravex").arg(item), LogColor::Highlight);
        }
    }
}

// Checks the platform for this trip by its identifier. Both outcomes only log, and the integration
// log is keyed by load number.
void RavexTrips::localizarViagemFaturadaIdentificador()
{
    const QString resource = QStringLiteral("localizarViagemFaturadaIdentificador");
    const QString body = QStringLiteral("{}");
    const ResourceRow row = openResource(resource, tr("Localizando Viagem Faturada"));
    const QString pending = QStringLiteral("Localiza Viagem Faturada Pendente");
    const QString url = m_client.address(row.recurso, {{QStringLiteral("IDENTIFICADOR"), field(*m_viagem, "IDENTIFICADOR")}},
                                         pending, body);
    const auto answer = m_client.lookUpOrStop(url, body, pending,
                                              tr("Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração"));
    // An empty answer means not found. Failures are stopped inside lookUpOrStop instead of
    // reaching this check.
    if (!answer) {
        m_client.exibirLog(tr("Viagem Faturada não encontrada"), LogColor::Highlight);
        return;
    }
    m_client.exibirLog(tr("Viagem Faturada encontrada"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Localiza Viagem Faturada"), answer->text, body,
                                 QString::number(m_romaneio), answer->status, m_client.state().vIdApi);
}

// Posts the current trip row and stores the returned id on the load. A refused post stops inside
// acceptedOrStop before anything is stored.
void RavexTrips::enviarViagemFaturada()
{
    const QString resource = QStringLiteral("enviarViagemFaturada");
    const QDateTime agora = DataHoraServidor(m_client.database());
    // The body is built from the current trip row and the server time, before the resource is
    // opened.
    const QString body = net::toText(ravex::viagemFaturada(*m_viagem, agora));

    const ResourceRow row = openResource(resource, tr("Enviando Viagem Faturada"));
    const Answer answer = m_client.acceptedOrStop("POST", row.recurso, body, QStringLiteral("Envio de Viagem Faturada Pendente"),
                                                  body, tr("Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração"));
    // The answer's data member becomes the trip id that the later deliveries and invoices are
    // addressed under.
    update(m_client.database(), QStringLiteral(
        "UPDATE ORVEX_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :id WHERE SEQUENCIAL_ROMANEIO = :chave"),
           answer.member(QStringLiteral("data")), m_romaneio);
    m_client.exibirLog(tr("Viagem Faturada enviada com sucesso"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído"),
                                 answer.text, body, QString(), answer.status, m_client.state().vIdApi);
}

// Looks up the delivery for the current order's customer reference under the stored trip id. The
// result is only logged.
void RavexTrips::localizarEntrega()
{
    const QString resource = QStringLiteral("localizarEntrega");
    const QString body = QStringLiteral("{}");
    const ResourceRow row = openResource(resource);
    const QString pending = QStringLiteral("Localiza Entrega Pendente");
    const QString url = m_client.address(
        row.recurso,
        {{QStringLiteral(":id_viagem_monitoramento"), field(*m_viagem, "ID_MONITORAMENTO")},
         {QStringLiteral(":id_integracao_ravex_pedido"), field(*m_entregas, "PONTOREFERENCIAID")}},
        pending, body);
    const auto answer = m_client.lookUpOrStop(url, body, pending,
                                              tr("Atenção! Falha no Localiza Entrega - %1, verique no console de integração"));
    if (!answer) {
        m_client.exibirLog(tr("Entrega não encontrada"), LogColor::Highlight);
        return;
    }
    m_client.exibirLog(tr("Entrega encontrada"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Localiza Entrega"), answer->text, body,
                                 QString::number(m_romaneio), answer->status, m_client.state().vIdApi);
}

// Posts the current delivery row under the trip id and stores the returned id on the order whose
// number is in m_sequencialPedido.
void RavexTrips::enviarEntrega()
{
    const QString resource = QStringLiteral("enviarEntregas");
    const QString body = net::toText(ravex::entrega(*m_entregas));

    const ResourceRow row = openResource(resource);
    const QString pending = QStringLiteral("Envio de Entrega Pendente");
    const QString url = m_client.address(
        row.recurso, {{QStringLiteral(":id_viagem_monitoramento"), field(*m_viagem, "ID_MONITORAMENTO")}}, pending, body);
    const Answer answer = m_client.acceptedOrStop("POST", url, body, pending, body,
                                                  tr("Atenção! Falha no Envio de Entrega - %1, verique no console de integração"));
    // This id is what the invoice query later exposes as NUMEROPEDIDO, once it has been reopened.
    update(m_client.database(), QStringLiteral(
        "UPDATE ORVEX_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :id WHERE SEQUENCIAL_PEDIDO = :chave"),
           answer.member(QStringLiteral("data")), m_sequencialPedido);
    m_client.exibirLog(tr("Entrega enviada com sucesso"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Confirmação de Envio de Entrega Concluído"),
                                 answer.text, body, db::Value(m_sequencialPedido).toText(), answer.status,
                                 m_client.state().vIdApi);
}

// Posts the current invoice row, stores its id, then reopens the queries and sends that invoice's
// items.
void RavexTrips::enviarNotasFiscais()
{
    const QString resource = QStringLiteral("enviarNotasFiscais");
    // n refers to the object held by m_notas. openQuerys below replaces that object, so every read
    // through n must stay above that call.
    const db::DataSet &n = *m_notas;
    const QString body = net::toText(ravex::notaFiscal(n));

    const ResourceRow row = openResource(resource);
    // The invoice goes under the delivery of its own order.
    const QString pending = QStringLiteral("Envio de Nota Fiscal Pendente");
    const QString url = m_client.address(row.recurso,
                                         {{QStringLiteral(":id_viagem_monitoramento"), field(n, "ID_VIAGEM_MONITORAMENTO")},
                                          {QStringLiteral(":id_entrega_monitoramento"), field(n, "NUMEROPEDIDO")}},
                                         pending, body);
    const Answer answer = m_client.acceptedOrStop("POST", url, body, pending, body,
                                                  tr("Atenção! Falha no Envio de Nota Fiscal - %1, verique no console de integração"));
    // Keyed by m_sequencialNota, the invoice id set in operacaoEnvia for this row.
    update(m_client.database(), QStringLiteral(
        "UPDATE ORVEX_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :id WHERE ID_NOTA_FISCAL = :chave"),
           answer.member(QStringLiteral("data")), m_sequencialNota);
    m_client.exibirLog(tr("Nota Fiscal enviada com sucesso"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído"),
                                 answer.text, body, field(n, "ID_NOTA_FISCAL"), answer.status, m_client.state().vIdApi);
    // Reopened so invoiceField can read the invoice id just stored; openItens then loads this
    // invoice's items.
    openQuerys();
    openItens();
    m_client.exibirLog(tr("Enviando Itens da Nota Fiscal"), LogColor::Black);
    itemLoop();
}

// Posts the current item row under its invoice, then stores the returned id on the item.
void RavexTrips::enviarItensNotasFiscais()
{
    const QString resource = QStringLiteral("enviarItensNotasFiscais");
    const QString body = net::toText(ravex::itemNotaFiscal(*m_itens));

    const ResourceRow row = openResource(resource);
    // The items go under their own invoice and its order's delivery.
    const QString pending = QStringLiteral("Envio de Itens da Nota Fiscal Pendente");
    // These values are read through invoiceField, which finds the invoice row by id, because the
    // invoice cursor no longer sits on that invoice.
    const QString url =
        m_client.address(row.recurso,
                         {{QStringLiteral(":id_viagem_monitoramento"), invoiceField("ID_VIAGEM_MONITORAMENTO")},
                          {QStringLiteral(":id_entrega_monitoramento"), invoiceField("NUMEROPEDIDO")},
                          {QStringLiteral(":id_integracao_monitoramento_nota"), invoiceField("ID_MONITORAMENTO_NOTA")}},
                         pending, body);
    const Answer answer =
        m_client.acceptedOrStop("POST", url, body, pending, body,
                                tr("Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração"));
    update(m_client.database(), QStringLiteral(
        "UPDATE ORVEX_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :id WHERE ID_ITEM_NOTA = :chave"),
           answer.member(QStringLiteral("data")), m_sequencialItemNota);
    m_client.exibirLog(tr("Itens da Nota Fiscal enviado com sucesso..."), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Envio Itens da Nota Fiscal Concluído"), answer.text, body,
                                 db::Value(m_sequencialItemNota).toText(), answer.status, m_client.state().vIdApi);
}

// ---------------------------------------------------------------- Cancela

void RavexTrips::operacaoCancela()
{
    // Cancellation consists only of the trip cancel, which also clears the stored ids.
    cancelarViagemFaturada();
}

// Sends a PUT to cancel the trip under its stored id. Only after the platform accepts it are the
// ids cleared, from the load, from each order, and from each invoice and its items. A refusal
// stops before any id is cleared.
void RavexTrips::cancelarViagemFaturada()
{
    const QString resource = QStringLiteral("cancelarViagemFaturada");
    openViagemFaturada();
    const QString body = net::toText(ravex::cancelamentoViagemFaturada());
    const ResourceRow row = openResource(resource, tr("Cancelando Viagem Faturada"));
    const QString pending = QStringLiteral("Cancelamento Viagem Faturada Pendente");
    const QString url = m_client.address(
        row.recurso, {{QStringLiteral(":id_viagem_monitoramento"), field(*m_viagem, "ID_MONITORAMENTO")}}, pending, body);
    const Answer answer = m_client.acceptedOrStop("PUT", url, body, pending,
                                                  body, tr("Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração"));
    db::Database &db = m_client.database();
    // The load's trip id is cleared before openQuerys, and the reopened queries still list the
    // same orders and invoices, because they select by load number and not by stored id.
    clear(db, QStringLiteral("UPDATE ORVEX_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL"
                              " WHERE SEQUENCIAL_ROMANEIO = :chave"), m_romaneio);
    openQuerys();
    for (m_entregas->first(); !m_entregas->eof(); m_entregas->next())
        clear(db, QStringLiteral("UPDATE ORVEX_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL"
                                  " WHERE SEQUENCIAL_PEDIDO = :chave"), m_entregas->field(QStringLiteral("SEQUENCIAL_PEDIDO")));
    // Items are cleared by invoice id, so every item of each listed invoice loses its id, not just
    // the ones that were sent.
    for (m_notas->first(); !m_notas->eof(); m_notas->next()) {
        const db::Value nota = m_notas->field(QStringLiteral("ID_NOTA_FISCAL"));
        clear(db, QStringLiteral("UPDATE ORVEX_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL"
                                  " WHERE ID_NOTA_FISCAL = :chave"), nota);
        clear(db, QStringLiteral("UPDATE ORVEX_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL"
                                  " WHERE ID_NOTA_FISCAL = :chave"), nota);
    }
    m_client.exibirLog(tr("Viagem Faturada cancelada com sucesso"), LogColor::Green);
    m_client.gravarLogIntegracao(resource, 0, QStringLiteral("Cancelamento Viagem Faturada Concluído"), answer.text,
                                 body, QString(), answer.status, m_client.state().vIdApi);
}

} // namespace rot::monitoring
