/*
 * Seeds the rows the route-import tests share on top of OrderRows, and gives them small helpers
 * for vehicles, loads and row counts.
 */
#include "returns/ReturnRows.h"

namespace rot::test {

ReturnRows::ReturnRows(TestDatabase &db) : OrderRows(db)
{
    empresa(2);
    for (int pedido = 101; pedido <= 106; ++pedido)
        this->pedido(pedido);
    // Same as the loop's orders but with codigo_empresa overridden to 2; this is the order the
    // tests use as another company's order.
    this->pedido(201, {{"codigo_empresa", "2"}});
    db.exec(QStringLiteral(
        "insert into orvex_fro.proprietario (codigo_proprietario, descricao) values (1, 'FROTA PROPRIA');"
        "insert into orvex_fro.modelo (codigo_modelo, descricao) values (1, 'VW 24.280');"
        "insert into orvex_fro.tipo_despesa values (10, 'PEDAGIO', 4, 1)"));
    // Vehicles need the owner 1 and model 1 rows inserted just above; vehicle 3 is inactive.
    veiculo(1, QStringLiteral("ABC-1234"));
    veiculo(2, QStringLiteral("XYZ 9876"));
    veiculo(3, QStringLiteral("OLD-0001"), QStringLiteral("I"));
}

void ReturnRows::veiculo(int codigo, const QString &placa, const QString &ativo, int proprietario)
{
    db().exec(QStringLiteral("insert into orvex_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo,"
                             " codigo_proprietario, codigo_modelo) values (%1, '%2', '%3', %4, 1)")
                  .arg(codigo).arg(placa, ativo).arg(proprietario));
}

void ReturnRows::romaneio(int sequencial, int empresa)
{
    db().exec(QStringLiteral("insert into orvex_ven.romaneio (sequencial_romaneio, codigo_empresa) values (%1, %2)")
                  .arg(sequencial).arg(empresa));
}

int ReturnRows::count(const QString &table, const QString &where)
{
    // An empty where counts the whole table. Otherwise 'where ' is prefixed, so callers pass only
    // the condition.
    return db().scalar(QStringLiteral("select count(*) from %1 %2")
                           .arg(table, where.isEmpty() ? QString() : QStringLiteral("where ") + where))
        .toInt();
}

} // namespace rot::test
