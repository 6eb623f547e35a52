/*
 * Asks the company's NF-e middleware, or the cached answer, for a CNPJ's SEFAZ register entry and
 * reduces it to a result code. ConsultaCNPJ resets the record and calls consulta. consulta loads
 * the access parameters, tries the cache, calls EdocClient, stores the answer, rejects error texts
 * and answers without a cStat, and then parses the answer. ConsultaCNPJ then picks the code from
 * cStat: 111 takes the parsed record, 112 walks the infCad blocks in decideMultiplos, and any
 * other value means not found. The optional label callback reports each stage.
 */
#include "registration/CnpjConsultation.h"

#include "host/DatabaseRoutines.h"
#include "host/text/TextoUtil.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"
#include "platform/net/Answer.h"
#include "platform/net/HttpClient.h"
#include "registration/CadastroAnswer.h"
#include "registration/EdocClient.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace rot::registration {

CnpjConsultation::CnpjConsultation(db::Database &db, net::HttpClient &http, Label label)
    : m_db(db), m_http(http), m_label(std::move(label))
{
}

// The label callback is optional; without one the progress texts are dropped.
void CnpjConsultation::label(const QString &text) const
{
    if (m_label)
        m_label(text);
}

// The company code is not used. Only the record and the result are reset.
void CnpjConsultation::Inicializa(double)
{
    m_cadastro = TXMLCadastro();
    m_resultado = kNaoEncontrado;
}

// Each part is joined with a single space, except the state, which follows a '-': "Rua A 10 Centro
// Campinas-SP". Empty parts still leave their separators.
QString CnpjConsultation::enderecoLinha() const
{
    return m_cadastro.Endereco + QLatin1Char(' ') + m_cadastro.Numero + QLatin1Char(' ') + m_cadastro.Bairro
           + QLatin1Char(' ') + m_cadastro.Cidade + QLatin1Char('-') + m_cadastro.UF;
}

int CnpjConsultation::ConsultaCNPJ(const QString &cnpj, const QString &uf, double codigoEmpresa)
{
    label(QCoreApplication::translate("TF_SEFAZ", "Incializando variáveis de ambiente"));
    Inicializa(codigoEmpresa);
    label(QCoreApplication::translate("TF_SEFAZ", "Manager eDoc Consultando Sefaz"));

    TXMLCadastro lido;
    bool consultado = false;
    // Any exception from consulta becomes "not consulted" with an empty cStat. MotivoRetorno keeps
    // whatever consulta had set before the exception.
    try {
        consultado = consulta(cnpj, uf, lido);
    } catch (const std::exception &) {
        lido.SituacaoRetorno.clear();
        label(QCoreApplication::translate("TF_SEFAZ", "Conexão com eDoc falhou"));
    }
    // The answer is copied before the branch because decideMultiplos reads m_cadastro.XML, and a
    // record that was not consulted still carries what came back.
    m_cadastro.XML = lido.XML;
    label(QCoreApplication::translate("TF_SEFAZ", "Analisando retorno"));
    m_cadastro.SituacaoRetorno = lido.SituacaoRetorno;
    m_cadastro.MotivoRetorno = lido.MotivoRetorno;
    label(QCoreApplication::translate("TF_SEFAZ", "Retorno: ") + lido.SituacaoRetorno + QStringLiteral(" - ")
          + lido.MotivoRetorno);

    // A failed consultation gives 9 whatever cStat was read.
    if (!consultado)
        m_resultado = kNaoConsultado;
    else if (lido.SituacaoRetorno == QLatin1String("111")) {
        // The parsed record replaces the whole record. A cSit of "1" means enabled; any other
        // value means not enabled.
        m_cadastro = lido;
        m_cadastro.CEP = formatCep(m_cadastro.CEP);
        m_resultado = m_cadastro.SituacaoCadastro == QLatin1String("1") ? kHabilitado : kNaoHabilitado;
    } else if (lido.SituacaoRetorno == QLatin1String("112"))
        m_resultado = decideMultiplos(cnpj);
    else
        m_resultado = kNaoEncontrado;
    return m_resultado;
}

