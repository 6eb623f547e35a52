#pragma once

#include <QWidget>

class QLabel;

namespace rot::ui {

// The strip under a grid that shows the active filter and clears it.
class GridFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit GridFilterBar(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

signals:
    void clearRequested();

private:
    QLabel *m_label;
};

} // namespace rot::ui
