#pragma once

#include "screen/OrderRows.h"

#include <QString>

namespace rot::test {

// Rows the route imports read, on top of the order rows: company 1 on the
// Roadnet layout with orders 101..106 closed and free, company 2 with order 201,
// active vehicles 1 "ABC-1234" (owner 1) and 2 "XYZ 9876", inactive vehicle 3
// "OLD-0001", and expense type 10 (group 4, needs approval) for tolls.
class ReturnRows : public OrderRows {
public:
    explicit ReturnRows(TestDatabase &db);

    void veiculo(int codigo, const QString &placa, const QString &ativo = QStringLiteral("A"), int proprietario = 1);
    // A load the orders can already point to.
    void romaneio(int sequencial, int empresa = 1);
    // Count of rows of a table, optionally narrowed.
    int count(const QString &table, const QString &where = {});
};

// Every table a file import writes, for "nothing written" checks.
inline const char *const kImportTables[] = {
    "orvex_ven.retorno_roteirizador", "orvex_ven.romaneio", "orvex_ven.retorno_roteirizador_pedido",
    "orvex_ven.retorno_roteirizador_inconsis", "orvex_fro.lancamento_despesa", "orvex_fro.item_lancamento_despesa",
    "orvex.clausula_in_sessao"};

} // namespace rot::test
