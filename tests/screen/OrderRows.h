#pragma once

#include "fixtures/TestDatabase.h"

#include <QString>
#include <map>

namespace rot::test {

// Column overrides as SQL literals, e.g. {{"situacao_sintegra", "'B'"}, {"fechado", "0"}}.
using Cols = std::map<QString, QString>;

// Rows of the order lists, each with sensible defaults: company 1 routing situation
// 'L' by issue date, client 1 in SP with phone, representative, category and client
// type 1, product 1 (unit "UN", net weight 2), orders issued 10/03/2024 by client 1.
class OrderRows {
public:
    explicit OrderRows(TestDatabase &db);

    void parametros(const QString &situacao, const QString &filtro, int empresa = 1);
    void empresa(int codigo);
    void cliente(int codigo, const Cols &cols = {});
    void local(int sequencial, int cliente, const Cols &cols = {});
    void produto(int sequencial, const Cols &cols = {});
    void pedido(int sequencial, const Cols &cols = {});
    // Inserts an item and returns its id.
    int item(int pedido, const Cols &cols = {});
    void integracao(int pedido, const QString &situacaoIntegracao, const QString &situacaoPedido = QStringLiteral("L"),
                    const QString &arquivo = QStringLiteral("Pedido-15-03-2024.txt"));

    TestDatabase &db() { return m_db; }

private:
    void insert(const QString &table, Cols defaults, const Cols &overrides);

    TestDatabase &m_db;
    int m_nextItem = 1;
    int m_nextIntegracao = 1;
};

} // namespace rot::test
