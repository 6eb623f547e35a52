/*
 * Runs an order export from the ticked rows of a list. run checks the layout, gathers the ticked
 * rows, asks for confirmation and then repeats exportOnce on conflict. exportOnce claims the
 * orders inside a transaction and drops those another workstation holds. The layout's writers then
 * leave files in a FileBatch, which is published before the status rows that name its files are
 * recorded and the transaction is committed. If recording or the commit throws, the files are
 * withdrawn. Refusals show their message and throw Abort. m_written and m_elsewhere keep what the
 * last run published and what it left to other workstations.
 */
#include "export/OrderExportRun.h"

#include "export/ExportRecords.h"
#include "export/GenericWriters.h"
#include "export/IntegrationStatus.h"
#include "export/PathFindWriters.h"
#include "export/RoadnetWriters.h"
#include "export/VisilogSheetWriters.h"
#include "host/Claims.h"
#include "host/DatabaseRoutines.h"
#include "platform/base/AtomicSave.h"
#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace rot {

namespace {
// A client's code in a client list of the run.
QString clientKey(const db::DataSet &rows, int row)
{
    return rows.value(row, QStringLiteral("CODIGO_CLIENTE")).toText();
}
} // namespace

CompanyExportParameters CompanyExportParameters::fromParameters(const db::DataSet &parametros)
{
    CompanyExportParameters parameters;
    // A closed or empty parameter set gives the default parameters instead of failing.
    if (!parametros.isOpen() || parametros.recordCount() == 0)
        return parameters;
    // Only the first row is read.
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
    // Key list 1 is emptied first, even when rows are closed, so no earlier selection survives a
    // call that returns 0.
    LimpaClausulaIn(db, 1);
    if (!rows.isOpen())
        return 0;
    const int pedido = rows.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    QList<double> pedidos;
    pedidos.reserve(qsizetype(ticked.size()));
    for (int row : ticked)
        pedidos << std::trunc(rows.value(row, pedido).toDouble());
    InsereClausulaIn(db, 1, pedidos);
    // Counts ticked rows, so an order ticked twice is counted twice.
    return int(pedidos.size());
}

// What the run records once its files are written, and the names the rows carry.
struct OrderExportRun::StatusRows {
    std::vector<OrderStatus> orders;
    QString orderFile; // full paths as written
    std::vector<TClienteRastreador> clients; // Visilog
    QString clientFile;
    bool bareNames = false; // the rows carry the name without its folder
};

OrderExportRun::OrderExportRun(const ExportContext &context, int layout) : m_context(context), m_layout(layout) {}

OrderExportRun::~OrderExportRun() = default;

bool OrderExportRun::run(ExportList list, const db::DataSet &rows, const std::vector<int> &shown,
                         const std::function<void()> &refreshLists)
{
    // Cleared first, so a refused or declined run reports nothing from an earlier run.
    m_written.clear();
    m_elsewhere.clear();
    // Layout 4 sends its orders through the monitoring platform: no file, ever.
    if (m_layout == 4) {
        m_context.dialogs.message(ui::MessageKind::Error,
                                  QCoreApplication::translate("OrderExportRun",
                                                              "OPERAÇÃO NÃO PERMITIDA! Os pedidos desta empresa são enviados"
                                                              " pela plataforma de monitoramento, não por arquivo."));
        throw Abort();
    }
    std::vector<int> ticked;
    if (rows.isOpen()) {
        // Only shown rows count; a ticked row that is filtered out of view stays out of the
        // export.
        const int tick = rows.requireField(QStringLiteral("SELECIONADO"));
        for (int row : shown)
            if (rows.value(row, tick).toInt() == 1)
                ticked.push_back(row);
    }
    // refuseNothingTicked never returns: each of its paths ends in Abort.
    if (ticked.empty())
        refuseNothingTicked();
    const QString question = list == ExportList::Pendentes
        ? QCoreApplication::translate("OrderExportRun", "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?")
        : QCoreApplication::translate("OrderExportRun", "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?");
    // A declined confirmation returns false before any transaction starts.
    if (!m_context.dialogs.confirm(question))
        return false;

    bool finished = false;
    // exportOnce may run more than once. It takes ticked by value, so each retry starts again from
    // the full selection and rebuilds all of its state.
    retryOnConflict([&] { finished = exportOnce(list, rows, ticked); });
    // The lists are refreshed only after a finished run.
    if (finished && refreshLists)
        refreshLists();
    return finished;
}

