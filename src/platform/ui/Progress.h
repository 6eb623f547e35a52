#pragma once

#include <QString>

namespace rot::ui {

// What long operations report to; the main screen's progress panel implements it.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void showProgress(int maximum, const QString &label) = 0; // panel shown, bar at 0
    virtual void setPosition(int position) = 0;
    virtual void setLabel(const QString &label) = 0;
    virtual void hideProgress() = 0; // label cleared, panel hidden
};

// Progress nobody sees: a scheduled run, a bench, work whose lines are its progress.
class SilentProgress : public Progress {
public:
    void showProgress(int, const QString &) override {}
    void setPosition(int) override {}
    void setLabel(const QString &) override {}
    void hideProgress() override {}
};

// The progress goes with the work that showed it, whichever way that work ends.
class ProgressHidden {
public:
    explicit ProgressHidden(Progress &progress) : m_progress(progress) {}
    ~ProgressHidden() { m_progress.hideProgress(); }
    ProgressHidden(const ProgressHidden &) = delete;
    ProgressHidden &operator=(const ProgressHidden &) = delete;

private:
    Progress &m_progress;
};

} // namespace rot::ui
