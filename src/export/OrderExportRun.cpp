#include "export/OrderExportRun.h"

#include "export/ExportRecords.h"
#include "export/GenericWriters.h"
#include "export/IntegrationStatus.h"
#include "export/PathFindWriters.h"
#include "export/RoadnetWriters.h"
#include "export/VisilogSheetWriters.h"
#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <cmath>

namespace rot {

namespace {
// Runs the status rows, then the one refresh of the lists, which also follows a failure.
template <typename Work>
void thenRefresh(const std::function<void()> &refreshLists, Work work)
{
    try {
        work();
    } catch (...) {
        if (refreshLists)
            refreshLists();
        throw;
    }
    if (refreshLists)
        refreshLists();
}

// A client's code in a client list of the run.
QString clientKey(const db::DataSet &rows, int row)
{
    return rows.value(row, QStringLiteral("CODIGO_CLIENTE")).toText();
}
} // namespace

CompanyExportParameters CompanyExportParameters::fromParameters(const db::DataSet &parametros)
{
    CompanyExportParameters parameters;
    if (!parametros.isOpen() || parametros.recordCount() == 0)
        return parameters;
    parameters.layout = parametros.value(0, QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).toInt();
    parameters.folder = parametros.value(0, QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP")).toText();
    return parameters;
}

CompanyExportParameters CompanyExportParameters::load(db::Database &db, double companyCode)
{
    db::Query parametros(db, QStringLiteral("SELECT P.* FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), companyCode);
    parametros.open();
    return fromParameters(parametros);
}

int marcarPedidosSelecionados(db::Database &db, const db::DataSet &rows, const std::vector<int> &ticked)
{
    LimpaClausulaIn(db, 1);
    if (!rows.isOpen())
        return 0;
    const int pedido = rows.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    QList<double> pedidos;
    pedidos.reserve(qsizetype(ticked.size()));
    for (int row : ticked)
        pedidos << std::trunc(rows.value(row, pedido).toDouble());
    InsereClausulaIn(db, 1, pedidos);
    return int(pedidos.size());
}

OrderExportRun::OrderExportRun(const ExportContext &context, int layout) : m_context(context), m_layout(layout) {}

bool OrderExportRun::run(ExportList list, const db::DataSet &rows, const std::vector<int> &shown,
                         const std::function<void()> &refreshLists)
{
    m_written.clear();
    // Layout 4 sends its orders through the monitoring platform: no file, ever.
    if (m_layout == 4) {
        m_context.dialogs.message(ui::MessageKind::Error,
                                  QCoreApplication::translate("OrderExportRun",
                                                              "OPERAÇÃO NÃO PERMITIDA! Os pedidos desta empresa são enviados"
                                                              " pela plataforma de monitoramento, não por arquivo."));
        throw Abort();
    }
    const QString question = list == ExportList::Pendentes
        ? QCoreApplication::translate("OrderExportRun", "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?")
        : QCoreApplication::translate("OrderExportRun", "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?");
    if (!m_context.dialogs.confirm(question))
        return false;

    std::vector<int> ticked;
    if (rows.isOpen()) {
        const int tick = rows.requireField(QStringLiteral("SELECIONADO"));
        for (int row : shown)
            if (rows.value(row, tick).toInt() == 1)
                ticked.push_back(row);
    }
    switch (m_layout) {
    case 1:
        return runGeneric(rows, ticked, refreshLists);
    case 2:
        return runVisilog(list, rows, ticked, refreshLists);
    case 5:
        return runRoadnet(rows, ticked, refreshLists);
    default:
        return runPathFind(rows, ticked, refreshLists);
    }
}

bool OrderExportRun::runGeneric(const db::DataSet &rows, const std::vector<int> &ticked,
                                const std::function<void()> &refreshLists)
{
    if (ticked.empty())
        return true;
    std::vector<TPedidoRoteirizador> pedidos;
    std::vector<TClienteRoteirizador> clientes;
    QSet<QString> clientesVistos;
    for (int row : ticked) {
        pedidos.push_back(pedidoRoteirizador(rows, row));
        TClienteRoteirizador cliente = clienteRoteirizador(rows, row);
        // The first ticked order of a client decides its record.
        if (!clientesVistos.contains(cliente.id)) {
            clientesVistos.insert(cliente.id);
            clientes.push_back(std::move(cliente));
        }
    }
    GenericClientWriter clientWriter(m_context);
    if (!wrote(clientWriter, clientWriter.write(clientes)))
        return false;
    GenericOrderWriter orderWriter(m_context);
    if (!wrote(orderWriter, orderWriter.write(pedidos)))
        return false;
    thenRefresh(refreshLists, [&] { atualizaPedidoIntegracao(m_context.database, orderStatuses(pedidos), orderWriter.fileName()); });
    informSuccess();
    return true;
}

bool OrderExportRun::runVisilog(ExportList list, const db::DataSet &rows, const std::vector<int> &ticked,
                                const std::function<void()> &refreshLists)
{
    if (ticked.empty())
        return true;
    const OrderSource source = list == ExportList::Pendentes ? OrderSource::Pendentes : OrderSource::Reenvio;
    db::Query verifica(m_context.database,
                       QStringLiteral("SELECT SITUACAO_INTEGRACAO FROM ORVEX_VEN.CLIENTE_INTEGRACAO "
                                      "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    verifica.setObjectName(QStringLiteral("Q_VerificaClienteIntegrado"));
    // The client's entry ("I" new, "A" known) or empty when it stays out of the sheet.
    const auto entrada = [&](int row) -> QString {
        if (source == OrderSource::Reenvio)
            return QStringLiteral("A");
        verifica.close();
        verifica.setParam(QStringLiteral("CODIGO_CLIENTE"), rows.value(row, QStringLiteral("CODIGO_CLIENTE")).toDouble());
        verifica.open();
        if (verifica.recordCount() == 0)
            return QStringLiteral("I");
        return verifica.value(0, 0).toText() == QLatin1String("P") ? QStringLiteral("A") : QString();
    };

    std::vector<TPedidoRastreador> pedidos;
    std::vector<TClienteRastreador> clientes;
    QHash<QString, QString> entradas; // the check's answer per client, asked once
    for (int row : ticked) {
        pedidos.push_back(pedidoRastreador(rows, row, source));
        const QString key = clientKey(rows, row);
        if (entradas.contains(key))
            continue;
        const QString idEntrada = entrada(row);
        entradas.insert(key, idEntrada);
        if (!idEntrada.isEmpty())
            clientes.push_back(clienteRastreador(rows, row, source, idEntrada));
    }

    if (!clientes.empty()) {
        VisilogClientSheetWriter clientWriter(m_context);
        if (!wrote(clientWriter, clientWriter.write(clientes)))
            return false;
        // A sheet the user chose not to replace holds none of these clients.
        if (!clientWriter.fileName().isEmpty())
            atualizaClienteIntegracao(m_context.database, clientes, clientWriter.fileName());
    }
    VisilogOrderSheetWriter orderWriter(m_context);
    if (!wrote(orderWriter, orderWriter.write(pedidos)) || orderWriter.fileName().isEmpty())
        return false;
    thenRefresh(refreshLists,
                [&] { atualizaPedidoIntegracao(m_context.database, orderStatuses(pedidos), orderWriter.fileName()); });
    informSuccess();
    return true;
}

bool OrderExportRun::runRoadnet(const db::DataSet &rows, const std::vector<int> &ticked,
                                const std::function<void()> &refreshLists)
{
    requireFolder();
    std::vector<TPedidoRoadnet> pedidos;
    for (int row : ticked)
        pedidos.push_back(pedidoRoadnet(rows, row));
    requireKeyList(rows, ticked);
    RoadnetOrderWriter writer(m_context);
    if (!wrote(writer, writer.write()))
        return false;
    m_written << writer.itemFilePath();
    thenRefresh(refreshLists, [&] { atualizaPedidoIntegracao(m_context.database, orderStatuses(pedidos), writer.filePath()); });
    return true;
}

bool OrderExportRun::runPathFind(const db::DataSet &rows, const std::vector<int> &ticked,
                                 const std::function<void()> &refreshLists)
{
    requireFolder();
    std::vector<TPedidoRoteirizador> pedidos;
    for (int row : ticked)
        pedidos.push_back(pedidoRoteirizador(rows, row));
    requireKeyList(rows, ticked);
    PathFindClientWriter clientWriter(m_context);
    if (!wrote(clientWriter, clientWriter.write()))
        return false;
    PathFindProductWriter productWriter(m_context);
    if (!wrote(productWriter, productWriter.write()))
        return false;
    PathFindOrderWriter orderWriter(m_context);
    if (!wrote(orderWriter, orderWriter.write()))
        return false;
    thenRefresh(refreshLists,
                [&] { atualizaPedidoIntegracao(m_context.database, orderStatuses(pedidos), orderWriter.filePath()); });
    return true;
}

void OrderExportRun::requireFolder()
{
    if (!m_context.folder.trimmed().isEmpty())
        return;
    m_context.dialogs.message(ui::MessageKind::Error,
        QCoreApplication::translate("OrderExportRun", "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
           "\"Roteirização\". Por favor verifique."));
    m_context.progress.hideProgress();
    throw Abort();
}

void OrderExportRun::requireKeyList(const db::DataSet &rows, const std::vector<int> &ticked)
{
    if (marcarPedidosSelecionados(m_context.database, rows, ticked) >= 1)
        return;
    m_context.dialogs.message(ui::MessageKind::Error,
        QCoreApplication::translate("OrderExportRun", "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));
    m_context.progress.hideProgress();
    throw Abort();
}

bool OrderExportRun::wrote(const ExportWriter &writer, bool ok)
{
    if (ok && !writer.filePath().isEmpty())
        m_written << writer.filePath();
    return ok;
}

void OrderExportRun::informSuccess()
{
    m_context.dialogs.message(ui::MessageKind::Information, QCoreApplication::translate("OrderExportRun", "Arquivo gerado com sucesso!"));
}

} // namespace rot
