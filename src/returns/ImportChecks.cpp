/*
 * Checks each routed order of a return import and looks up the vehicle of each load, recording
 * every problem it finds as an inconsistency row. The per-order methods query one order at a time
 * and write each problem at once. The set-based methods (lockOrders, lePedidos, leVeiculos) read a
 * whole run in a few statements, and their checks only note problems in m_anotadas until
 * gravaAnotadas or registraInconsistencia writes them. Writing gives each noted row a sequence id,
 * inserts it into the table under Table recording, adds the id to key 1 and moves the row to
 * m_lista. inicia starts a run by emptying key 1, m_lista and the shared text pool m_textos.
 */
#include "returns/ImportChecks.h"

#include "host/BatchRoutines.h"
#include "host/DatabaseRoutines.h"
#include "platform/db/Database.h"
#include "platform/db/JsonRows.h"
#include "platform/db/Query.h"
#include "returns/ProvisionalLoads.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace rot::returns {

namespace {
// An empty plate is Oracle's null: it matches nothing.
db::Value plateValue(const QString &placa)
{
    // Used for the PLACA bound in codigoVeiculo and, under plateOnlyWhenSet, for the PLACA that
    // gravaAnotadas writes.
    return placa.isEmpty() ? db::Value() : db::Value(placa);
}

QString naoEhDaEmpresa()
{
    return QCoreApplication::translate("ImportChecks", "O pedido não é da empresa selecionada.");
}

QString jaTemRomaneio(const QString &carga)
{
    return QCoreApplication::translate("ImportChecks", "O pedido já está vinculado ao romaneio ") + carga
           + QLatin1Char('.');
}

QString cancelado()
{
    return QCoreApplication::translate("ImportChecks", "O pedido está cancelado ou reprovado.");
}

QString veiculoNaoCadastrado()
{
    return QCoreApplication::translate("ImportChecks", "Veículo não cadastrado.");
}

// The state of an order that lePedidos did not return: daEmpresa is false, so the checks report
// such an order as not belonging to the company.
const PedidosLidos::Estado kNaoLido;
} // namespace

// Never inserts: an order missing from the read set gets kNaoLido, which has static storage, so
// the reference returned stays valid.
const PedidosLidos::Estado &PedidosLidos::operator[](double pedido) const
{
    const auto it = m_estados.constFind(pedido);
    return it == m_estados.cend() ? kNaoLido : it.value();
}

// Ties the order to a load of this run, so a later check of the same order reports it as already
// on that load. The hash's operator[] adds a default entry for an order that was not read, and
// that entry's daEmpresa stays false.
void PedidosLidos::vincula(double pedido, double romaneio)
{
    m_estados[pedido].romaneio = db::Value(romaneio).toText();
}

// The defaults: rows are kept in memory only, the date has the full server timestamp, the plate is
// kept as given, and a hyphen is read as a blank when plates are matched.
CheckRules CheckRules::roadnetPathFind()
{
    return {};
}

// Rows are written to the table at once, the date has no time of day, an empty plate is stored as
// null, and every '-' and blank is dropped before plates are compared.
CheckRules CheckRules::visilog()
{
    CheckRules rules;
    rules.recording = Recording::Table;
    rules.dateOnly = true;
    rules.plateOnlyWhenSet = true;
    rules.plateMatch = PlateMatch::IgnoreSeparators;
    return rules;
}

// The Database is held by reference, so it must outlive this object.
ImportChecks::ImportChecks(db::Database &db, CheckRules rules) : m_db(db), m_rules(rules) {}

void ImportChecks::inicia()
{
    // Key 1 gathers the ids that gravaAnotadas writes; clearing it here keeps ids from an earlier
    // run out of this one.
    LimpaClausulaIn(m_db, 1);
    m_lista.clear();
    m_textos.clear();
}

