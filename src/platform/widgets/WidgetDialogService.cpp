#include "platform/widgets/WidgetDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace rot::ui {

namespace {
QWidget *dialogParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

// A message belongs to the screen it shows over and carries its caption.
QString titleOr(const QString &title, QWidget *parent)
{
    if (!title.isEmpty())
        return title;
    if (parent && !parent->window()->windowTitle().isEmpty())
        return parent->window()->windowTitle();
    return QApplication::applicationDisplayName();
}

QString runFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent(), request.title, request.initialFolder,
                       WidgetDialogService::qtFilter(request.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The caller asks before replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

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

QString WidgetDialogService::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1];
        filters << QStringLiteral("%1 (%2 %3)").arg(parts[i].section(QLatin1Char('('), 0, 0).trimmed(),
                                                   patterns.toLower(), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace rot::ui
