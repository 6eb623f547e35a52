/*
 * Base classes of the working screens. TF_Global_Form5 lays out a white tool-bar panel over a
 * client area and centres itself on its first show. TF_Single_Form5 adds the Sair button and an
 * Esc shortcut that clicks it. It also adds an application-wide key filter that turns Enter into a
 * move to the next control. The filter is installed in the constructor and removed in the
 * destructor, so each live screen holds exactly one.
 */
#include "host/widgets/BaseForm.h"

#include "platform/ui/EventGuard.h"
#include "platform/widgets/WidgetDialogService.h"
#include "platform/widgets/grid/ClassicDataGrid.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot {

namespace {
QWidget *whitePanel(QWidget *parent, const QString &name, int height)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    // A height of zero or less leaves the panel free to size with its layout.
    if (height > 0)
        panel->setFixedHeight(height);
    return panel;
}
// The control itself or the composite control it is part of.
template <typename T>
T *enclosing(QWidget *widget)
{
    // The walk stops before the window itself, so only controls inside the same window can match.
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (auto *match = qobject_cast<T *>(w))
            return match;
    return nullptr;
}
} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("<Inserir um Título>"));
    // Closing a library screen must never end the host's own event loop.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_panelToolBar = whitePanel(this, QStringLiteral("Panel_ToolBar"), 37);
    auto *toolBarLayout = new QVBoxLayout(m_panelToolBar);
    toolBarLayout->setContentsMargins(0, 0, 0, 0);
    toolBarLayout->setSpacing(0);
    toolBarLayout->addWidget(whitePanel(m_panelToolBar, QStringLiteral("Panel_TopToolBar"), 5));
    m_toolBar = new QToolBar(m_panelToolBar);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBarLayout->addWidget(m_toolBar);
    m_bevel = new QFrame(m_panelToolBar);
    m_bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    m_bevel->setFrameShape(QFrame::HLine);
    m_bevel->setFrameShadow(QFrame::Sunken);
    toolBarLayout->addWidget(m_bevel);

    m_client = new QWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panelToolBar);
    layout->addWidget(m_client, 1);
}

QToolButton *TF_Global_Form5::flatButton(QWidget *parent, const QString &objectName, const QString &caption,
                                         const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton *TF_Global_Form5::addToolButton(const QString &objectName, const QString &caption, const QString &hint)
{
    auto *button = flatButton(m_toolBar, objectName, caption, hint);
    button->setMinimumSize(70, 26);
    button->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    m_toolBar->addWidget(button);
    return button;
}

void TF_Global_Form5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The service is told on every show, while the centring below happens only once.
    ui::WidgetDialogService::screenShown(this);
    // A maximized screen is not moved. m_centred keeps a screen the user has moved where it is on
    // later shows.
    if (m_centred || isMaximized())
        return;
    m_centred = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    // The screen underneath repaints before this one is built.
    QApplication::processEvents();
    setSizeGripEnabled(true);
    // This list has no maximize button; a screen that wants one sets it afterwards.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    m_sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));
    connect(m_sair, &QToolButton::clicked, this, [this] { ui::guarded(this, [this] { close(); }); });

    m_popupMenu3 = new QMenu(this);
    m_popupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    m_sair1 = m_popupMenu3->addAction(tr("&Sair"));
    m_sair1->setObjectName(QStringLiteral("Sair1"));
    m_sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    m_sair1->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the screen itself makes its Esc shortcut work while the menu is closed.
    addAction(m_sair1);
    // Esc goes through the button's click, so both run the same guarded close.
    connect(m_sair1, &QAction::triggered, m_sair, &QToolButton::click);

    // The screen sees every key before its controls do.
    qApp->installEventFilter(this);
}

TF_Single_Form5::~TF_Single_Form5()
{
    qApp->removeEventFilter(this);
}

bool TF_Single_Form5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Only a key sent to the focused widget of this screen is handled; keys in other windows pass
    // through.
    if (!widget || widget->window() != this || widget != QApplication::focusWidget())
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    return handleEnter(widget);
}

bool TF_Single_Form5::handleEnter(QWidget *focused)
{
    // Example with 6 columns: column 5 moves to (5 + 1) % 6 = 0. Returning false lets the grid act
    // on Enter as well.
    if (auto *grid = enclosing<ui::ClassicDataGrid>(focused)) {
        // The key goes on to the grid; the selected column moves right and wraps.
        const QModelIndex current = grid->currentIndex();
        const int columns = grid->model() ? grid->model()->columnCount() : 0;
        if (current.isValid() && columns > 0)
            grid->setCurrentIndex(current.siblingAtColumn((current.column() + 1) % columns));
        return false;
    }
    // Multi-line editors keep Enter for new lines.
    if (enclosing<QPlainTextEdit>(focused) || enclosing<QTextEdit>(focused))
        return false;
    // Any other control passes focus to the next one in tab order, and the key is consumed.
    focusNextChild();
    return true;
}

} // namespace rot
