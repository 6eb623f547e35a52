/*
 * Shows the rows of an import run as an in-memory data set whose columns are the ones the forms
 * select.
 */
#include "returns/InconsistencyList.h"

namespace rot::returns {

InconsistencyList::InconsistencyList(QObject *parent) : db::DataSet(nullptr, parent)
{
    setObjectName(QStringLiteral("qryInconsistencias"));
    // Filling with no rows gives the data set its columns before the first run.
    fill({});
}

void InconsistencyList::fill(const Inconsistencias &rows)
{
    std::vector<db::Value> values;
    // Seven values per row, in the order of the column names passed to load; an empty plate
    // becomes null.
    values.reserve(rows.size() * 7);
    for (const Inconsistencia &row : rows) {
        values.emplace_back(row.id);
        values.emplace_back(row.pedido);
        values.push_back(row.placa.isEmpty() ? db::Value() : db::Value(row.placa));
        values.emplace_back(row.descricao.left(250));
        values.emplace_back(row.romaneio);
        values.emplace_back(row.empresa);
        values.emplace_back(row.dataImportacao);
    }
    load({QStringLiteral("ID_INCONSISTENCIA"), QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("PLACA"),
          QStringLiteral("DESCRICAO_INCONSISTENCIA"), QStringLiteral("SEQUENCIAL_ROMANEIO"),
          QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA_IMPORTACAO")},
         std::move(values));
}

} // namespace rot::returns
