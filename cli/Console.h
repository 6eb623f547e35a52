#pragma once

#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"

#include <QStringList>

namespace rot::cli {

// Messages go to standard error, one per line; every question is answered Yes,
// as a scheduled run has nobody to ask. File choices cannot be made here.
class ConsoleDialogs : public ui::DialogService {
public:
    void message(ui::MessageKind kind, const QString &text, const QString &title = {}) override;
    bool confirm(const QString &text, const QString &title = {}, ui::QuestionIcon icon = ui::QuestionIcon::Question) override;
    QString saveFileName(const ui::FileDialogRequest &request) override;
    QString openFileName(const ui::FileDialogRequest &request) override;

    // How many error messages were shown: a run that showed one did not finish.
    int errorCount() const { return m_errors; }

private:
    int m_errors = 0;
};

// Standard output, one line each (the files a command wrote, a consultation's fields...).
void printLines(const QStringList &lines);
void printOutput(const QString &line);
// Standard error, one line.
void printError(const QString &text);

} // namespace rot::cli
