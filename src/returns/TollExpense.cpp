/*
 * Records a PathFind route's toll as a fleet expense of its load. lancarDespesaPedagio reads the
 * trip category from the sales parameters and the group and approval flag of the toll expense
 * type, then updates the load's expense header or inserts one, and finally updates that header's
 * toll item or inserts it. Each missing setting is recorded through ImportChecks as an
 * inconsistency and the work goes on. The inserts and the item upsert run in undoneAloneOnFailure,
 * whose savepoint lets a failed statement be rolled back and recorded without ending the
 * surrounding transaction. m_registradas is reset at each call's start, so the returned count
 * covers that call only.
 */
#include "returns/TollExpense.h"

#include "host/DatabaseRoutines.h"
#include "platform/base/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "returns/ImportChecks.h"

#include <QCoreApplication>

namespace rot::returns {

namespace {

// A positive vehicle code is bound as it is; 0 (Viagem's "no vehicle") or a negative code binds a
// null value, so 0 leaves CODIGO_EQUIPAMENTO null.
db::Value vehicleValue(int codigo)
{
    return codigo > 0 ? db::Value(codigo) : db::Value();
}
} // namespace

TollExpense::TollExpense(db::Database &db, ImportChecks &checks, double idTipoDespesaPedagio)
    : m_db(db), m_checks(checks), m_idTipoDespesaPedagio(idTipoDespesaPedagio)
{
}

// Each record carries order 0 and the trip's load and plate, and it adds one to the count that
// lancarDespesaPedagio returns.
void TollExpense::registra(const Viagem &viagem, const QString &texto)
{
    m_checks.registraInconsistencia(viagem.romaneio, 0, viagem.codigoEmpresa, viagem.placa, texto);
    ++m_registradas;
}

// Only std::exception is caught: after the rollback its message is recorded and the call returns
// normally, so the caller goes on to its next step. Any other exception type leaves this call.
void TollExpense::undoneAloneOnFailure(const Viagem &viagem, const std::function<void()> &statement)
{
    // A savepoint inside the import's transaction: PostgreSQL would otherwise
    // refuse every later statement of the import.
    db::TransactionGuard savepoint(m_db);
    try {
        statement();
    } catch (const std::exception &error) {
        savepoint.rollback();
        registra(viagem, messageOf(error));
        return;
    }
    // Reached only when the statement threw nothing, so the statement's work is kept inside the
    // outer transaction.
    savepoint.commit();
}

// Yields SEQUENCIAL_CONTROLE of the first row returned for the load, or 0 when the load has no
// header; callers read 0 as "no header".
double TollExpense::controleDoRomaneio(double romaneio)
{
    db::Query verifica(m_db, QStringLiteral(
        "SELECT * FROM ORVEX_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    verifica.setParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
    verifica.open();
    return verifica.recordCount() > 0 ? verifica.value(0, QStringLiteral("SEQUENCIAL_CONTROLE")).toDouble() : 0;
}

int TollExpense::lancarDespesaPedagio(const Viagem &viagem)
{
    m_registradas = 0;
    // Written as !(x > 0), this returns 0 for zero, negative and NaN ids alike: no toll is written
    // and no inconsistency is counted.
    if (!(m_idTipoDespesaPedagio > 0))
        return 0;

    double categoria = 0;
    {
        db::Query query(m_db, QStringLiteral(
            "SELECT p.id_categoria_viagem FROM orvex_ven.parametros p WHERE p.codigo_empresa = :codigo_empresa"));
        query.setParam(QStringLiteral("codigo_empresa"), viagem.codigoEmpresa);
        query.open();
        // When the parameters row is missing or its category is null, categoria stays 0, and that
        // 0 is still bound as ID_CATEGORIA_VIAGEM if a header is inserted.
        if (query.recordCount() == 0 || query.value(0, 0).isNull())
            registra(viagem, tr("Não foi configurado a Categoria de Viagem no Parametros de Vendas."));
        else
            categoria = query.value(0, 0).toDouble();
    }

    db::Value grupo;
    bool necessitaAprovacao = false;
    {
        db::Query query(m_db, QStringLiteral(
            "SELECT ID_GRUPO_DESPESA, NECESSITA_APROVACAO FROM ORVEX_FRO.TIPO_DESPESA"
            " WHERE SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA"));
        query.setParam(QStringLiteral("SEQUENCIAL_TIPO_DESPESA"), m_idTipoDespesaPedagio);
        query.open();
        // A missing expense type records nothing: grupo stays null and necessitaAprovacao stays
        // false, so the item gets a null group and situation 'A'.
        if (query.recordCount() > 0) {
            grupo = query.value(0, 0);
            // Only the value 1 asks for approval; any other value, null included, counts as no.
            necessitaAprovacao = query.value(0, 1).toInt() == 1;
        }
    }

    double controle = controleDoRomaneio(viagem.romaneio);
    // An existing header is updated outside a savepoint, so a failure here leaves the function.
    // The update matches every header row of the load, resets KM_INICIAL to 0 and leaves
    // DATA_VIAGEM, the owner and the category as they were.
    if (controle > 0) {
        db::Query update(m_db, QStringLiteral(
            "UPDATE ORVEX_FRO.LANCAMENTO_DESPESA SET CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO, KM_INICIAL = 0,"
            " KM_FINAL = :KM_FINAL, DATA_FINAL_VIAGEM = :DATA_FINAL_VIAGEM, QUANTIDADE_ENTREGA = :QUANTIDADE_ENTREGA"
            " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
        update.setParam(QStringLiteral("CODIGO_EQUIPAMENTO"), vehicleValue(viagem.codigoVeiculo));
        update.setParam(QStringLiteral("KM_FINAL"), viagem.kmFinal);
        update.setParam(QStringLiteral("DATA_FINAL_VIAGEM"), viagem.dataFinalViagem);
        update.setParam(QStringLiteral("QUANTIDADE_ENTREGA"), viagem.quantidadeEntregas);
        update.setParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), viagem.romaneio);
        update.exec();
    } else {
        undoneAloneOnFailure(viagem, [&] {
            const double novo = ProximoSequencial(m_db, QStringLiteral("ORVEX_FRO.SQ_LANCAMENTO_DESPESA"));
            db::Query insert(m_db, QStringLiteral(
                "INSERT INTO ORVEX_FRO.LANCAMENTO_DESPESA (SEQUENCIAL_CONTROLE, CODIGO_EQUIPAMENTO,"
                " CODIGO_PROPRIETARIO, DATA_VIAGEM, DATA_FINAL_VIAGEM, QUANTIDADE_ENTREGA, KM_INICIAL, KM_FINAL,"
                " SEQUENCIAL_ROMANEIO, ID_CATEGORIA_VIAGEM)"
                " VALUES (:SEQUENCIAL_CONTROLE, :CODIGO_EQUIPAMENTO, :CODIGO_PROPRIETARIO, :DATA_VIAGEM,"
                " :DATA_FINAL_VIAGEM, :QUANTIDADE_ENTREGA, :KM_INICIAL, :KM_FINAL, :SEQUENCIAL_ROMANEIO,"
                " :ID_CATEGORIA_VIAGEM)"));
            insert.setParam(QStringLiteral("SEQUENCIAL_CONTROLE"), novo);
            insert.setParam(QStringLiteral("CODIGO_EQUIPAMENTO"), vehicleValue(viagem.codigoVeiculo));
            // The owner is looked up with the vehicle code as given, including 0, although the
            // vehicle itself is bound as null when the code is 0.
            insert.setParam(QStringLiteral("CODIGO_PROPRIETARIO"),
                            BuscaValor(m_db, QStringLiteral("ORVEX_FRO.EQUIPAMENTO"), QStringLiteral("CODIGO_PROPRIETARIO"),
                                       QStringLiteral("CODIGO_EQUIPAMENTO"), viagem.codigoVeiculo));
            insert.setParam(QStringLiteral("DATA_VIAGEM"), viagem.dataViagem);
            insert.setParam(QStringLiteral("DATA_FINAL_VIAGEM"), viagem.dataFinalViagem);
            insert.setParam(QStringLiteral("QUANTIDADE_ENTREGA"), viagem.quantidadeEntregas);
            insert.setParam(QStringLiteral("KM_INICIAL"), viagem.kmInicial);
            insert.setParam(QStringLiteral("KM_FINAL"), viagem.kmFinal);
            insert.setParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), viagem.romaneio);
            insert.setParam(QStringLiteral("ID_CATEGORIA_VIAGEM"), categoria);
            insert.exec();
        });
        // Re-read after the insert; if the insert failed and was rolled back, controle stays 0 and
        // the item step below binds a null control number.
        controle = controleDoRomaneio(viagem.romaneio);
    }

    db::Value fornecedor;
    {
        db::Query query(m_db, QStringLiteral(
            "SELECT f.codigo_fornecedor FROM orvex_fis.empresa emp"
            "  JOIN orvex_ven.entidade et ON et.cpf_cnpj = emp.cgc"
            "  JOIN orvex_mat.fornecedor f ON f.id_entidade = et.id_entidade"
            " WHERE emp.codigo_empresa = :codigo_empresa"));
        query.setParam(QStringLiteral("codigo_empresa"), viagem.codigoEmpresa);
        query.open();
        // Only the first supplier row is used; with none, the item is written with a null
        // CODIGO_FORNECEDOR after the inconsistency is recorded.
        if (query.recordCount() == 0)
            registra(viagem, tr("Não Existe nenhuma Fornecedor vinculados a Empresa."));
        else
            fornecedor = query.value(0, 0);
    }

    // Update first and insert only when no row changed, so a re-imported load overwrites its
    // existing toll item instead of adding a second one. Both statements share one savepoint, so a
    // failure undoes the whole item step.
    undoneAloneOnFailure(viagem, [&] {
        const QString valores = QStringLiteral(
            "DATA_OCORRENCIA = :DATA_OCORRENCIA, VALOR_DESPESA = :VALOR_DESPESA, ID_GRUPO_DESPESA = :ID_GRUPO_DESPESA,"
            " ORIGEM = 'A', CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, SITUACAO_APROVACAO = :SITUACAO_APROVACAO,"
            " DATA_CRIACAO = ORVEX.SYSDATE(), USUARIO_CRIACAO = ORVEX.USUARIO()");
        const auto bind = [&](db::Query &q) {
            // A control of 0 binds null, so the UPDATE matches no row (NULL never compares equal)
            // and the INSERT runs with a null control number.
            q.setParam(QStringLiteral("SEQUENCIAL_CONTROLE"), controle > 0 ? db::Value(controle) : db::Value());
            q.setParam(QStringLiteral("SEQUENCIAL_TIPO_DESPESA"), m_idTipoDespesaPedagio);
            q.setParam(QStringLiteral("DATA_OCORRENCIA"), viagem.dataViagem);
            q.setParam(QStringLiteral("VALOR_DESPESA"), viagem.valorPedagio);
            q.setParam(QStringLiteral("ID_GRUPO_DESPESA"), grupo);
            q.setParam(QStringLiteral("CODIGO_FORNECEDOR"), fornecedor);
            q.setParam(QStringLiteral("SITUACAO_APROVACAO"),
                       necessitaAprovacao ? QStringLiteral("P") : QStringLiteral("A"));
        };
        db::Query update(m_db, QStringLiteral("UPDATE ORVEX_FRO.ITEM_LANCAMENTO_DESPESA SET ") + valores
                                   + QStringLiteral(" WHERE SEQUENCIAL_CONTROLE = :SEQUENCIAL_CONTROLE"
                                                    " AND SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA"));
        bind(update);
        if (update.exec() > 0)
            return;
        db::Query insert(m_db, QStringLiteral(
            "INSERT INTO ORVEX_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE,"
            " SEQUENCIAL_TIPO_DESPESA, DATA_OCORRENCIA, VALOR_DESPESA, ID_GRUPO_DESPESA, ORIGEM, CODIGO_FORNECEDOR,"
            " SITUACAO_APROVACAO, DATA_CRIACAO, USUARIO_CRIACAO)"
            " VALUES (nextval('orvex_fro.sq_item_lancamento_despesa'), :SEQUENCIAL_CONTROLE, :SEQUENCIAL_TIPO_DESPESA,"
            " :DATA_OCORRENCIA, :VALOR_DESPESA, :ID_GRUPO_DESPESA, 'A', :CODIGO_FORNECEDOR, :SITUACAO_APROVACAO,"
            " ORVEX.SYSDATE(), ORVEX.USUARIO())"));
        bind(insert);
        insert.exec();
    });
    // The count includes the messages of statements that failed inside savepoints.
    return m_registradas;
}

} // namespace rot::returns