bool OrderExportRun::exportOnce(ExportList list, const db::DataSet &rows, std::vector<int> ticked)
{
    // Everything up to the commit happens inside this transaction; an early return or a throw
    // leaves it uncommitted.
    db::TransactionGuard transaction(m_context.database);
    ticked = claimOrders(list, rows, ticked);
    // When every ticked order is held elsewhere, the run counts as finished with nothing written;
    // the warning has already been shown.
    if (ticked.empty())
        return true;

    // The writers leave their files here; what is not in place when the run ends goes.
    m_files = std::make_unique<FileBatch>();
    // The context carries the batch pointer only while this run lasts. The guard clears the
    // pointer before it destroys the batch, so the context never keeps a pointer to a freed batch.
    m_context.files = m_files.get();
    const auto dropUnpublished = qScopeGuard([this] {
        m_context.files = nullptr;
        m_files.reset();
    });
    StatusRows statuses;
    // Layout 1 writes generic files, 2 Visilog sheets and 5 Roadnet files. Any other layout writes
    // PathFind files; layout 4 cannot reach this point because run refuses it.
    switch (m_layout) {
    case 1:
        runGeneric(rows, ticked, statuses);
        break;
    case 2:
        runVisilog(list, rows, ticked, statuses);
        break;
    case 5:
        runRoadnet(rows, ticked, statuses);
        break;
    default:
        runPathFind(rows, ticked, statuses);
        break;
    }
    // The files take their names first, so that the status rows name them as published.
    m_files->publish();
    try {
        record(statuses);
        transaction.commit();
    } catch (...) {
        // If recording or the commit fails, the published files are taken back before the error
        // propagates.
        m_files->withdraw();
        throw;
    }
    // The published list is kept and announce runs only after the commit has succeeded.
    m_written = m_files->published();
    m_files->announce();
    return true;
}

std::vector<int> OrderExportRun::claimOrders(ExportList list, const db::DataSet &rows, const std::vector<int> &ticked)
{
    if (ticked.empty())
        return ticked;
    const int pedido = rows.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    // The same truncation as the key list, so 123.0 and 123 are one order.
    const auto orderOf = [&](int row) { return qint64(std::trunc(rows.value(row, pedido).toDouble())); };
    QList<qint64> orders;
    for (int row : ticked)
        orders << orderOf(row);
    QSet<qint64> elsewhere;
    // The orders the claim reports back are set aside as held elsewhere.
    for (qint64 order : claimForTransaction(m_context.database, ClaimKind::Order, orders))
        elsewhere.insert(order);
    // Claimed now, an order another workstation sent a moment ago shows its status row.
    if (list == ExportList::Pendentes) {
        QList<qint64> claimed;
        for (qint64 order : orders)
            if (!elsewhere.contains(order))
                claimed << order;
        // For the pending list, an order this run holds that already has a status row is also set
        // aside.
        for (qint64 order : ordersWithStatusRow(m_context.database, claimed))
            elsewhere.insert(order);
    }
    m_elsewhere = elsewhere.values();
    // Sorted so the warning lists the numbers in ascending order, for example "12, 40".
    std::sort(m_elsewhere.begin(), m_elsewhere.end());
    if (m_elsewhere.isEmpty())
        return ticked;
    QStringList numbers;
    for (qint64 order : m_elsewhere)
        numbers << QString::number(order);
    m_context.dialogs.message(ui::MessageKind::Warning,
                              QCoreApplication::translate("OrderExportRun", "Pedidos já enviados por outra estação: %1.")
                                  .arg(numbers.join(QStringLiteral(", "))));
    // The remaining rows keep their order, and every row of a set-aside order is dropped.
    std::vector<int> free;
    for (int row : ticked)
        if (!elsewhere.contains(orderOf(row)))
            free.push_back(row);
    return free;
}

