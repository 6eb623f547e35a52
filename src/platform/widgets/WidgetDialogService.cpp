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

void WidgetDialogService::message(MessageKind kind, const QString &text)
{
    const QString title = QApplication::applicationDisplayName();
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(dialogParent(), title, text, QMessageBox::Ok);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(dialogParent(), title, text, QMessageBox::Ok);
        break;
    case MessageKind::Error:
        QMessageBox::critical(dialogParent(), title, text, QMessageBox::Ok);
        break;
    }
}

bool WidgetDialogService::confirm(const QString &text, const QString &title)
{
    return QMessageBox::question(dialogParent(), title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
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
