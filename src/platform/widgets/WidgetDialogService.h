#pragma once

#include "platform/ui/DialogService.h"

class QWidget;

namespace rot::ui {

// Standard Qt message boxes and file dialogs.
class WidgetDialogService : public DialogService {
public:
    void message(MessageKind kind, const QString &text, const QString &title = {}) override;
    bool confirm(const QString &text, const QString &title = {}, QuestionIcon icon = QuestionIcon::Question) override;
    QString saveFileName(const FileDialogRequest &request) override;
    QString openFileName(const FileDialogRequest &request) override;

    // "A (*.a)|*.A|B (*.b)|*.B" as Qt writes filters.
    static QString qtFilter(const QString &filter);

    // A screen of the library, just shown: while no window is active (one box
    // just closed, the next not yet up) messages show over the screen shown
    // last and carry its caption, never the program's name.
    static void screenShown(QWidget *screen);
};

} // namespace rot::ui
