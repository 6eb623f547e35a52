#pragma once

#include "fixtures/Application.h"
#include "fixtures/TestDatabase.h"
#include "host/DataModule.h"
#include "platform/db/Query.h"
#include "screen/widgets/IntegracaoPedidosRoteirizacao.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace rot::test {

// A bound data module on a fresh database and, on demand, the main screen shown
// for the session's current company.
class MainScreenFixture : public testing::Test, protected WithApplication {
protected:
    MainScreenFixture() { module.Database1().adopt(db.handle()); }
    ~MainScreenFixture() override
    {
        screen.reset();
        module.Database1().detach();
    }

    // A company the session's user may see, with its parameter row when layout >= 0.
    void addCompany(int codigo, const QString &razaoSocial, int layout)
    {
        db.exec(QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social) values (%1, '%2');"
                               "insert into orvex.usuario_empresa values (session_user, %1)")
                    .arg(codigo).arg(razaoSocial));
        if (layout >= 0)
            db.exec(QStringLiteral("insert into orvex_ven.parametros (codigo_empresa, layout_exportacao_dados,"
                                   " roteirizar_pedidos, roteirizar_pedidos_filtro) values (%1, %2, 'L', 'E')")
                        .arg(codigo).arg(layout));
    }

    TF_IntegracaoPedidosRoteirizacao &showScreen(int empresaAtual)
    {
        db.exec(QStringLiteral("CALL orvex.pkg_orvex_set_empresa(%1)").arg(empresaAtual));
        screen = std::make_unique<TF_IntegracaoPedidosRoteirizacao>(module);
        screen->show();
        return *screen;
    }

    // An order page made current and searched, as the user does.
    void showPage(const char *name)
    {
        screen->pgPedidos()->setCurrentWidget(screen->page(QLatin1String(name)));
        screen->B_LocalizarClick();
        QApplication::processEvents();
    }
    // Ticks the rows of an order list with these order numbers.
    void tick(const char *list, std::initializer_list<int> numbers)
    {
        db::Query &q = screen->query(QLatin1String(list));
        for (int row = 0; row < q.recordCount(); ++row)
            for (int number : numbers)
                if (q.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == number)
                    q.setValue(row, q.requireField(QStringLiteral("SELECIONADO")), 1);
    }

    TestDatabase db;
    QTemporaryDir hostFolder;
    TDataModule_Library module{hostFolder.path()};
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> screen;
};

} // namespace rot::test
