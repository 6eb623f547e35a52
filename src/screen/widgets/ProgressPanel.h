#pragma once

#include "platform/ui/Progress.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace rot {

// The bottom panel that long operations report to: a bar and a centred label.
// Hidden except while an operation runs.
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
    QProgressBar *m_bar;
    QLabel *m_label;
};

} // namespace rot
