/*
 * Provides the postal-code form. Consulta looks up a single code, while Localizar searches by
 * address and lists the matches in a grid, from which Pesquisa looks up the chosen one. Both go
 * through one CepLookup, built on first use over a CepService on the form's HttpClient. Consulta
 * keeps the last data it found in m_dados for Dados, and turns any std::exception into the code 9.
 */
#include "registration/widgets/PesquisaCep.h"

#include "platform/db/DataSet.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/EventGuard.h"
#include "platform/widgets/grid/DataGrid.h"
#include "registration/CadastroAnswer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot::registration {

// The addresses the service answered, as the grid shows them.
class CepList : public db::DataSet {
public:
    // Filling with an empty list gives the grid its five columns before any search.
    explicit CepList(QObject *parent) : db::DataSet(nullptr, parent) { fill({}); }

    void fill(const std::vector<CepStruct> &achados)
    {
        // Values go in row by row, five per address in the order of the field list; for example,
        // two addresses make ten values.
        std::vector<db::Value> values;
        values.reserve(achados.size() * 5);
        for (const CepStruct &c : achados) {
            values.emplace_back(formatCep(c.cep));
            values.emplace_back(c.endereco);
            values.emplace_back(c.bairro);
            values.emplace_back(c.nome_munic);
            values.emplace_back(c.uf);
        }
        load({QStringLiteral("CEP"), QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("MUNICIPIO"),
              QStringLiteral("UF")},
             std::move(values));
    }
};

TF_CEP::TF_CEP(db::Database &db, QWidget *parent)
    : TF_Single_Form5(parent),
      m_db(db),
      m_http(std::make_unique<net::HttpClient>()),
      m_lista(new CepList(this))
{
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(tr("Pesquisa CEP"));
    resize(760, 480);

    auto *layout = new QVBoxLayout(clientArea());
    auto *campos = new QFormLayout;
    const auto edit = [&](const char *name, const QString &caption) {
        auto *e = new QLineEdit(clientArea());
        e->setObjectName(QLatin1String(name));
        campos->addRow(caption, e);
        return e;
    };
    m_endereco = edit("edtEndereco", tr("Endereço"));
    m_bairro = edit("edtBairro", tr("Bairro"));
    m_municipio = edit("edtMunicipio", tr("Município"));
    m_uf = edit("edtUF", tr("UF"));
    m_uf->setMaxLength(2);
    m_limite = new QSpinBox(clientArea());
    m_limite->setObjectName(QStringLiteral("edtLimite"));
    // The value is passed to pesquisaEndereco as its limit argument.
    m_limite->setRange(1, 9999);
    m_limite->setValue(30);
    campos->addRow(tr("Limitar ao máximo"), m_limite);
    layout->addLayout(campos);

    m_localizar = new QPushButton(tr("&Localizar"), clientArea());
    m_localizar->setObjectName(QStringLiteral("btnLocalizar"));
    layout->addWidget(m_localizar, 0, Qt::AlignLeft);

    m_grid = new ui::DataGrid(clientArea());
    m_grid->setObjectName(QStringLiteral("grdCep"));
    m_grid->setDataSet(m_lista);
    m_grid->addColumn({QStringLiteral("grdCepCEP"), QStringLiteral("CEP"), tr("CEP"), true, false, {}, 90});
    m_grid->addColumn({QStringLiteral("grdCepENDERECO"), QStringLiteral("ENDERECO"), tr("Endereco"), true, false, {}, 260});
    m_grid->addColumn({QStringLiteral("grdCepBAIRRO"), QStringLiteral("BAIRRO"), tr("Bairro"), true, false, {}, 150});
    m_grid->addColumn({QStringLiteral("grdCepMUNICIPIO"), QStringLiteral("MUNICIPIO"), tr("Municipio"), true, false, {}, 150});
    m_grid->addColumn({QStringLiteral("grdCepUF"), QStringLiteral("UF"), tr("UF"), true, false, {}, 40});
    m_grid->view().setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grid, 1);

    auto *botoes = new QHBoxLayout;
    m_ok = new QPushButton(tr("&OK"), clientArea());
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancela = new QPushButton(tr("&Cancela"), clientArea());
    m_cancela->setObjectName(QStringLiteral("btnCancela"));
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancela);
    layout->addLayout(botoes);

    // The search is also on the tool bar's menu.
    auto *menu = new QMenu(this);
    QAction *localizar = menu->addAction(tr("&Localizar"));
    localizar->setObjectName(QStringLiteral("Localizar1"));
    auto *menuButton = addToolButton(QStringLiteral("B_Menu"), tr("&Opções"), tr("Opções"));
    menuButton->setMenu(menu);
    menuButton->setPopupMode(QToolButton::InstantPopup);

    const auto search = [this] { ui::guarded(this, [this] { Localizar(); }); };
    connect(m_localizar, &QPushButton::clicked, this, search);
    connect(localizar, &QAction::triggered, this, search);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancela, &QPushButton::clicked, this, &QDialog::reject);
    // A double click accepts like OK, so Pesquisa looks up the row that has focus.
    connect(&m_grid->view(), &QAbstractItemView::doubleClicked, this, &QDialog::accept);
}

TF_CEP::~TF_CEP() = default;

CepLookup &TF_CEP::lookup()
{
    // Both are built on first use only. If a constructor throws, m_lookup stays empty and the next
    // call tries again. m_service is declared before m_lookup, so it is destroyed after the lookup
    // built over it.
    if (!m_lookup) {
        m_service = std::make_unique<CepService>(*m_http);
        m_lookup = std::make_unique<CepLookup>(m_db, *m_service);
    }
    return *m_lookup;
}

int TF_CEP::Consulta(const QString &pCEP)
{
    // Cleared first, so a failed or not-found lookup never leaves the previous address in Dados.
    m_dados = TDadosCEP();
    // Starts at 9, so any std::exception, including one from building the service, returns 9 with
    // Dados empty. Prosseguir treats 9 as a communication failure.
    int resultado = 9;
    try {
        resultado = lookup().Consulta(pCEP);
        m_dados = lookup().Dados();
    } catch (const std::exception &) {
        // No service address: a communication error like any other.
    }
    return resultado;
}

void TF_CEP::SincronizaTabelas()
{
    // Unlike in Consulta, exceptions here reach the caller.
    lookup().SincronizaTabelas();
}

int TF_CEP::Pesquisa()
{
    // -2 marks a cancel, distinct from Consulta's -1 and 9.
    if (exec() != QDialog::Accepted)
        return -2;
    // OK on an empty list gives row -1, so Pesquisa returns -1 without a lookup. Otherwise the CEP
    // shown in the grid is looked up again with Consulta.
    const int row = m_grid->focusedDataRow();
    // OK without a chosen address finds nothing.
    return row >= 0 ? Consulta(m_lista->value(row, QStringLiteral("CEP")).toText()) : -1;
}

void TF_CEP::Localizar()
{
    // Replaces the whole list with the new matches. Exceptions from lookup() are not caught here.
    m_lista->fill(lookup().pesquisaEndereco(m_endereco->text(), m_bairro->text(), m_municipio->text(), m_uf->text(),
                                            m_limite->value()));
    // Focusing the first match makes it the row that OK would pick.
    if (m_grid->visibleRowCount() > 0)
        m_grid->focusRow(0);
    m_grid->view().setFocus();
}

} // namespace rot::registration
