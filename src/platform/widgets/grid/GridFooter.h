#pragma once

#include <QMap>
#include <QWidget>

class QHeaderView;

namespace rot::ui {

// The summary row under a grid: each text sits under its column's header section.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(QHeaderView &header, QWidget *parent = nullptr);

    void setTexts(const QMap<int, QString> &texts); // by model column
    const QMap<int, QString> &texts() const { return m_texts; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHeaderView &m_header;
    QMap<int, QString> m_texts;
};

} // namespace rot::ui
