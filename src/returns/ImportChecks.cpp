#include "returns/ImportChecks.h"

#include "host/DatabaseRoutines.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

namespace rot::returns {

namespace {
// An empty plate is Oracle's null: it matches nothing.
db::Value plateValue(const QString &placa)
{
    return placa.isEmpty() ? db::Value() : db::Value(placa);
}
} // namespace

CheckRules CheckRules::roadnetPathFind()
{
    return {};
}

CheckRules CheckRules::visilog()
{
    CheckRules rules;
    rules.recording = Recording::Table;
    rules.dateOnly = true;
    rules.plateOnlyWhenSet = true;
    rules.plateMatch = PlateMatch::IgnoreSeparators;
    return rules;
}

ImportChecks::ImportChecks(db::Database &db, CheckRules rules) : m_db(db), m_rules(rules) {}

void ImportChecks::inicia()
{
    LimpaClausulaIn(m_db, 1);
    m_lista.clear();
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
    if (query.recordCount() > 0)
        return false;
    limpaInconsistenciaPedido(romaneio, pedido);
    registraInconsistencia(romaneio, pedido, codigoEmpresa, placa,
                           QCoreApplication::translate("ImportChecks", "O pedido não é da empresa selecionada."));
    return true;
}

bool ImportChecks::pedidoTemRomaneio(double romaneio, double pedido, double codigoEmpresa, const QString &placa)
{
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
    registraInconsistencia(romaneio, pedido, codigoEmpresa, placa,
                           QCoreApplication::translate("ImportChecks", "O pedido já está vinculado ao romaneio ")
                               + carga + QLatin1Char('.'));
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
    registraInconsistencia(romaneio, pedido, codigoEmpresa, placa,
                           QCoreApplication::translate("ImportChecks", "O pedido está cancelado ou reprovado."));
    return true;
}

bool ImportChecks::pedidoInconsistente(double romaneio, double pedido, double codigoEmpresa, const QString &placa)
{
    return pedidoNaoEhEmpresaCorrente(romaneio, pedido, codigoEmpresa, placa)
           || pedidoTemRomaneio(romaneio, pedido, codigoEmpresa, placa)
           || pedidoCancelado(romaneio, pedido, codigoEmpresa, placa);
}

QString ImportChecks::plateCondition() const
{
    switch (m_rules.plateMatch) {
    case CheckRules::PlateMatch::IgnoreSeparators:
        return QStringLiteral("REPLACE(REPLACE(E.NUMERO_PLACA, '-', ''), ' ', '')"
                              " = REPLACE(REPLACE(:PLACA, '-', ''), ' ', '')");
    case CheckRules::PlateMatch::HyphenAsBlank:
        break;
    }
    return QStringLiteral("REPLACE(TRIM(E.NUMERO_PLACA), '-', ' ') = REPLACE(TRIM(:PLACA), '-', ' ')");
}

int ImportChecks::codigoVeiculo(double romaneio, double codigoEmpresa, const QString &placa)
{
    db::Query query(m_db, QStringLiteral(
        "SELECT E.CODIGO_EQUIPAMENTO FROM ORVEX_FRO.EQUIPAMENTO E"
        "  LEFT JOIN ORVEX_FIS.BEM B ON E.ID_BEM = B.ID_BEM"
        "  LEFT JOIN ORVEX_FRO.MODELO M ON E.CODIGO_MODELO = M.CODIGO_MODELO"
        " WHERE ") + plateCondition() + QStringLiteral(" AND E.ATIVO_INATIVO = 'A'"));
    query.setParam(QStringLiteral("PLACA"), plateValue(placa));
    query.open();
    if (query.recordCount() > 0)
        return query.value(0, 0).toInt();
    registraInconsistencia(romaneio, 0, codigoEmpresa, placa,
                           QCoreApplication::translate("ImportChecks", "Veículo não cadastrado."));
    return 0;
}

void ImportChecks::limpaInconsistenciaPedido(double /*romaneio*/, double pedido)
{
    db::Query query(m_db, QStringLiteral(
        "DELETE FROM ORVEX_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    query.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    query.exec();
}

void ImportChecks::registraInconsistencia(double romaneio, double pedido, double codigoEmpresa, const QString &placa,
                                          const QString &descricao)
{
    Inconsistencia row;
    row.id = ProximoSequencial(m_db, QStringLiteral("ORVEX_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"));
    row.romaneio = romaneio;
    row.pedido = pedido;
    row.descricao = descricao;
    row.empresa = codigoEmpresa;
    const QDateTime agora = DataHoraServidor(m_db);
    row.dataImportacao = m_rules.dateOnly ? QDateTime(agora.date(), QTime(0, 0)) : agora;
    row.placa = placa;
    if (m_rules.recording == CheckRules::Recording::Table) {
        db::Query insert(m_db, QStringLiteral(
            "INSERT INTO ORVEX_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"
            " (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA,"
            "  CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA)"
            " VALUES (:ID, :ROMANEIO, :PEDIDO, :DESCRICAO, :EMPRESA, :DATA, :PLACA)"));
        insert.setParam(QStringLiteral("ID"), row.id);
        insert.setParam(QStringLiteral("ROMANEIO"), romaneio);
        insert.setParam(QStringLiteral("PEDIDO"), pedido);
        insert.setParam(QStringLiteral("DESCRICAO"), descricao);
        insert.setParam(QStringLiteral("EMPRESA"), codigoEmpresa);
        insert.setParam(QStringLiteral("DATA"), m_rules.dateOnly ? db::Value(agora.date()) : db::Value(agora));
        insert.setParam(QStringLiteral("PLACA"), m_rules.plateOnlyWhenSet ? plateValue(placa) : db::Value(placa));
        insert.exec();
    }
    InsereClausulaIn(m_db, 1, row.id);
    m_lista.push_back(std::move(row));
}

void ImportChecks::AjustaOrdemPedidos()
{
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
