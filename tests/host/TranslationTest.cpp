/*
 * Checks that the LANGUAGE session parameter selects a catalogue compiled into the plug-in. For
 * languages 3, 2 and 1 in turn, the test binds, opens the main screen modally and reads its texts
 * while the screen is up. read collects the caption, two button labels, a tooltip and the pending
 * grid's headers. The test ends by checking that LibExit removes the translator from the shared
 * application. The Unbind guard calls libExit however the test exits.
 */
#include "fixtures/Application.h"
#include "fixtures/ModalWatcher.h"
#include "fixtures/TestDatabase.h"
#include "host/LoadedPlugin.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace rot;

namespace {
// What the user sees on the main screen, read while it is up.
struct ScreenTexts {
    QString title;
    QString localizar;
    QString sair;
    QString clearFilterHint;
    QStringList pendentesHeaders;
};

// Any widget that is not found leaves its field empty, so a missing control fails the comparison
// instead of dereferencing null.
ScreenTexts read(QWidget *screen)
{
    ScreenTexts texts;
    texts.title = screen->windowTitle();
    if (auto *button = screen->findChild<QToolButton *>(QStringLiteral("B_Localizar")))
        texts.localizar = button->text();
    if (auto *button = screen->findChild<QToolButton *>(QStringLiteral("B_Sair")))
        texts.sair = button->text();
    if (auto *button = screen->findChild<QToolButton *>(QStringLiteral("clearFilter")))
        texts.clearFilterHint = button->toolTip();
    // The grid class lives in the plug-in's own copy of the code: reach its table through Qt's.
    if (QWidget *grid = screen->findChild<QWidget *>(QStringLiteral("cxGridPendentes")))
        if (auto *table = grid->findChild<QTableView *>(); table && table->model())
            for (int column = 0; column < table->model()->columnCount(); ++column)
                texts.pendentesHeaders << table->model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

struct LanguageCase {
    int language;
    const char *title;
    const char *localizar;
    const char *sair;
    const char *clearFilterHint;
    const char *razaoSocialHeader;
};

// Each case gives the language number and the texts expected for it; '&' marks the shortcut letter
// as the buttons show it. Portuguese runs last, after the other two, so it proves the texts come
// back and were not merely never translated.
const LanguageCase kCases[] = {
    {3, "Routing Integration", "&Find", "E&xit", "Clear filter", "Company Name"},
    {2, "Integración de Ruteo", "&Buscar", "&Salir", "Limpiar filtro", "Razón Social"},
    {1, "Integração Roteirização", "&Localizar", "&Sair", "Limpar filtro", "Razão Social"},
};
} // namespace

// The host's LANGUAGE picks the catalogue compiled into the plug-in; 1 brings
// the Portuguese texts back.
TEST(Translation, SessionLanguageTranslatesTheMainScreen)
{
    test::application();
    test::TestDatabase db;
    db.exec(QStringLiteral("CALL orvex.fixa_sysdate(localtimestamp)"));
    test::LoadedPlugin plugin;
    ASSERT_TRUE(plugin.ready()) << plugin.error().toStdString();
    // The translator sits on the application every test shares: it must go however this test ends.
    struct Unbind {
        test::LoadedPlugin &plugin;
        // The guard is declared after plugin, so it is destroyed first and libExit runs before the
        // plug-in unloads.
        ~Unbind() { plugin.libExit(); }
    } unbind{plugin};

    // Both extra catalogues must exist as Qt resources under :/i18n.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/roteirizacao_es.qm")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/roteirizacao_en.qm")));

    for (const LanguageCase &c : kCases) {
        SCOPED_TRACE(c.language);
        // A fresh LANGUAGE row is inserted on every pass because each binding takes the session
        // rows away.
        db.exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) "
                               "values ('*BDE*LANGUAGE', '%1', 1)").arg(c.language));
        plugin.dbSync(nullptr, db.handle(), nullptr);
        ScreenTexts seen;
        test::ModalWatcher watcher;
        watcher.then([&](QWidget *screen) { seen = read(screen); });
        plugin.open(nullptr, 1);
        EXPECT_EQ(watcher.seen(), QStringList{QString::fromUtf8(c.title)});
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.localizar, QString::fromUtf8(c.localizar));
        EXPECT_EQ(seen.sair, QString::fromUtf8(c.sair));
        EXPECT_EQ(seen.clearFilterHint, QString::fromUtf8(c.clearFilterHint));
        EXPECT_TRUE(seen.pendentesHeaders.contains(QString::fromUtf8(c.razaoSocialHeader)))
            << seen.pendentesHeaders.join(u'|').toStdString();
    }

    // Binding in English and leaving takes the translator away with the library.
    db.exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) "
                           "values ('*BDE*LANGUAGE', '3', 1)"));
    plugin.dbSync(nullptr, db.handle(), nullptr);
    // Translates with the main screen's context: the English binding gives "Routing Integration",
    // and after libExit the untranslated source text comes back.
    const auto caption = [] {
        return QCoreApplication::translate("rot::TF_IntegracaoPedidosRoteirizacao", "Integração Roteirização");
    };
    EXPECT_EQ(caption(), QStringLiteral("Routing Integration"));
    plugin.libExit();
    EXPECT_EQ(caption(), QStringLiteral("Integração Roteirização"));
}
