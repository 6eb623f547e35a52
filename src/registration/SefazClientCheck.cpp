/*
 * Checks at SEFAZ the clients of the orders that are flagged for consultation and ticked. It
 * records the outcome in the database and reports one result line per checked order.
 * consultarDadosSefaz walks the dataset with change notifications held back and progress shown,
 * and passes each qualifying row to consultaLinha. consultaLinha marks non-company clients enabled
 * without asking SEFAZ. Other clients go through CnpjConsultation, and desfecho maps the result
 * code to what is written and shown: an occurrence, a block history for not-enabled clients, and
 * the order's SINTEGRA situation. Errors other than a lost connection turn into an error line, and
 * the walk goes on.
 */
#include "registration/SefazClientCheck.h"

#include "platform/base/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/Progress.h"
#include "registration/CnpjConsultation.h"

#include <QCoreApplication>

namespace rot::registration {

namespace {

// What a result code writes and shows.
struct Desfecho {
    QString historico;
    // True only for the not-enabled result. It adds a block history and unticks the order.
    bool bloqueia;
    // The letter written to the order's SITUACAO_SINTEGRA.
    QString situacaoSintegra;
    QString situacao;
    QString cor;
    bool guardaResposta = true; // the answer is kept with the occurrence
};

// Not found is shown as "ISENTO" but is treated like enabled: written as H, not blocked. The
// default branch covers 9 and any other code. It writes N, shows black and keeps no answer with
// the occurrence.
Desfecho desfecho(int resultado)
{
    const QString consultado = SefazClientCheck::tr("Consulta Automática Sefaz");
    switch (resultado) {
    case kHabilitado:
        return {consultado, false, QStringLiteral("H"), SefazClientCheck::tr("HABILITADO"), QStringLiteral("Green")};
    case kNaoHabilitado:
        return {consultado, true, QStringLiteral("B"), SefazClientCheck::tr("BLOQUEADO"), QStringLiteral("Red")};
    case kNaoEncontrado:
        return {consultado, false, QStringLiteral("H"), SefazClientCheck::tr("ISENTO"), QStringLiteral("Green")};
    case kUfSemWebservice:
        return {consultado, false, QStringLiteral("H"), SefazClientCheck::tr("UF sem Webservice"), QStringLiteral("Green")};
    default:
        return {SefazClientCheck::tr("Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na "
                   "Internet."),
                false, QStringLiteral("N"), SefazClientCheck::tr("NAO CONSULTADO"), QStringLiteral("clBlack"), false};
    }
}

// The client code is right-justified to eight columns and not cut: code 123 and name ACME give "
// 123-ACME".
QString clienteTexto(const db::DataSet &pedidos, int row)
{
    return pedidos.value(row, QStringLiteral("CODIGO_CLIENTE")).toText().rightJustified(8, QLatin1Char(' '))
           + QLatin1Char('-') + pedidos.value(row, QStringLiteral("RAZAO_SOCIAL")).toText();
}

// The list's grid is not told of each edit while the check walks it.
class ControlsDisabled {
public:
    explicit ControlsDisabled(db::DataSet &dataSet) : m_dataSet(dataSet) { m_dataSet.beginBulkEdit(); }
    // The destructor ends bulk editing on every way out of the walk, including when a lost
    // connection is rethrown.
    ~ControlsDisabled() { m_dataSet.endBulkEdit(); }
    ControlsDisabled(const ControlsDisabled &) = delete;
    ControlsDisabled &operator=(const ControlsDisabled &) = delete;

private:
    db::DataSet &m_dataSet;
};
} // namespace

SefazClientCheck::SefazClientCheck(db::Database &db, CnpjConsultation &consultation, ui::Progress &progress)
    : m_db(db), m_consultation(consultation), m_progress(progress)
{
}

QStringList SefazClientCheck::listFields()
{
    // These are the nine fields that the check reads or writes in the order dataset.
    return {QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONADO"), QStringLiteral("CONSULTA_SEFAZ"),
            QStringLiteral("CODIGO_CLIENTE"),    QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("TIPO_PESSOA"),
            QStringLiteral("CGC"),               QStringLiteral("UF"),          QStringLiteral("CODIGO_EMPRESA")};
}

// Uses the same test as the walk: a positive CONSULTA_SEFAZ on a row whose SELECIONADO is 1. A
// closed dataset has nothing to check.
bool SefazClientCheck::temPedidosParaConsultar(const db::DataSet &pedidos)
{
    if (!pedidos.isOpen())
        return false;
    const int consulta = pedidos.requireField(QStringLiteral("CONSULTA_SEFAZ"));
    const int selecionado = pedidos.requireField(QStringLiteral("SELECIONADO"));
    for (int row = 0; row < pedidos.recordCount(); ++row)
        if (pedidos.value(row, consulta).toDouble() > 0 && pedidos.value(row, selecionado).toInt() == 1)
            return true;
    return false;
}

void SefazClientCheck::consultarDadosSefaz(db::DataSet &pedidos, const Linha &linha)
{
    if (!pedidos.isOpen() || pedidos.recordCount() == 0)
        return;
    const int consulta = pedidos.requireField(QStringLiteral("CONSULTA_SEFAZ"));
    const int selecionado = pedidos.requireField(QStringLiteral("SELECIONADO"));
    const int sequencial = pedidos.requireField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    ControlsDisabled disabled(pedidos);
    // The progress range counts every row, and the position advances for skipped rows too, so the
    // bar ends full.
    m_progress.showProgress(pedidos.recordCount(), QString());
    for (int row = 0; row < pedidos.recordCount(); ++row) {
        m_progress.setPosition(row + 1);
        // Rows failing the test produce no line and no writes.
        if (!(pedidos.value(row, consulta).toDouble() > 0 && pedidos.value(row, selecionado).toInt() == 1))
            continue;
        m_progress.setLabel(tr("Consultando o Pedido... ") + pedidos.value(row, sequencial).toText());
        LinhaConsulta resultado;
        try {
            // CnpjConsultation raises only on a database error, so errors caught here come from
            // the database work of this row.
            resultado = consultaLinha(pedidos, row);
        } catch (const db::ConnectionLost &) {
            throw; // no row can be checked or recorded any more
        } catch (const std::exception &) {
            // Writes already made for the row stay; the row stays ticked.
            resultado = {pedidos.value(row, sequencial).toDouble(), clienteTexto(pedidos, row),
                         tr("***ERRO NA CONSULTA A SEFAZ***"), tr("NÃO"), QStringLiteral("Red")};
        }
        // The callback runs once per checked row, error lines included.
        linha(resultado);
    }
}

LinhaConsulta SefazClientCheck::consultaLinha(db::DataSet &pedidos, int row)
{
    const double pedido = pedidos.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    LinhaConsulta linha{pedido, clienteTexto(pedidos, row), {}, tr("NÃO"), {}};
    // Only companies are registered at SEFAZ.
    if (pedidos.value(row, QStringLiteral("TIPO_PESSOA")).toText() != QLatin1String("J")) {
        // Non-company clients get no consultation, no occurrence and no block. Only the order's
        // situation is set to H.
        gravaSituacao(pedido, QStringLiteral("H"));
        linha.situacao = tr("HABILITADO");
        linha.cor = QStringLiteral("Green");
        return linha;
    }
    const double cliente = pedidos.value(row, QStringLiteral("CODIGO_CLIENTE")).toDouble();
    const QString cnpj = pedidos.value(row, QStringLiteral("CGC")).toText();
    const int resultado = m_consultation.ConsultaCNPJ(cnpj, pedidos.value(row, QStringLiteral("UF")).toText(),
                                                      pedidos.value(row, QStringLiteral("CODIGO_EMPRESA")).toDouble());
    const Desfecho d = desfecho(resultado);
    // What came back from a consultation that failed is no register answer to keep.
    registraOcorrencia(cliente, d.historico, cnpj, d.guardaResposta ? m_consultation.XMLCadastro().XML : QString());
    // Only the not-enabled result reaches this line with bloqueia set.
    if (d.bloqueia)
        registraBloqueio(cliente);
    // Written after the occurrence and the block. If either of those raises, the order's situation
    // is left as it was.
    gravaSituacao(pedido, d.situacaoSintegra);
    if (d.bloqueia)
        pedidos.setValue(row, pedidos.requireField(QStringLiteral("SELECIONADO")), 0);
    linha.situacao = d.situacao;
    linha.bloqueado = d.bloqueia ? tr("SIM") : tr("NÃO");
    linha.cor = d.cor;
    return linha;
}

// Adds a client occurrence of consultation type 'Z' at the server's time and user. An empty xml
// stores null in both the file name and the file.
void SefazClientCheck::registraOcorrencia(double cliente, const QString &historico, const QString &cnpj,
                                          const QString &xml)
{
    db::Query q(m_db, QStringLiteral(
        "INSERT INTO ORVEX_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA,"
        " TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)"
        " VALUES (NEXTVAL('ORVEX_FIN.SQ_OCORRENCIA_CLIENTE'), :CODIGO_CLIENTE, ORVEX.SYSDATE(), 'Z', 0, :HISTORICO,"
        " ORVEX.SYSDATE(), ORVEX.USUARIO(), :NOME_ARQUIVO, :ARQUIVO)"));
    q.setParam(QStringLiteral("CODIGO_CLIENTE"), cliente);
    q.setParam(QStringLiteral("HISTORICO"), historico);
    // The answer is kept as a file named by the CNPJ as the order has it and the local date.
    const bool comXml = !xml.isEmpty();
    // The file name is the CNPJ exactly as stored on the order, then the local date as ddMMyyyy,
    // then ".xml".
    q.setParam(QStringLiteral("NOME_ARQUIVO"),
               comXml ? db::Value(cnpj + Clock::now().date().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"))
                      : db::Value());
    q.setParam(QStringLiteral("ARQUIVO"), comXml ? db::Value(xml) : db::Value());
    q.exec();
}

// Records a block of type 'B' with a fixed motive text and motive type 7 at the server's time and
// user.
void SefazClientCheck::registraBloqueio(double cliente)
{
    db::Query q(m_db, QStringLiteral(
        "INSERT INTO ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE,"
        " USUARIO, TIPO_MOTIVO)"
        " VALUES (NEXTVAL('ORVEX_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE'), ORVEX.SYSDATE(), 'NEGATIVADO - INATIVO NA SEFAZ',"
        " 'B', :CODIGO_CLIENTE, ORVEX.USUARIO(), 7)"));
    q.setParam(QStringLiteral("CODIGO_CLIENTE"), cliente);
    q.exec();
}

void SefazClientCheck::gravaSituacao(double pedido, const QString &situacao)
{
    // Only the order with this sequential number is updated. A number that matches no order
    // changes nothing.
    db::Query q(m_db, QStringLiteral(
        "UPDATE ORVEX_VEN.PEDIDO SET SITUACAO_SINTEGRA = :SITUACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    q.setParam(QStringLiteral("SITUACAO"), situacao);
    q.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    q.exec();
}

} // namespace rot::registration
