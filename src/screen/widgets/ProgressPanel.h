#pragma once

#include "platform/ui/Progress.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace rot {

// The bottom panel that long operations report to: a bar and a centred label.
// Hidden except while an operation runs; the screen repaints when it appears
// and, while the position moves, every few hundredths of a second.
class ProgressPanel : public QWidget, public ui::Progress {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget *parent = nullptr);

    QProgressBar *cxProgressBar() const { return m_bar; }
    QLabel *cxLblProgressBar() const { return m_label; }

    void showProgress(int maximum, const QString &label) override;
    void setPosition(int position) override;
    void setLabel(const QString &label) override;
    void hideProgress() override;

private:
    static constexpr qint64 kRepaintMs = 50;
    void repaintScreen();

    QProgressBar *m_bar;
    QLabel *m_label;
    QElapsedTimer m_sinceRepaint;
};

} // namespace rot
