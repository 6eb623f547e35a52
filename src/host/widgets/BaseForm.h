#pragma once

#include <QDialog>

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace rot {

// The visual frame of every working screen: a white tool bar across the top.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    QToolBar *ToolBar1() const { return m_toolBar; }
    // The area below the tool bar where a screen puts its controls.
    QWidget *clientArea() const { return m_client; }

    // A flat, bold, navy tool-bar button of at least 70 x 26.
    QToolButton *addToolButton(const QString &objectName, const QString &caption, const QString &hint);

protected:
    // A flat button with a hand cursor, as every command button of these screens.
    static QToolButton *flatButton(QWidget *parent, const QString &objectName, const QString &caption,
                                   const QString &hint = {});
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_panelToolBar;
    QToolBar *m_toolBar;
    QFrame *m_bevel;
    QWidget *m_client;
    bool m_centred = false;
};

// The base of every working screen: "&Sair" at the left of the tool bar, Esc
// closes, and Enter moves to the next control (see keyPreview).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton *B_Sair() const { return m_sair; }
    QAction *Sair1() const { return m_sair1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleEnter(QWidget *focused);

    QToolButton *m_sair;
    QMenu *m_popupMenu3;
    QAction *m_sair1;
};

} // namespace rot
