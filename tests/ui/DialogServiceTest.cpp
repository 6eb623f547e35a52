#include "fixtures/Application.h"
#include "fixtures/ModalWatcher.h"
#include "platform/widgets/WidgetDialogService.h"
#include "platform/ui/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rot;

namespace {
// What a modal window shows: its title and the texts of its buttons and labels.
struct Shown {
    QString title;
    QStringList buttons;
    QStringList labels;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

Shown read(QWidget *modal)
{
    Shown shown{modal->windowTitle(), {}, {}};
    for (auto *button : modal->findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            shown.buttons << button->text();
    for (auto *label : modal->findChildren<QLabel *>())
        shown.labels << label->text();
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        shown.icon = box->icon();
    return shown;
}

Shown shownBy(const std::function<void()> &open)
{
    Shown shown;
    test::ModalWatcher watcher;
    watcher.then([&](QWidget *modal) { shown = read(modal); });
    open();
    return shown;
}
} // namespace

// Qt's own texts follow the host's language as ours do: a question's buttons
// and a file dialog's labels, English for language 3; the language can change
// while the library is loaded.
TEST(DialogService, QtTextsFollowTheLanguage)
{
    test::application();
    struct Case {
        int language;
        QStringList buttons;
        const char *lookIn;
    };
    const Case cases[] = {
        {1, {QStringLiteral("&Sim"), QStringLiteral("&Não")}, "Procurar em:"},
        {2, {QStringLiteral("&Sí"), QStringLiteral("&No")}, "Ver en:"},
        {3, {QStringLiteral("&Yes"), QStringLiteral("&No")}, "Look in:"},
        {1, {QStringLiteral("&Sim"), QStringLiteral("&Não")}, "Procurar em:"},
    };
    ui::WidgetDialogService dialogs;
    ui::LanguageDispatcher languages;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        languages.setActiveLanguage(c.language);
        // The change of language reaches the widgets as an event.
        QApplication::processEvents();
        const Shown question = shownBy([&] { dialogs.confirm(QStringLiteral("Deseja Confirmar o Processo de Retorno?")); });
        EXPECT_EQ(question.buttons, c.buttons);
        const Shown files = shownBy([&] { dialogs.openFileName({QStringLiteral("Abrir"), {}, {}, {}}); });
        EXPECT_TRUE(files.labels.contains(QString::fromUtf8(c.lookIn))) << files.labels.join(u'|').toStdString();
    }
}

// The texts Qt writes itself from the locale (the calendar's month and day
// names, the file dialog's dates) follow the language; numbers keep the
// workstation's regional settings.
TEST(DialogService, QtsDatesFollowTheLanguage)
{
    test::application();
    const QLocale system = QLocale::system();
    ui::LanguageDispatcher languages;
    const struct {
        int language;
        const char *november;
        const char *monday;
    } cases[] = {{1, "novembro", "segunda-feira"}, {2, "noviembre", "lunes"}, {3, "November", "Monday"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        languages.setActiveLanguage(c.language);
        EXPECT_EQ(QLocale().monthName(11), QString::fromUtf8(c.november));
        EXPECT_EQ(QLocale().dayName(1), QString::fromUtf8(c.monday));
        EXPECT_EQ(QLocale::system(), system);
    }
    languages.setActiveLanguage(1);
}

// A message or question is titled with the screen it shows over, unless the
// caller names a title; with no screen up, with the program's name.
TEST(DialogService, MessagesCarryTheScreensCaption)
{
    test::application();
    const QString programName = QApplication::applicationDisplayName();
    ui::WidgetDialogService dialogs;
    const auto message = [&](const QString &title) {
        return shownBy([&] { dialogs.message(ui::MessageKind::Information, QStringLiteral("Processo desfazer rota concluído."), title); });
    };

    EXPECT_EQ(message({}).title, programName);

    QDialog screen;
    screen.setWindowTitle(QStringLiteral("Integração Pedidos Pathfind"));
    screen.setWindowModality(Qt::ApplicationModal);
    screen.show();
    EXPECT_EQ(message({}).title, QStringLiteral("Integração Pedidos Pathfind"));
    EXPECT_EQ(message(QStringLiteral("Pedidos Detalhes")).title, QStringLiteral("Pedidos Detalhes"));

    const Shown question = shownBy([&] { dialogs.confirm(QStringLiteral("Deseja Confirmar?")); });
    EXPECT_EQ(question.title, QStringLiteral("Integração Pedidos Pathfind"));
    EXPECT_EQ(question.icon, QMessageBox::Question);
    const Shown warning = shownBy([&] {
        dialogs.confirm(QStringLiteral("O Arquivo informado já existe."), {}, ui::QuestionIcon::Warning);
    });
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    EXPECT_EQ(warning.buttons.size(), 2);
    screen.close();

    // A screen of the library still shown while no window is active (a box just
    // closed, the next not yet up): its caption, never the program's name.
    QDialog mainScreen;
    mainScreen.setWindowTitle(QStringLiteral("Integração Pedidos Roadnet"));
    mainScreen.show();
    ui::WidgetDialogService::screenShown(&mainScreen);
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(message({}).title, QStringLiteral("Integração Pedidos Roadnet"));
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(shownBy([&] { dialogs.confirm(QStringLiteral("Deseja Confirmar?")); }).title,
              QStringLiteral("Integração Pedidos Roadnet"));
    mainScreen.close();
}

// A name typed without extension takes the extension of the filter chosen; one
// typed with its own keeps it.
TEST(DialogService, ANameWithoutExtensionTakesTheChosenFiltersOne)
{
    test::application();
    QTemporaryDir folder;
    struct Case {
        const char *typed;
        int filter;
        const char *saved;
    };
    const Case cases[] = {{"grade", 0, "grade.xlsx"}, {"grade", 1, "grade.xls"}, {"grade.xls", 0, "grade.xls"}};
    ui::WidgetDialogService dialogs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        test::ModalWatcher watcher;
        watcher.then([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(dialog->nameFilters().at(c.filter));
            dialog->selectFile(folder.filePath(QString::fromUtf8(c.typed)));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString saved = dialogs.saveFileName(
            {QStringLiteral("Exportar dados do grid"), QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"), {},
             folder.path()});
        EXPECT_EQ(saved, folder.filePath(QString::fromUtf8(c.saved)));
    }
}
