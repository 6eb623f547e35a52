// The "Consulta Cadastro" and "Pesquisa CEP" screens on the sandbox's NF-e
// middleware and postal-code service: what each outcome shows, the question
// after a failed consultation, the address confirmed, the address search.
#include "registration/RegistrationFixture.h"

#include "fixtures/ModalWatcher.h"
#include "fixtures/ScriptedDialogs.h"
#include "platform/widgets/grid/DataGrid.h"
#include "registration/widgets/ConsultaCadastro.h"
#include "registration/widgets/PesquisaCep.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace rot::test {
namespace {

using registration::TF_CEP;
using registration::TF_SEFAZ;

// The postal service knows the CNPJ's CEP under its own street name.
class RegistrationScreensTest : public RegistrationFixture {
protected:
    // The screens reach the postal service through this variable, so it points them at the sandbox
    // for the whole test.
    RegistrationScreensTest()
    {
        qputenv("ROTEIRIZACAO_CEP_HOST", sandbox.baseUrl().toUtf8());
        // By default the postal service knows both codes, including the CNPJ's own CEP.
        cepService(true);
    }
    // The postal service's codes, with or without the one of the CNPJs' address.
    void cepService(bool withPaulista)
    {
        // This is the same hash as the lookup tests use: the MD5 of the database name followed by
        // the company's CNPJ digits.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash((db.name() + QStringLiteral("11222333000181")).toUtf8(), QCryptographicHash::Md5)
                .toHex());
        // Only the Sé code is always present; the Paulista code, 01310100, is the one the
        // middleware gives for the CNPJs' address.
        nlohmann::json ceps = {{{"cod_munic", "3550308"}, {"cep", "01001000"}, {"endereco", "PRACA DA SE"},
                                {"uf", "SP"}, {"nome_munic", "SAO PAULO"}, {"bairro", "SE"}}};
        if (withPaulista)
            ceps.push_back({{"cod_munic", "3550308"}, {"cep", "01310100"}, {"endereco", "AV PAULISTA - LADO IMPAR"},
                            {"uf", "SP"}, {"nome_munic", "SAO PAULO"}, {"bairro", "BELA VISTA"}});
        // Each call replaces the whole configuration, so a case without Paulista really loses it.
        sandbox.configure("cep", {{"hashes", {hash.toStdString()}}, {"ceps", ceps}});
    }
    // Unsetting the variable keeps later tests from reaching this fixture's sandbox after it is
    // gone.
    ~RegistrationScreensTest() override { qunsetenv("ROTEIRIZACAO_CEP_HOST"); }

    ScriptedDialogs dialogs;
};

TEST_F(RegistrationScreensTest, ProceedingShowsTheOutcomeOfTheConsultationAndOfItsCep)
{
    // 98765432000198 is the CNPJ the sandbox reports as blocked, and 55555555000155 the one it
    // does not know.
    sandbox.configure("nfe", {{"blocked", {"98765432000198"}}, {"unknown", {"55555555000155"}}});
    struct Case {
        const char *name;
        QString cnpj;
        bool cepKnown;
        // Zero leaves the postal service's answer unscripted.
        int cepStatus; // of the postal service; 0 as it answers
        int resultado;
        bool panel;
        QString progresso;
        QString endereco2;
        bool endereco2Enabled;
    };
    const QString escolha = QStringLiteral("Escolha o endereço e clique em \"Confirmar\".");
    const QString semCep = QStringLiteral("CEP não encontrado!");
    const QString semServico = QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                                              "Internet e tente consultar novamente.");
    const QString outroEndereco = QStringLiteral("AV PAULISTA - LADO IMPAR BELA VISTA SAO PAULO-SP");
    const Case cases[] = {
        {"enabled", "12.345.678/0001-95", true, 0, 0, true, escolha, outroEndereco, true},
        {"not enabled", "98.765.432/0001-98", true, 0, 1, true, escolha, outroEndereco, true},
        {"CEP unknown", "12.345.678/0001-95", false, 0, TF_SEFAZ::kCepNaoEncontrado, true, semCep, semCep, false},
        {"CEP service down", "12.345.678/0001-95", true, 503, 9, false,
         semServico, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets up its own postal codes, because the previous case may have removed
        // Paulista.
        cepService(c.cepKnown);
        // The 503 applies only to the next postal request, the one this case's lookup makes.
        if (c.cepStatus)
            sandbox.scriptNext({{"path", "/WS/"}, {"status", c.cepStatus}, {"body", "down"}});
        TF_SEFAZ screen(db.database());
        screen.Inicializa(1);
        screen.Documento = c.cnpj;
        screen.show();
        QApplication::processEvents();
        EXPECT_EQ(screen.lblDocumento()->text(), "CNPJ");
        EXPECT_EQ(screen.edtDocumento()->text(), c.cnpj);
        EXPECT_FALSE(screen.pnlResultado()->isVisible());
        screen.cbUF()->setCurrentText(QStringLiteral("SP"));
        // A failed CEP lookup asks whether to consult again; the Yes answer is queued before the
        // click that triggers the question.
        if (!c.panel)
            dialogs.answerConfirm(true);
        screen.btnProsseguir()->click();
        QApplication::processEvents();

        EXPECT_EQ(screen.Resultado, c.resultado);
        EXPECT_EQ(screen.LProgresso()->text(), c.progresso);
        EXPECT_EQ(screen.pnlResultado()->isVisible(), c.panel);
        EXPECT_EQ(screen.btnConfirmar()->isEnabled(), c.panel);
        // The second address is the postal service's version of the CEP; when the CEP is unknown
        // it shows the not-found text and is disabled.
        EXPECT_EQ(screen.R_endereco2()->text(), c.endereco2);
        EXPECT_EQ(screen.R_endereco2()->isEnabled(), c.endereco2Enabled);
        if (c.panel) {
            // The sandbox names a client "CLIENTE DEMO" plus the first eight digits of its CNPJ:
            // "12.345.678/0001-95".left(10) without dots gives 12345678.
            EXPECT_EQ(screen.L_nome()->text(), "CLIENTE DEMO " + c.cnpj.left(10).remove(u'.'));
            EXPECT_EQ(screen.R_endereco1()->text(), QStringLiteral("AVENIDA PAULISTA 1000 BELA VISTA SÃO PAULO-SP"));
            EXPECT_EQ(screen.L_cep()->text(), "01310-100");
        } else {
            // Yes keeps the screen open and back in its state before the click.
            EXPECT_EQ(dialogs.confirmations().value(0), "Deseja efetuar nova consulta?");
            EXPECT_TRUE(screen.isVisible()) << "Yes returns to the state";
        }
    }
}