bool ImportChecks::pedidoNaoEhEmpresaCorrente(double romaneio, double pedido, double codigoEmpresa,
                                              const QString &placa)
{
    db::Query query(m_db, QStringLiteral(
        "SELECT 1 FROM ORVEX_VEN.PEDIDO P"
        " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " FOR UPDATE OF P"));
    query.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    query.open();
    // A row found means the order belongs to the company, so nothing is recorded. A missing order
    // and another company's order both count as not belonging to the company.
    if (query.recordCount() > 0)
        return false;
    // Deletes the order's earlier rows first, so the table holds only the current problem for this
    // order.
    limpaInconsistenciaPedido(romaneio, pedido);
    registraInconsistencia(romaneio, pedido, codigoEmpresa, placa, naoEhDaEmpresa());
    return true;
}

bool ImportChecks::pedidoTemRomaneio(double romaneio, double pedido, double codigoEmpresa, const QString &placa)
{
    // The inner JOIN counts only a load that exists in ROMANEIO. An order whose
    // SEQUENCIAL_ROMANEIO is null, or names no existing load, passes this check.
    db::Query query(m_db, QStringLiteral(
        "SELECT R.SEQUENCIAL_ROMANEIO FROM ORVEX_VEN.ROMANEIO R"
        "  JOIN ORVEX_VEN.PEDIDO P ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
        " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    query.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    query.open();
    if (query.recordCount() == 0)
        return false;
    const QString carga = query.value(0, 0).toText();
    limpaInconsistenciaPedido(romaneio, pedido);
    registraInconsistencia(romaneio, pedido, codigoEmpresa, placa, jaTemRomaneio(carga));
    return true;
}

bool ImportChecks::pedidoCancelado(double romaneio, double pedido, double codigoEmpresa, const QString &placa)
{
    db::Query query(m_db, QStringLiteral(
        "SELECT 1 FROM ORVEX_VEN.PEDIDO P"
        " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        "   AND P.SITUACAO IN ('C', 'R')"));
    query.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    query.open();
    if (query.recordCount() == 0)
        return false;
    limpaInconsistenciaPedido(romaneio, pedido);
    registraInconsistencia(romaneio, pedido, codigoEmpresa, placa, cancelado());
    return true;
}

bool ImportChecks::pedidoInconsistente(double romaneio, double pedido, double codigoEmpresa, const QString &placa)
{
    // The || stops at the first check that records, so an order gets one message at most. The
    // company check runs first, so by the time the load and situation checks run, the row exists
    // for this company and is locked.
    return pedidoNaoEhEmpresaCorrente(romaneio, pedido, codigoEmpresa, placa)
           || pedidoTemRomaneio(romaneio, pedido, codigoEmpresa, placa)
           || pedidoCancelado(romaneio, pedido, codigoEmpresa, placa);
}

QString ImportChecks::plateCondition(const QString &placa) const
{
    // Returns SQL text, not a value: %1 is a bind name such as :PLACA or a column such as S.PLACA,
    // so the single lookup and the set lookup share one comparison. Example: 'ABC-1234' and 'ABC
    // 1234' match under both rules, but 'ABC1234' matches them only under IgnoreSeparators.
    switch (m_rules.plateMatch) {
    case CheckRules::PlateMatch::IgnoreSeparators:
        return QStringLiteral("REPLACE(REPLACE(E.NUMERO_PLACA, '-', ''), ' ', '')"
                              " = REPLACE(REPLACE(%1, '-', ''), ' ', '')").arg(placa);
    case CheckRules::PlateMatch::HyphenAsBlank:
        // HyphenAsBlank leaves the switch and uses the comparison below it.
        break;
    }
    return QStringLiteral("REPLACE(TRIM(E.NUMERO_PLACA), '-', ' ') = REPLACE(TRIM(%1), '-', ' ')").arg(placa);
}

namespace {
// The active vehicle whose plate matches the condition.
QString vehicleSql(const QString &plateCondition)
{
    return QStringLiteral("SELECT E.CODIGO_EQUIPAMENTO FROM ORVEX_FRO.EQUIPAMENTO E"
                          "  LEFT JOIN ORVEX_FIS.BEM B ON E.ID_BEM = B.ID_BEM"
                          "  LEFT JOIN ORVEX_FRO.MODELO M ON E.CODIGO_MODELO = M.CODIGO_MODELO"
                          " WHERE ") + plateCondition + QStringLiteral(" AND E.ATIVO_INATIVO = 'A'");
}
} // namespace

int ImportChecks::codigoVeiculo(double romaneio, double codigoEmpresa, const QString &placa)
{
    db::Query query(m_db, vehicleSql(plateCondition(QStringLiteral(":PLACA"))));
    query.setParam(QStringLiteral("PLACA"), plateValue(placa));
    query.open();
    // When several active vehicles match, the first row returned gives the code.
    if (query.recordCount() > 0)
        return query.value(0, 0).toInt();
    // Order 0 marks a problem with the load; the row is written at once, together with any rows
    // noted earlier.
    registraInconsistencia(romaneio, 0, codigoEmpresa, placa, veiculoNaoCadastrado());
    return 0;
}

void ImportChecks::limpaInconsistenciaPedido(double /*romaneio*/, double pedido)
{
    // Deletes by order alone, whatever the load, so every earlier row for the order goes.
    db::Query query(m_db, QStringLiteral(
        "DELETE FROM ORVEX_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    query.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    query.exec();
    // The run's list shows what the table keeps: an order listed twice is one row.
    if (m_rules.recording == CheckRules::Recording::Table)
        std::erase_if(m_lista, [pedido](const Inconsistencia &row) { return row.pedido == pedido; });
}

void ImportChecks::registraInconsistencia(double romaneio, double pedido, double codigoEmpresa, const QString &placa,
                                          const QString &descricao)
{
    // Rows noted earlier by the set-based checks are written in the same batch, ahead of this one,
    // so the ids follow the order in which rows were noted.
    anota(romaneio, pedido, codigoEmpresa, placa, descricao);
    gravaAnotadas();
}

void ImportChecks::anota(double romaneio, double pedido, double codigoEmpresa, const QString &placa,
                         const QString &descricao)
{
    Inconsistencia row;
    row.romaneio = romaneio;
    row.pedido = pedido;
    // A long refused file repeats a few texts and plates many times: one copy of each.
    row.descricao = *m_textos.insert(descricao);
    row.empresa = codigoEmpresa;
    // QSet::insert hands back the copy already stored when an equal text is present, so the row
    // shares that string.
    row.placa = *m_textos.insert(placa);
    m_anotadas.push_back(std::move(row));
}

void ImportChecks::gravaAnotadas()
{
    if (m_anotadas.empty())
        return;
    // One sequence value per noted row, drawn together; ids[i] goes to the i-th noted row.
    const QList<double> ids = ProximosSequenciais(m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"),
                                                  int(m_anotadas.size()));
    const QDateTime agora = DataHoraServidor(m_db);
    db::JsonRows linhas({QStringLiteral("ID"), QStringLiteral("ROMANEIO"), QStringLiteral("PEDIDO"),
                         QStringLiteral("DESCRICAO"), QStringLiteral("EMPRESA"), QStringLiteral("PLACA")});
    for (size_t i = 0; i < m_anotadas.size(); ++i) {
        Inconsistencia &row = m_anotadas[i];
        row.id = ids[qsizetype(i)];
        // With dateOnly the list rows keep midnight of the server date, which matches the date
        // bound for the table below.
        row.dataImportacao = m_rules.dateOnly ? QDateTime(agora.date(), QTime(0, 0)) : agora;
        linhas.append({row.id, row.romaneio, row.pedido, row.descricao, row.empresa,
                       m_rules.plateOnlyWhenSet ? plateValue(row.placa) : db::Value(row.placa)});
    }
    if (m_rules.recording == CheckRules::Recording::Table) {
        // One INSERT for the whole batch: the rows travel as one JSON array, json_to_recordset
        // turns them back into columns, and DATA is bound once for all of them.
        db::Query insert(m_db, QStringLiteral(
            "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"
            " (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA,"
            "  CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA)"
            " SELECT I.ID, I.ROMANEIO, I.PEDIDO, I.DESCRICAO, I.EMPRESA, :DATA::timestamp, I.PLACA"
            " FROM json_to_recordset(:LINHAS::json)"
            "   AS I(ID numeric, ROMANEIO numeric, PEDIDO numeric, DESCRICAO text, EMPRESA numeric, PLACA text)"));
        insert.setParam(QStringLiteral("DATA"), m_rules.dateOnly ? db::Value(agora.date()) : db::Value(agora));
        insert.setParam(QStringLiteral("LINHAS"), linhas.param());
        insert.exec();
    }
    // The ids join key 1 under both recordings.
    InsereClausulaIn(m_db, 1, ids);
    // The rows are moved, not copied, from m_anotadas to the run's list, in the order they were
    // noted.
    std::move(m_anotadas.begin(), m_anotadas.end(), std::back_inserter(m_lista));
    m_anotadas.clear();
}

void ImportChecks::nameProvisionalLoads(const ProvisionalLoads &cargas)
{
    for (Inconsistencia &row : m_lista) {
        // placeOf gives 0 for a number that is not provisional, so a row on a real load keeps its
        // number. Example: with base -123400000000, load -123400000002 gives place 2.
        if (const double place = cargas.placeOf(row.romaneio); place > 0)
            row.romaneio = place;
    }
}

void ImportChecks::forgetRows()
{
    m_lista.clear();
    m_anotadas.clear();
}

void ImportChecks::lockOrders(const QList<double> &pedidos, double codigoEmpresa)
{
    // Caps the orders bound in one statement: 45000 orders take three statements, of 20000, 20000
    // and 5000.
    constexpr qsizetype kPerStatement = 20000;
    QList<double> ordenados = pedidos;
    // Sorting and removing duplicates make the locks follow ascending keys and keep any order from
    // being bound twice.
    std::sort(ordenados.begin(), ordenados.end());
    ordenados.erase(std::unique(ordenados.begin(), ordenados.end()), ordenados.end());
    // In key order across the statements too.
    for (qsizetype from = 0; from < ordenados.size(); from += kPerStatement) {
        // Orders of other companies are not locked. The result is opened only to take the locks
        // and is never read.
        db::Query trava(m_db, QStringLiteral(
            "SELECT P.SEQUENCIAL_PEDIDO FROM ORVEX_VEN.PEDIDO P"
            " WHERE P.SEQUENCIAL_PEDIDO = ANY(:PEDIDOS::numeric[]) AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
            " ORDER BY P.SEQUENCIAL_PEDIDO FOR UPDATE OF P"));
        trava.setParam(QStringLiteral("PEDIDOS"), ListaNumerica(ordenados.mid(from, kPerStatement)));
        trava.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
        trava.open();
    }
}

PedidosLidos ImportChecks::lePedidos(const QList<double> &pedidos, double codigoEmpresa)
{
    PedidosLidos lidos;
    // With no orders no query runs, and every lookup then gets kNaoLido.
    if (pedidos.isEmpty())
        return lidos;
    const QString lista = ListaNumerica(pedidos);
    // A statement of its own: the locking one sees the loads of an import that
    // held the rows before as they were when it began.
    db::Query query(m_db, QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, R.SEQUENCIAL_ROMANEIO,"
        "       CASE WHEN P.SITUACAO IN ('C', 'R') THEN 1 ELSE 0 END AS CANCELADO"
        "  FROM ORVEX_VEN.PEDIDO P"
        "  LEFT JOIN ORVEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
        " WHERE P.SEQUENCIAL_PEDIDO = ANY(:PEDIDOS::numeric[]) AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    query.setParam(QStringLiteral("PEDIDOS"), lista);
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    query.open();
    // Only the company's orders get an entry; a missing or foreign order keeps kNaoLido. The LEFT
    // JOIN keeps orders that have no existing load.
    for (int row = 0; row < query.recordCount(); ++row) {
        PedidosLidos::Estado &estado = lidos.m_estados[query.value(row, 0).toDouble()];
        estado.daEmpresa = true;
        estado.romaneio = query.value(row, 1).toText();
        estado.cancelado = query.value(row, 2).toInt() == 1;
    }
    return lidos;
}

bool ImportChecks::pedidoInconsistente(const PedidosLidos &pedidos, double romaneio, double pedido,
                                       double codigoEmpresa, const QString &placa)
{
    // Same order of checks and same messages as the per-order checks: not the company's, then tied
    // to a load, then cancelled.
    const PedidosLidos::Estado &estado = pedidos[pedido];
    QString descricao;
    if (!estado.daEmpresa)
        descricao = naoEhDaEmpresa();
    else if (!estado.romaneio.isEmpty())
        descricao = jaTemRomaneio(estado.romaneio);
    else if (estado.cancelado)
        descricao = cancelado();
    else
        return false;
    // Only Table recording deletes earlier rows here; under InMemory the list keeps every row
    // noted.
    if (m_rules.recording == CheckRules::Recording::Table)
        limpaInconsistenciaPedido(romaneio, pedido);
    // The row is noted only; it reaches key 1 and the list when gravaAnotadas or
    // registraInconsistencia runs.
    anota(romaneio, pedido, codigoEmpresa, placa, descricao);
    return true;
}

VeiculosLidos ImportChecks::leVeiculos(const QStringList &placas)
{
    VeiculosLidos veiculos;
    db::JsonRows rows({QStringLiteral("PLACA")});
    for (const QString &placa : placas) {
        // Empty plates are left out: they match no vehicle, and codigoVeiculo notes them as not
        // registered anyway.
        if (!placa.isEmpty())
            rows.append({placa});
    }
    if (rows.isEmpty())
        return veiculos;
    // One statement for all plates: a correlated subquery runs per plate, and LIMIT 1 keeps one
    // vehicle when several match. A null second column means no active vehicle.
    db::Query query(m_db, QStringLiteral("SELECT S.PLACA, (") + vehicleSql(plateCondition(QStringLiteral("S.PLACA")))
                              + QStringLiteral(" LIMIT 1) FROM json_to_recordset(:PLACAS::json) AS S(PLACA text)"));
    query.setParam(QStringLiteral("PLACAS"), rows.param());
    query.open();
    for (int row = 0; row < query.recordCount(); ++row) {
        if (!query.value(row, 1).isNull())
            veiculos.insert(query.value(row, 0).toText(), query.value(row, 1).toInt());
    }
    return veiculos;
}

int ImportChecks::codigoVeiculo(const VeiculosLidos &veiculos, double romaneio, double codigoEmpresa,
                                const QString &placa)
{
    // Exact lookup: a plate missing from the map, including an empty one, is noted as not
    // registered.
    const auto it = veiculos.constFind(placa);
    if (it != veiculos.cend())
        return it.value();
    anota(romaneio, 0, codigoEmpresa, placa, veiculoNaoCadastrado());
    return 0;
}

void ImportChecks::AjustaOrdemPedidos()
{
    // The anonymous block runs the whole loop on the server in one round trip, calling the
    // procedure once for each NUMERO under CHAVE 2.
    db::Query block(m_db, QStringLiteral(
        "DO $$\n"
        "DECLARE r record;\n"
        "BEGIN\n"
        "  FOR r IN SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 2 LOOP\n"
        "    CALL orvex_ven.pkg_romaneio_ajusta_sequencia_pedidos(r.numero);\n"
        "  END LOOP;\n"
        "END $$"));
    block.exec();
}

} // namespace rot::returns
