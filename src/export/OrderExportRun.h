#pragma once

#include "export/ExportWriter.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace rot::db {
class DataSet;
}

namespace rot {

// The company parameters an export reads (ORVEX_VEN.PARAMETROS).
struct CompanyExportParameters {
    int layout = 0;  // LAYOUT_EXPORTACAO_DADOS
    QString folder;  // CAMINHO_GRAVACAO_ARQUIVO_EXP, as stored

    // From row 0 of an opened Q_Parametros; nothing when it has no row.
    static CompanyExportParameters fromParameters(const db::DataSet &parametros);
    static CompanyExportParameters load(db::Database &db, double companyCode);
};

// Which order list the ticked rows come from.
enum class ExportList {
    Pendentes, // gerarRemessaPedidos
    Enviados,  // regerarRemessaPedidos
};

// The order export run: the ticked rows of an order list written to the files
// of the company's routing layout, then a status row per exported order.
class OrderExportRun {
public:
    // context.folder and context.companyCode as the company's parameters give them.
    OrderExportRun(const ExportContext &context, int layout);

    // rows: the order list; shown: its data-set rows in the order the grid shows
    // them. Only shown rows whose SELECIONADO is 1 are exported, and exactly
    // those get status rows. refreshLists runs once after the status rows, also
    // when writing them failed. Returns false when the user declined or a writer
    // failed (it said why); refusals after their message end in rot::Abort.
    // Layout 4 sends through the monitoring platform and is always refused.
    bool run(ExportList list, const db::DataSet &rows, const std::vector<int> &shown,
             const std::function<void()> &refreshLists = {});

    // Every file written by the last run, full paths, in writing order.
    const QStringList &writtenFiles() const { return m_written; }

private:
    bool runGeneric(const db::DataSet &rows, const std::vector<int> &ticked, const std::function<void()> &refreshLists);
    bool runVisilog(ExportList list, const db::DataSet &rows, const std::vector<int> &ticked,
                    const std::function<void()> &refreshLists);
    bool runRoadnet(const db::DataSet &rows, const std::vector<int> &ticked, const std::function<void()> &refreshLists);
    bool runPathFind(const db::DataSet &rows, const std::vector<int> &ticked, const std::function<void()> &refreshLists);
    void requireFolder();
    void requireKeyList(const db::DataSet &rows, const std::vector<int> &ticked);
    bool wrote(const ExportWriter &writer, bool ok);
    void informSuccess();

    ExportContext m_context;
    int m_layout;
    QStringList m_written;
};

// Key 1 of ORVEX.CLAUSULA_IN emptied, then filled with the SEQUENCIAL_PEDIDO of
// the given rows; returns how many were added.
int marcarPedidosSelecionados(db::Database &db, const db::DataSet &rows, const std::vector<int> &ticked);

} // namespace rot
