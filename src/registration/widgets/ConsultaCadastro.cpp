/*
 * Looks up a CNPJ's register entry through CnpjConsultation and shows the name, address and CEP it
 * found. When the consultation succeeds, it checks that CEP with TF_CEP and offers the postal
 * address as a second choice. Callers either run ConsultaCNPJ directly or open the dialog with
 * ConsultaNovoCNPJ, which resets the state and returns the Resultado that Prosseguir leaves.
 * Confirmar may overwrite the consultation's address with the postal one before accepting, so
 * callers read the chosen address from XMLCadastro after exec.
 */
#include "registration/widgets/ConsultaCadastro.h"

#include "platform/net/HttpClient.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventGuard.h"
#include "registration/CnpjConsultation.h"
#include "registration/widgets/PesquisaCep.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rot::registration {

TF_SEFAZ::TF_SEFAZ(db::Database &db, QWidget *parent)
    : TF_Single_Form5(parent),
      m_http(std::make_unique<net::HttpClient>()),
      m_cep(new TF_CEP(db, this))
{
    // The steps of a consultation are painted as they happen.
    m_consulta = std::make_unique<CnpjConsultation>(db, *m_http, [this](const QString &texto) {
        // The callback reads m_progresso, which is created further down, so the consultation must
        // not report a step before the constructor has built that label. processEvents repaints
        // the label while the consultation holds the event loop.
        m_progresso->setText(texto);
        QApplication::processEvents();
    });
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(tr("Consulta Cadastro"));
    resize(560, 320);

    auto *layout = new QVBoxLayout(clientArea());
    auto *consulta = new QFormLayout;
    m_lblDocumento = new QLabel(clientArea());
    m_lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    m_documento = new QLineEdit(clientArea());
    m_documento->setObjectName(QStringLiteral("edtDocumento"));
    // The document is never typed here: showEvent copies Documento, which the callers set, into
    // this field.
    m_documento->setReadOnly(true);
    consulta->addRow(m_lblDocumento, m_documento);
    m_uf = new QComboBox(clientArea());
    m_uf->setObjectName(QStringLiteral("cbUF"));
    m_uf->setEditable(false);
    m_uf->addItems({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"});
    consulta->addRow(tr("UF"), m_uf);
    layout->addLayout(consulta);
    m_prosseguir = new QPushButton(tr("&Prosseguir"), clientArea());
    m_prosseguir->setObjectName(QStringLiteral("btnProsseguir"));
    layout->addWidget(m_prosseguir, 0, Qt::AlignLeft);
    m_progresso = new QLabel(clientArea());
    m_progresso->setObjectName(QStringLiteral("LProgresso"));
    m_progresso->setWordWrap(true);
    layout->addWidget(m_progresso);

    m_resultado = new QWidget(clientArea());
    m_resultado->setObjectName(QStringLiteral("pnlResultado"));
    auto *resultado = new QVBoxLayout(m_resultado);
    m_nome = new QLabel(m_resultado);
    m_nome->setObjectName(QStringLiteral("L_nome"));
    m_endereco1 = new QRadioButton(m_resultado);
    m_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    // The consultation's address is the default choice, so Confirmar keeps it unless the user
    // ticks the postal address.
    m_endereco1->setChecked(true);
    m_endereco2 = new QRadioButton(m_resultado);
    m_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    m_lcep = new QLabel(m_resultado);
    m_lcep->setObjectName(QStringLiteral("L_cep"));
    m_confirmar = new QPushButton(tr("C&onfirmar"), m_resultado);
    m_confirmar->setObjectName(QStringLiteral("btnConfirmar"));
    // Confirming becomes possible only after Prosseguir reaches a result the user may accept.
    m_confirmar->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(m_nome), static_cast<QWidget *>(m_endereco1),
                       static_cast<QWidget *>(m_endereco2), static_cast<QWidget *>(m_lcep)})
        resultado->addWidget(w);
    resultado->addWidget(m_confirmar, 0, Qt::AlignRight);
    layout->addWidget(m_resultado);
    layout->addStretch();

    connect(m_prosseguir, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { Prosseguir(); }); });
    connect(m_confirmar, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { Confirmar(); }); });
}

TF_SEFAZ::~TF_SEFAZ() = default;

const TXMLCadastro &TF_SEFAZ::XMLCadastro() const
{
    return m_consulta->XMLCadastro();
}

void TF_SEFAZ::Inicializa(double codigoEmpresa)
{
    m_codigoEmpresa = codigoEmpresa;
    m_consulta->Inicializa(codigoEmpresa);
    // -1 is kNaoEncontrado, and ConsultaNovoCNPJ returns it when the dialog closes before any
    // Prosseguir.
    Resultado = -1;
}

