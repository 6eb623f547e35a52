/*
 * Checks the monitoring screen's own behaviour. The first test checks how it renders log lines in
 * its text box: each keeps its colour, and every line but a black one is bold. The second test
 * checks the window caption and the object names, captions and visibility of the buttons and
 * panels that the main screen looks up by name.
 */
#include "monitoring/MonitoringFixture.h"

#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"

#include <QApplication>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

using namespace rot;
using namespace rot::test;
using monitoring::LogColor;

namespace {

class MonitoringScreenTest : public MonitoringFixture {};

TEST_F(MonitoringScreenTest, LogLinesKeepTheirColourAndAreBoldUnlessBlack)
{
    TF_IntegracaoMonitoramentoViagens screen(db.database(), 1);
    screen.exibirLog(QStringLiteral("Enviando Pedido"), LogColor::Black);
    screen.exibirLog(QStringLiteral("Atenção! Falha"), LogColor::Red);
    screen.exibirLog(QStringLiteral("Pedido integrado com sucesso..."), LogColor::Green);
    screen.exibirLog(QStringLiteral("Transportadora não localizada"), LogColor::Highlight);
    // Lets any queued widget updates run before the document is read.
    QApplication::processEvents();

    const QTextDocument *document = screen.memoRetorno()->document();
    ASSERT_EQ(document->blockCount(), 4);
    const struct {
        const char *text;
        QColor color;
        bool bold;
    } expected[] = {{"Enviando Pedido", Qt::black, false},
                    {"Atenção! Falha", Qt::red, true},
                    {"Pedido integrado com sucesso...", QColor(0, 128, 0), true},
                    {"Transportadora não localizada", QApplication::palette().color(QPalette::Highlight), true}};
    QTextBlock block = document->begin();
    for (const auto &line : expected) {
        EXPECT_EQ(block.text(), QString::fromUtf8(line.text));
        // Only the first fragment of each block is checked, which is enough for one-format lines.
        const QTextCharFormat format = block.begin().fragment().charFormat();
        EXPECT_EQ(format.foreground().color(), line.color) << line.text;
        EXPECT_EQ(format.fontWeight() == QFont::Bold, line.bold) << line.text;
        block = block.next();
    }
}

TEST_F(MonitoringScreenTest, CaptionAndButtonsAsTheMainScreenFindsThem)
{
    TF_IntegracaoMonitoramentoViagens screen(db.database(), 1);
    // isVisible reports true only once the window itself is shown, so the visibility flags would
    // all read false without this.
    screen.show();
    QApplication::processEvents();
    EXPECT_EQ(screen.windowTitle(), "Integração Monitoramento de Viagens");
    const struct {
        const char *name;
        const char *caption;
        bool visible;
    } buttons[] = {{"btn_Envia", "Envia", true},           {"btnCorrige", "Resolve", true},
                   {"btnCancela", "Cancela", true},        {"btnEnviaCarga", "Envia Carga", false},
                   {"btnProcessaRetorno", "Processa Retorno", false}, {"btnCancelaRota", "Cancelar Rotas", false},
                   {"btnEnviaPedidos", "Envia Pedidos", false}};
    for (const auto &b : buttons) {
        // Looked up by object name, the same way the main screen finds them.
        const auto *button = screen.findChild<QPushButton *>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->isVisible(), b.visible) << b.name;
    }
    EXPECT_NE(screen.findChild<QWidget *>(QStringLiteral("pnlRomaneio")), nullptr);
    EXPECT_NE(screen.findChild<QWidget *>(QStringLiteral("pnlOperacoes")), nullptr);
}

} // namespace
