#include "monitoring/TripFixture.h"

#include "monitoring/widgets/IntegracaoMonitoramentoViagens.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace rot;
using namespace rot::test;

namespace {

class TripScreenTest : public TripFixture {};

// Trip mode: the load panel ("Romaneio:", "Transportador:", "Placa:") and the
// operation buttons acting on the load; the panel follows each operation.
TEST_F(TripScreenTest, TheLoadPanelAndTheOperationButtonsWorkOnTheLoad)
{
    provider("P");
    TF_IntegracaoMonitoramentoViagens screen(db.database(), 1);
    screen.openTrip(kLoad);
    EXPECT_FALSE(screen.pnlRomaneio()->isHidden());
    EXPECT_FALSE(screen.pnlOperacoes()->isHidden());
    QStringList labels;
    auto *form = qobject_cast<QFormLayout *>(screen.pnlRomaneio()->layout());
    ASSERT_TRUE(form);
    for (int row = 0; row < form->rowCount(); ++row)
        labels << qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
    EXPECT_EQ(labels, (QStringList{"Romaneio:", "Transportador:", "Placa:"}));
    EXPECT_EQ(screen.edtRomaneio()->text(), "900");
    EXPECT_EQ(screen.edtTransportador()->text(), "5 - JOAO MOTORISTA");
    EXPECT_EQ(screen.edtPlaca()->text(), "ABC1234");
    for (QPushButton *button : {screen.btnEnvia(), screen.btnCorrige(), screen.btnCancela(), screen.btnCancelaRota()})
        EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
    EXPECT_TRUE(screen.btnEnviaCarga()->isHidden());
    EXPECT_EQ(screen.btnCancelaRota()->text(), "Cancelar Rotas");

    screen.btnEnvia()->click();
    EXPECT_EQ(status(), 2);
    EXPECT_TRUE(screen.memoRetorno()->toPlainText().contains(QStringLiteral("Carregamento de Pedidos confirmado")));
    screen.btnCorrige()->click();
    EXPECT_EQ(status(), 3);
    screen.btnCancela()->click();
    EXPECT_EQ(status(), 0);
}

} // namespace
