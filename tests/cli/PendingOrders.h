#pragma once

// Company 1 with many pending orders, as the export runs of the command line
// tests find them.
#include "fixtures/TestDatabase.h"

#include <QString>

namespace rot::test {

// count pending orders numbered from first, of 40 clients, one item each,
// issued 10/03/2024 and checked by no SEFAZ call; the server's clock at
// 15/03/2024 14:20 for every session of the database. Needs OrderRows' base rows.
inline void insertPendingOrders(TestDatabase &db, int first, int count)
{
    db.exec(QStringLiteral(
                "CALL orvex.fixa_sysdate('2024-03-15 14:20:00');"
                "ALTER DATABASE \"%1\" SET orvex.sysdate_fixa = '2024-03-15 14:20:00';"
                "insert into orvex.usuario_empresa values (session_user, 1);"
                "update orvex_ven.categoria_pedido set consulta_sit_cliente_sefaz = 0;"
                "insert into orvex_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, bairro,"
                " cidade, uf, cep, id_entidade, sequencial_regiao_venda, sequencial_tipo_cliente)"
                " select c, 'CLIENTE ' || c, 'LOJA ' || c, 'RUA ' || c, '1', 'CENTRO', 'FRANCA', 'SP', '14400-000', 1, 1, 1"
                " from generate_series(2, 40) c;"
                "insert into orvex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
                " sequencial_categoria_pedido, data_emissao, data_entrega, data_faturamento, fechado, situacao)"
                " select p, 1, 1 + p % 40, 1, 1, '2024-03-10', '2024-03-12', '2024-03-11', 1, 'L'"
                " from generate_series(%2, %3) p;"
                "insert into orvex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                " quantidade, tipo_unidade_medida, valor_unitario, expedido)"
                " select p, p, 1, 3, 'U', 2.5, 0 from generate_series(%2, %3) p")
                .arg(db.name())
                .arg(first)
                .arg(first + count - 1));
}

} // namespace rot::test