QString TF_SEFAZ::NomeDocumento() const
{
    switch (TipoDocumento) {
    case tdIE:
        return QStringLiteral("IE");
    case tdCPF:
        return QStringLiteral("CPF");
    default:
        return QStringLiteral("CNPJ");
    }
}

int TF_SEFAZ::ConsultaCNPJ(const QString &cnpj, const QString &uf, double codigoEmpresa)
{
    m_codigoEmpresa = codigoEmpresa;
    TipoDocumento = tdCNPJ;
    Documento = cnpj;
    const int resultado = m_consulta->ConsultaCNPJ(cnpj, uf, codigoEmpresa);
    // This fills the result labels, and it is how Prosseguir's panel gets the entry that was
    // found.
    mostraCadastro();
    return resultado;
}

int TF_SEFAZ::ConsultaNovoCNPJ(const QString &cnpj, double codigoEmpresa)
{
    Inicializa(codigoEmpresa);
    TipoDocumento = tdCNPJ;
    Documento = cnpj;
    // Blocks until accept or reject. Resultado is then whatever the last Prosseguir left: for
    // example 9 after a failed consultation the user chose not to repeat, or -1 if Prosseguir
    // never ran.
    exec();
    return Resultado;
}

void TF_SEFAZ::showEvent(QShowEvent *event)
{
    m_lblDocumento->setText(NomeDocumento());
    m_documento->setText(Documento);
    // Every showing starts with the result panel hidden and confirming off, so a result left from
    // an earlier use of the form cannot be confirmed.
    m_resultado->hide();
    m_confirmar->setEnabled(false);
    adjustSize();
    TF_Single_Form5::showEvent(event);
}

void TF_SEFAZ::mostraCadastro()
{
    const TXMLCadastro &c = XMLCadastro();
    m_nome->setText(c.Nome);
    m_endereco1->setText(m_consulta->enderecoLinha());
    m_lcep->setText(c.CEP);
}

void TF_SEFAZ::Prosseguir()
{
    Resultado = ConsultaCNPJ(Documento, m_uf->currentText(), m_codigoEmpresa);
    // The postal choice is cleared and disabled on each attempt, so an address from an earlier
    // search is never offered.
    m_endereco1->setChecked(true);
    m_endereco2->setText(QString());
    m_endereco2->setEnabled(false);
    // The postal service confirms the CEP found; the consultation's own result stands when it does.
    if ((Resultado == kHabilitado || Resultado == kNaoHabilitado) && !XMLCadastro().CEP.isEmpty()) {
        m_progresso->setText(tr("Validando CEP..."));
        QApplication::processEvents();
        // For example, the consultation gives 1 with a CEP. If TF_CEP returns 0, Resultado stays 1
        // and the postal address becomes the enabled second choice. If it returns -1, Resultado
        // becomes 3. For 9 or any other code, Resultado becomes kNaoConsultado and the panel stays
        // closed.
        switch (m_cep->Consulta(XMLCadastro().CEP)) {
        case -1:
            m_progresso->setText(tr("CEP não encontrado!"));
            m_endereco2->setText(tr("CEP não encontrado!"));
            Resultado = kCepNaoEncontrado;
            break;
        case 0: {
            m_progresso->setText(tr("Escolha o endereço e clique em \"Confirmar\"."));
            const TDadosCEP &d = m_cep->Dados();
            m_endereco2->setText(d.Endereco + QLatin1Char(' ') + d.Bairro + QLatin1Char(' ') + d.Municipio
                                 + QLatin1Char('-') + d.UF);
            m_endereco2->setEnabled(true);
            break;
        }
        default:
            m_progresso->setText(tr("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e "
                                    "tente consultar novamente."));
            Resultado = kNaoConsultado;
            break;
        }
    }
    // An empty CEP skips the check above, so 0 or 1 still opens the panel. Any other result falls
    // through to the question below.
    if (Resultado == kHabilitado || Resultado == kNaoHabilitado || Resultado == kCepNaoEncontrado) {
        m_resultado->show();
        m_confirmar->setEnabled(true);
        adjustSize();
        return;
    }
    // Yes leaves the dialog open for another state. No rejects it, and ConsultaNovoCNPJ then
    // returns the failing result.
    if (ui::DialogService::current().confirm(tr("Deseja efetuar nova consulta?")))
        m_uf->setFocus();
    else
        reject();
}

void TF_SEFAZ::Confirmar()
{
    // Callers that read XMLCadastro after the dialog see the postal address when it was chosen,
    // with Numero emptied rather than keeping the consultation's number.
    if (m_endereco2->isChecked()) {
        const TDadosCEP &d = m_cep->Dados();
        TXMLCadastro &c = m_consulta->XMLCadastro();
        c.Endereco = d.Endereco;
        c.Bairro = d.Bairro;
        c.Cidade = d.Municipio;
        c.UF = d.UF;
        c.Numero.clear();
    }
    accept();
}

} // namespace rot::registration
