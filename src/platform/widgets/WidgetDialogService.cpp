/*
 * Implements the dialog service with Qt Widgets. Each box is parented to the active modal widget,
 * else the active window, else the screen most recently passed to screenShown() that is still
 * visible, and takes that window's caption when no title is given. File dialogs turn the library's
 * pipe-separated filter into Qt's form, and add the chosen filter's extension to a name typed
 * without one.
 */
#include "platform/widgets/WidgetDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

namespace rot::ui {

namespace {
// The library's screens, the one shown last at the end.
QList<QPointer<QWidget>> &screens()
{
    // QPointer becomes null when its screen is destroyed, so a deleted screen is never returned;
    // screenShown() prunes these entries.
    static QList<QPointer<QWidget>> shown;
    return shown;
}

QWidget *lastVisibleScreen()
{
    // The walk goes from newest to oldest, so the screen shown most recently that is still visible
    // wins.
    for (auto screen = screens().crbegin(); screen != screens().crend(); ++screen)
        if (*screen && (*screen)->isVisible())
            return *screen;
    return nullptr;
}

QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return lastVisibleScreen();
}

// A message belongs to the screen it shows over and carries its caption.
QString titleOr(const QString &title, QWidget *parent)
{
    if (!title.isEmpty())
        return title;
    // window() gives the top-level widget, so a child widget as parent still yields its screen's
    // caption.
    if (parent && !parent->window()->windowTitle().isEmpty())
        return parent->window()->windowTitle();
    return QApplication::applicationDisplayName();
}

// "Excel XLS (*.xls *.XLS)" -> "xls": the first extension a filter names.
QString filterExtension(const QString &nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

QString runFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent(), request.title, request.initialFolder,
                       WidgetDialogService::qtFilter(request.filter));
    dialog.setAcceptMode(mode);
    // Saving accepts any name; opening requires a file that exists.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The caller asks before replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.defaultExtension);
    // Cancelling returns an empty string, as the interface promises.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // A name typed without extension takes the chosen filter's.
    if (request.defaultExtension.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) {
        const QString extension = filterExtension(dialog.selectedNameFilter());
        if (!extension.isEmpty())
            return chosen + QLatin1Char('.') + extension;
    }
    return chosen;
}
} // namespace

void WidgetDialogService::screenShown(QWidget *screen)
{
    // Nulls left by destroyed screens are dropped. Removing the screen before appending it means a
    // screen shown again moves to the end instead of appearing twice.
    screens().removeAll(nullptr);
    screens().removeAll(screen);
    screens().append(screen);
}

void WidgetDialogService::message(MessageKind kind, const QString &text, const QString &title)
{
    QWidget *parent = dialogParent();
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(parent, titleOr(title, parent), text, QMessageBox::Ok);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(parent, titleOr(title, parent), text, QMessageBox::Ok);
        break;
    case MessageKind::Error:
        QMessageBox::critical(parent, titleOr(title, parent), text, QMessageBox::Ok);
        break;
    }
}

bool WidgetDialogService::confirm(const QString &text, const QString &title, QuestionIcon icon)
{
    QWidget *parent = dialogParent();
    const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    // Only an explicit Yes returns true; No, or closing the box, returns false.
    const QMessageBox::StandardButton answer = icon == QuestionIcon::Warning
        ? QMessageBox::warning(parent, titleOr(title, parent), text, buttons)
        : QMessageBox::question(parent, titleOr(title, parent), text, buttons);
    return answer == QMessageBox::Yes;
}

QString WidgetDialogService::saveFileName(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

QString WidgetDialogService::openFileName(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

// Example: "Excel XLS (*.xls)|*.XLS" splits into a description and a pattern. The description's
// text before '(' is trimmed to "Excel XLS", and the result is "Excel XLS (*.xls *.XLS)". A
// trailing description with no pattern is ignored, and an empty filter yields an empty string.
QString WidgetDialogService::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1];
        // The pattern is listed in lower case and as given, so files of either case match where
        // names are case-sensitive.
        filters << QStringLiteral("%1 (%2 %3)").arg(parts[i].section(QLatin1Char('('), 0, 0).trimmed(),
                                                   patterns.toLower(), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace rot::ui