TEST_F(RegistrationScreensTest, ANewCnpjConfirmedWithThePostalAddressOrCancelled)
{
    TF_SEFAZ screen(db.database());
    ModalWatcher watcher;
    // ModalWatcher runs this callback once ConsultaNovoCNPJ shows the screen modally, so the
    // clicks happen inside the modal loop.
    watcher.then([&](QWidget *) {
        screen.cbUF()->setCurrentText(QStringLiteral("SP"));
        screen.btnProsseguir()->click();
        // Choosing the postal address makes it replace the SEFAZ one in XMLCadastro.
        screen.R_endereco2()->setChecked(true);
        screen.btnConfirmar()->click();
    });
    EXPECT_EQ(screen.ConsultaNovoCNPJ(QStringLiteral("12.345.678/0001-95"), 1), 0);
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    const registration::TXMLCadastro &c = screen.XMLCadastro();
    EXPECT_EQ(c.Endereco, "AV PAULISTA - LADO IMPAR");
    // The postal address has no number, so the SEFAZ number is dropped along with the rest.
    EXPECT_EQ(c.Numero, "");
    EXPECT_EQ(c.Bairro, "BELA VISTA");
    EXPECT_EQ(c.Cidade, "SAO PAULO");
    EXPECT_EQ(c.CEP, "01310-100");

    // A CNPJ SEFAZ does not know: asked again, No closes the screen as cancelled.
    sandbox.configure("nfe", {{"unknown", {"55555555000155"}}});
    watcher.then([&](QWidget *) {
        screen.cbUF()->setCurrentText(QStringLiteral("MG"));
        screen.btnProsseguir()->click();
    });
    // No to "Deseja efetuar nova consulta?" closes the screen as rejected, and ConsultaNovoCNPJ
    // returns -1.
    dialogs.answerConfirm(false);
    EXPECT_EQ(screen.ConsultaNovoCNPJ(QStringLiteral("55.555.555/0001-55"), 1), -1);
    EXPECT_EQ(screen.result(), QDialog::Rejected);
    EXPECT_EQ(dialogs.confirmations(), QStringList{"Deseja efetuar nova consulta?"});
    // The not-found status from SEFAZ is kept in XMLCadastro after cancelling.
    EXPECT_EQ(screen.XMLCadastro().SituacaoRetorno, "259");
}

TEST_F(RegistrationScreensTest, TheAddressSearchListsCodesAndLooksTheChosenOneUp)
{
    TF_CEP screen(db.database());
    ModalWatcher watcher;
    watcher.then([&](QWidget *) {
        // The search for "paulista" in SP matches only the Paulista code, so the grid has exactly
        // one row.
        screen.edtEndereco()->setText(QStringLiteral("paulista"));
        screen.edtUF()->setText(QStringLiteral("SP"));
        screen.btnLocalizar()->click();
        QApplication::processEvents();
        ui::DataGrid &grid = screen.grdCep();
        ASSERT_EQ(grid.visibleRowCount(), 1);
        EXPECT_EQ(grid.cellText(0, grid.columnIndex(QStringLiteral("grdCepCEP"))), "01310-100");
        EXPECT_EQ(grid.cellText(0, grid.columnIndex(QStringLiteral("grdCepMUNICIPIO"))), "SAO PAULO");
        // OK looks up the chosen code, which makes the second request and stores the code.
        screen.btnOK()->click();
    });
    // The limit spin box starts at 30, and that value is sent with the search.
    EXPECT_EQ(screen.edtLimite()->value(), 30);
    EXPECT_EQ(screen.Pesquisa(), 0);
    EXPECT_EQ(screen.Dados().Endereco, "AV PAULISTA - LADO IMPAR");
    EXPECT_EQ(db.scalar("select cep || '|' || logradouro from orvex_fin.cep"), "01310-100|AV PAULISTA - LADO IMPAR");
    const auto requests = sandbox.requests();
    // The two requests are the address search, then the lookup of the chosen code.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("SOAPAction"), "\"urn:U_VXD-IVXDCep#ConsultaEndereco\"");
    EXPECT_TRUE(requests[0].body.contains(">30</limit>")) << requests[0].body.toStdString();

    // Cancel leaves the modal screen, and Pesquisa returns -2.
    watcher.then([&](QWidget *) { screen.btnCancela()->click(); });
    EXPECT_EQ(screen.Pesquisa(), -2);
}

} // namespace
} // namespace rot::test