// Walks the blocks of a 112 answer in order. Each block overwrites the record's fields, and the
// walk stops at the first block that either has the client's state registration or is enabled. The
// result is the situation of the last block read. Blocks with cSit 0 then 1 give enabled. Blocks 0
// and 0 with no matching registration give not enabled, with the second block's fields kept. A
// block without ender leaves the address fields of the previous block.
int CnpjConsultation::decideMultiplos(const QString &cnpj)
{
    db::Query cliente(m_db, QStringLiteral(
        "SELECT ORVEX.SO_NUMERO(C.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL FROM ORVEX_FIN.CLIENTE C"
        " WHERE ORVEX.SO_NUMERO(C.CGC) = ORVEX.SO_NUMERO(:CNPJ)"));
    cliente.setParam(QStringLiteral("CNPJ"), cnpj);
    cliente.open();
    // Only the first client row with this CNPJ is used. No client row means no registration to
    // match.
    const QString inscricao = cliente.recordCount() > 0 ? cliente.value(0, 0).toText() : QString();

    int resultado = kHabilitado; // an answer without any block
    for (const QString &bloco : infCadBlocks(m_cadastro.XML)) {
        readInfCad(bloco, m_cadastro);
        m_cadastro.CEP = formatCep(m_cadastro.CEP);
        resultado = m_cadastro.SituacaoCadastro == QLatin1String("1") ? kHabilitado : kNaoHabilitado;
        // Both sides are compared as digits only. An empty registration never matches, so only an
        // enabled block stops the walk early.
        const bool mesmaInscricao = !inscricao.isEmpty() && SomenteNumeros(m_cadastro.IE) == inscricao;
        if (mesmaInscricao || resultado == kHabilitado)
            break;
    }
    return resultado;
}

// Returns false, with the reason in MotivoRetorno, at the first step that fails.
bool CnpjConsultation::consulta(const QString &cnpj, const QString &uf, TXMLCadastro &cadastro)
{
    const std::optional<EdocAccess> acesso = EdocAccess::load(m_db);
    if (!acesso) {
        cadastro.MotivoRetorno = QCoreApplication::translate("TF_SEFAZ", "Parametros NFE não configurado para a empresa");
        return false;
    }
    CadastroCache cache(m_db);
    // A cache hit skips the middleware. The cache returns only answers that contain a cStat.
    QString resposta = cache.find(cnpj, uf);
    if (resposta.isEmpty()) {
        try {
            resposta = EdocClient(m_http).consultaCadastro(*acesso, cnpj, uf);
        } catch (const Error &erro) {
            cadastro.MotivoRetorno = erro.message();
            return false;
        }
        // The answer is stored before it is checked. store itself drops answers longer than 4000
        // characters or without a cStat.
        cache.store(cnpj, uf, resposta);
    }
    // The raw answer is kept even when it is rejected below.
    cadastro.XML = resposta;
    // The middleware exception check runs first, so an error text is reported as that text rather
    // than as an invalid answer.
    if (isMiddlewareException(resposta)) {
        cadastro.MotivoRetorno = net::quoteAnswer(middlewareExceptionText(resposta));
        return false;
    }
    if (!FindString(QStringLiteral("<cStat>"), resposta)) {
        cadastro.MotivoRetorno = net::InvalidAnswer(net::quoteAnswer(resposta)).message();
        return false;
    }
    // The city may be left empty here; cidadePorCodigo fills it from cMun.
    readCadastro(resposta, cadastro);
    cidadePorCodigo(resposta, cadastro);
    return true;
}

// Works only when the city is empty or "-" and the answer has a cMun. It reduces the code to
// digits and looks up the city description by IBGE code within the record's state. It leaves the
// city unchanged when the code is empty or the state is not two capital letters.
void CnpjConsultation::cidadePorCodigo(const QString &answer, TXMLCadastro &cadastro)
{
    if (!(cadastro.Cidade.isEmpty() || cadastro.Cidade == QLatin1String("-"))
        || !FindString(QStringLiteral("<cMun>"), answer))
        return;
    const QString codigo = SomenteNumeros(GetValueTag(QStringLiteral("cMun"), answer));
    // The state is spliced into BuscaValor's condition: only two capital letters pass.
    static const QRegularExpression estado(QStringLiteral("^[A-Z]{2}$"));
    if (codigo.isEmpty() || !estado.match(cadastro.UF).hasMatch())
        return;
    cadastro.Cidade = BuscaValor(m_db, QStringLiteral("orvex_fin.cidade"), QStringLiteral("descricao"),
                                 QStringLiteral("codigo_municipio_ibge"), db::Value(codigo.toDouble()),
                                 QStringLiteral("uf = '%1'").arg(cadastro.UF))
                          .toText();
}

} // namespace rot::registration
