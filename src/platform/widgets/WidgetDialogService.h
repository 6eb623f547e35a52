#pragma once

#include "platform/ui/DialogService.h"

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
};

} // namespace rot::ui
