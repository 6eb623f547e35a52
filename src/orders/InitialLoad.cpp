/*
 * Carries out the "Carga Inicial" of products, vehicles and clients. Every load first asks for
 * confirmation and stops with false if the user declines. The product and vehicle loads then copy
 * the ticked rows' codes into the clause keys and throw rot::Abort when nothing is ticked. The
 * file-based loads hand their result to finish, which keeps the path of each file that was
 * written. Vehicle loads for a platform-sending system go through m_onPlatform instead of a file.
 */
#include "orders/InitialLoad.h"

#include "host/DatabaseRoutines.h"
#include "monitoring/MonitoringCommands.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"
#include "routing/ExportQueries.h"

#include <QCoreApplication>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace rot {

namespace {
// Every ticked row's fields, as integers, each under its key.
int marcarSelecionados(db::Database &db, const db::DataSet &rows, std::initializer_list<std::pair<int, const char *>> keys)
{
    // Every key is cleared before the empty check, so this happens even when the function returns
    // 0.
    for (const auto &[chave, campo] : keys)
        LimpaClausulaIn(db, chave);
    if (!rows.isOpen() || rows.recordCount() == 0)
        return 0;
    // The ticked row numbers are gathered once, so every key's value list follows the same rows in
    // the same order.
    const int tick = rows.requireField(QStringLiteral("SELECIONADO"));
    std::vector<int> ticked;
    for (int row = 0; row < rows.recordCount(); ++row)
        if (rows.value(row, tick).toInt() == 1)
            ticked.push_back(row);
    for (const auto &[chave, campo] : keys) {
        const int field = rows.requireField(QLatin1String(campo));
        QList<double> valores;
        for (int row : ticked)
            valores << std::trunc(rows.value(row, field).toDouble());
        InsereClausulaIn(db, chave, valores);
    }
    // The result counts ticked rows, not values, so the callers' "< 1" test means no row was
    // ticked.
    return int(ticked.size());
}
} // namespace

int marcarGruposSelecionados(db::Database &db, const db::DataSet &grupos)
{
    return marcarSelecionados(db, grupos, {{3, "CODIGO_FAMILIA"}, {4, "CODIGO_GRUPO"}});
}

int marcarVeiculosSelecionados(db::Database &db, const db::DataSet &veiculos)
{
    return marcarSelecionados(db, veiculos, {{2, "CODIGO"}});
}

InitialLoad::InitialLoad(const ExportContext &context, const routing::RoutingSystem &system, const QString &caption,
                         PlatformRunner onPlatform)
    : m_context(context), m_system(system), m_caption(caption), m_onPlatform(std::move(onPlatform))
{
}

bool InitialLoad::produtos(const db::DataSet &grupos)
{
    if (!confirm(QT_TRANSLATE_NOOP("InitialLoad", "Deseja gerar a carga inicial dos produtos selecionados?")))
        return false;
    // The progress is shown before marking, so the refusal path below has to hide it again before
    // throwing.
    m_context.progress.showProgress(0, QString());
    if (marcarGruposSelecionados(m_context.database, grupos) < 1) {
        m_context.dialogs.message(ui::MessageKind::Error,
            QCoreApplication::translate("InitialLoad", "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique."));
        m_context.progress.hideProgress();
        throw Abort();
    }
    db::Query produtos(m_context.database, cargaInicialProdutoSql());
    produtos.setObjectName(QStringLiteral("qryCargaInicialProduto"));
    // finish returns the writer's ok flag and records the path only when one was given.
    return finish(m_system.writeProducts(m_context, produtos));
}

bool InitialLoad::veiculosSelecionados(const db::DataSet &veiculos)
{
    if (!confirm(QT_TRANSLATE_NOOP("InitialLoad", "Deseja gerar a carga inicial dos veículos selecionados?")))
        return false;
    // This progress stays visible for the file writer; sendVehicles hides it before the platform
    // commands run.
    m_context.progress.showProgress(0, QString());
    if (marcarVeiculosSelecionados(m_context.database, veiculos) < 1) {
        m_context.dialogs.message(ui::MessageKind::Error,
            QCoreApplication::translate("InitialLoad", "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique."));
        m_context.progress.hideProgress();
        throw Abort();
    }
    return true;
}

bool InitialLoad::veiculos(const db::DataSet &veiculos)
{
    if (!veiculosSelecionados(veiculos))
        return false;
    if (m_system.sendsThroughPlatform())
        return sendVehicles(veiculos);
    return finish(m_system.writeVehicles(m_context));
}

bool InitialLoad::sendVehicles(const db::DataSet &veiculos)
{
    m_context.progress.hideProgress();
    std::vector<double> marcados;
    // This uses the same SELECIONADO == 1 test as the marking, so the list is non-empty once the
    // check in veiculosSelecionados has passed.
    for (int row = 0; row < veiculos.recordCount(); ++row)
        if (veiculos.value(row, QStringLiteral("SELECIONADO")).toInt() == 1)
            marcados.push_back(veiculos.value(row, QStringLiteral("CODIGO")).toDouble());
    bool everyVehicle = true;
    // The flag is set before the commands run, so it is already true if a send throws.
    m_sentToPlatform = true;
    m_onPlatform([&](monitoring::MonitoringCommands &commands) {
        for (double codigo : marcados)
            everyVehicle &= commands.enviaCarga(codigo);
    });
    return everyVehicle;
}

bool InitialLoad::clientes(db::Query &clientes)
{
    if (!confirm(QT_TRANSLATE_NOOP("InitialLoad", "Deseja gerar a carga inicial dos clientes?")))
        return false;
    m_context.progress.showProgress(0, QString());
    const bool written = finish(m_system.writeClients(m_context, clientes));
    // Writers that report for themselves decide the outcome here, and this function adds no
    // message of its own.
    if (!m_system.clientWriterIsSilent())
        return written;
    // The PathFind client file of an export run says nothing; as an initial load it reports like the others.
    m_context.progress.hideProgress();
    // A failed write gets no message here, and only a success is announced, under the screen's
    // caption.
    if (written)
        m_context.dialogs.message(ui::MessageKind::Information,
                                  QCoreApplication::translate("InitialLoad", "Arquivo gerado com sucesso!"), m_caption);
    return written;
}

bool InitialLoad::confirm(const char *question)
{
    // Translation happens at call time under the "InitialLoad" context, which matches the
    // QT_TRANSLATE_NOOP marks at the callers.
    return m_context.dialogs.confirm(QCoreApplication::translate("InitialLoad", question), m_caption);
}

bool InitialLoad::finish(const routing::WrittenFile &file)
{
    // A successful write with an empty path still returns true, but nothing is added to
    // writtenFiles.
    if (file.ok && !file.path.isEmpty())
        m_written << file.path;
    return file.ok;
}

} // namespace rot