void OrderExportRun::runGeneric(const db::DataSet &rows, const std::vector<int> &ticked, StatusRows &statuses)
{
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
    // The client file is written first; if it fails, the run aborts before the order file is
    // written.
    require(clientWriter.write(clientes));
    GenericOrderWriter orderWriter(m_context);
    require(orderWriter.write(pedidos));
    statuses.orders = orderStatuses(pedidos);
    statuses.orderFile = orderWriter.filePath();
    // Status rows here carry the file name without its folder.
    statuses.bareNames = true;
    informSuccess();
}

void OrderExportRun::runVisilog(ExportList list, const db::DataSet &rows, const std::vector<int> &ticked,
                                StatusRows &statuses)
{
    const OrderSource source = list == ExportList::Pendentes ? OrderSource::Pendentes : OrderSource::Reenvio;
    db::Query verifica(m_context.database,
                       QStringLiteral("SELECT SITUACAO_INTEGRACAO FROM ORVEX_VEN.CLIENTE_INTEGRACAO "
                                      "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    verifica.setObjectName(QStringLiteral("Q_VerificaClienteIntegrado"));
    // The client's entry ("I" new, "A" known) or empty when it stays out of the sheet.
    const auto entrada = [&](int row) -> QString {
        if (source == OrderSource::Reenvio)
            return QStringLiteral("A");
        // The query is closed and reopened for each new client with that client's code.
        verifica.close();
        verifica.setParam(QStringLiteral("CODIGO_CLIENTE"), rows.value(row, QStringLiteral("CODIGO_CLIENTE")).toDouble());
        verifica.open();
        if (verifica.recordCount() == 0)
            return QStringLiteral("I");
        // A known client whose situation is "P" enters as "A". Any other situation gives empty
        // text, which leaves the client out of the sheet while its orders still go.
        return verifica.value(0, 0).toText() == QLatin1String("P") ? QStringLiteral("A") : QString();
    };

    std::vector<TPedidoRastreador> pedidos;
    std::vector<TClienteRastreador> clientes;
    QHash<QString, QString> entradas; // the check's answer per client, asked once
    for (int row : ticked) {
        pedidos.push_back(pedidoRastreador(rows, row, source));
        const QString key = clientKey(rows, row);
        // Answers are cached per client, empty ones included, so each client is queried once;
        // every order still goes to the order sheet.
        if (entradas.contains(key))
            continue;
        const QString idEntrada = entrada(row);
        entradas.insert(key, idEntrada);
        if (!idEntrada.isEmpty())
            clientes.push_back(clienteRastreador(rows, row, source, idEntrada));
    }

    // No client sheet is written when every client was left out. clientFile then stays empty, and
    // record writes no client rows.
    if (!clientes.empty()) {
        VisilogClientSheetWriter clientWriter(m_context);
        require(clientWriter.write(clientes));
        statuses.clients = std::move(clientes);
        statuses.clientFile = clientWriter.filePath();
    }
    VisilogOrderSheetWriter orderWriter(m_context);
    require(orderWriter.write(pedidos));
    statuses.orders = orderStatuses(pedidos);
    statuses.orderFile = orderWriter.filePath();
    statuses.bareNames = true;
    informSuccess();
}

void OrderExportRun::runRoadnet(const db::DataSet &rows, const std::vector<int> &ticked, StatusRows &statuses)
{
    // A blank folder is refused before any record is built.
    requireFolder();
    std::vector<TPedidoRoadnet> pedidos;
    for (int row : ticked)
        pedidos.push_back(pedidoRoadnet(rows, row));
    // The writers below take no records. The ticked orders go into key list 1 first, and an empty
    // list is refused.
    requireKeyList(rows, ticked);
    RoadnetOrderWriter writer(m_context);
    require(writer.write());
    // These records are built only for their status rows; bareNames stays false, so the rows carry
    // full paths.
    statuses.orders = orderStatuses(pedidos);
    statuses.orderFile = writer.filePath();
}

void OrderExportRun::runPathFind(const db::DataSet &rows, const std::vector<int> &ticked, StatusRows &statuses)
{
    requireFolder();
    std::vector<TPedidoRoteirizador> pedidos;
    for (int row : ticked)
        pedidos.push_back(pedidoRoteirizador(rows, row));
    requireKeyList(rows, ticked);
    PathFindClientWriter clientWriter(m_context);
    require(clientWriter.write());
    PathFindProductWriter productWriter(m_context);
    require(productWriter.write());
    PathFindOrderWriter orderWriter(m_context);
    require(orderWriter.write());
    statuses.orders = orderStatuses(pedidos);
    statuses.orderFile = orderWriter.filePath();
}

// Every status row of the run, naming the files as published.
void OrderExportRun::record(const StatusRows &statuses)
{
    // Maps a written path to its published path; with bareNames, "/out/pedidos.csv" gives
    // "pedidos.csv".
    const auto published = [this, &statuses](const QString &file) {
        const QString path = m_files->publishedAs(file);
        return statuses.bareNames ? QFileInfo(path).fileName() : path;
    };
    // Client rows come first and are written only when a client file was produced.
    if (!statuses.clientFile.isEmpty())
        atualizaClienteIntegracao(m_context.database, statuses.clients, published(statuses.clientFile));
    atualizaPedidoIntegracao(m_context.database, statuses.orders, published(statuses.orderFile));
}

void OrderExportRun::requireFolder()
{
    // A folder of only blanks counts as unset.
    if (!m_context.folder.trimmed().isEmpty())
        return;
    m_context.dialogs.message(ui::MessageKind::Error,
        QCoreApplication::translate("OrderExportRun", "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
           "\"Roteirização\". Por favor verifique."));
    // The progress display is hidden before the throw, so it does not stay on screen after the
    // refusal.
    m_context.progress.hideProgress();
    throw Abort();
}

void OrderExportRun::refuseNothingTicked()
{
    // The file layouts' own refusal where they have one (folder first), else a word of ours.
    if (m_layout == 1 || m_layout == 2) {
        m_context.dialogs.message(ui::MessageKind::Warning,
                                  QCoreApplication::translate("OrderExportRun", "Nenhum pedido selecionado."));
        m_context.progress.hideProgress();
        throw Abort();
    }
    // Roadnet and PathFind report a missing folder before the empty selection.
    requireFolder();
    refuseNoKey();
}

void OrderExportRun::refuseNoKey()
{
    m_context.dialogs.message(ui::MessageKind::Error,
        QCoreApplication::translate("OrderExportRun", "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));
    m_context.progress.hideProgress();
    throw Abort();
}

void OrderExportRun::requireKeyList(const db::DataSet &rows, const std::vector<int> &ticked)
{
    if (marcarPedidosSelecionados(m_context.database, rows, ticked) < 1)
        refuseNoKey();
}

void OrderExportRun::require(bool written)
{
    // The writer said why it failed.
    if (!written)
        throw Abort();
}

void OrderExportRun::informSuccess()
{
    ui::DialogService &dialogs = m_context.dialogs;
    // The message is queued on the batch rather than shown now, so it appears only once the batch
    // runs its after-publish work. The dialog service is captured by reference, so it must outlive
    // the batch.
    m_files->afterPublish([&dialogs] {
        dialogs.message(ui::MessageKind::Information,
                        QCoreApplication::translate("OrderExportRun", "Arquivo gerado com sucesso!"));
    });
}

} // namespace rot
