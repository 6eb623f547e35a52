#pragma once

#include "monitoring/MonitoringLog.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Progress.h"

#include <QStringList>

namespace rot::cli {

// Messages go to standard error, one per line; every question is answered Yes,
// as a scheduled run has nobody to ask. File choices cannot be made here.
class ConsoleDialogs : public ui::DialogService {
public:
    void message(ui::MessageKind kind, const QString &text) override;
    bool confirm(const QString &text, const QString &title = {}) override;
    QString saveFileName(const ui::FileDialogRequest &request) override;
    QString openFileName(const ui::FileDialogRequest &request) override;

    // How many error messages were shown: a run that showed one did not finish.
    int errorCount() const { return m_errors; }

private:
    int m_errors = 0;
};

// A scheduled run has no screen to repaint; the bar's steps are not printed.
class SilentProgress : public ui::Progress {
public:
    void showProgress(int, const QString &) override {}
    void setPosition(int) override {}
    void setLabel(const QString &) override {}
    void hideProgress() override {}
};

// The monitoring platform's log lines on standard output; a red line is an
// error, so a run that wrote one did not finish.
class ConsoleMonitoringLog : public monitoring::MonitoringLog {
public:
    void exibirLog(const QString &texto, monitoring::LogColor cor) override;
    int errorCount() const { return m_errors; }

private:
    int m_errors = 0;
};

// Standard output: the full path of every file written, one per line.
void printFiles(const QStringList &paths);
// Standard error, one line.
void printError(const QString &text);

} // namespace rot::cli
