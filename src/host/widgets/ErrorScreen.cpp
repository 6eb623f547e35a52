/*
 * Frameless message box for errors, with Translate as its entry point. A message carrying
 * CTB_ONLINE starts the accounting-inconsistency flow instead of being shown. Any other message is
 * kept as the technical text. It is shown in the wording the database function
 * pkg_erro_mensagem_erro returns, or as is when that lookup fails. The memo's context menu copies
 * both texts to the clipboard, and Enter closes the box.
 */
#include "host/widgets/ErrorScreen.h"

#include "host/widgets/AccountingInconsistencies.h"
#include "platform/base/Error.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace rot {

namespace {
const QString kAccountingMarker = QStringLiteral("CTB_ONLINE");
}

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(tr("Mensagem"));
    setFixedSize(479, 208);
    setAttribute(Qt::WA_QuitOnClose, false);
    setStyleSheet(QStringLiteral("QDialog { background: white; border: 1px solid navy; }"));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image2"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setFrameShape(QFrame::NoFrame);
    m_memo->setFixedSize(305, 90);
    m_memo->setStyleSheet(QStringLiteral("color: navy;"));
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);

    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("SpeedButton1"));
    m_ok->setText(tr("&OK"));
    m_ok->setAutoRaise(true);
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    connect(m_ok, &QToolButton::clicked, this, &QDialog::accept);

    m_popupMenu1 = new QMenu(this);
    m_popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *copy = m_popupMenu1->addAction(tr("Copiar informações técnicas"));
    copy->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(copy, &QAction::triggered, this, &TF_Erro::copiarInformacoesTecnicas);
    QAction *close = m_popupMenu1->addAction(tr("Fechar"));
    close->setObjectName(QStringLiteral("Fechar1"));
    // Return, as a window shortcut, accepts the dialog from any control, the read-only memo
    // included.
    close->setShortcut(QKeySequence(Qt::Key_Return));
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QDialog::accept);
    connect(m_memo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_popupMenu1->popup(m_memo->mapToGlobal(at)); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(m_memo, 0, Qt::AlignHCenter);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
}

void TF_Erro::Translate(QObject *, const QString &message)
{
    // The marker message itself is never shown; only a failure of the flow below reaches the memo.
    if (message.contains(kAccountingMarker, Qt::CaseSensitive)) {
        processAccountingInconsistencies();
        return;
    }
    m_mensagemTecnica = message;
    showMessage(wordingOf(message));
}

QString TF_Erro::wordingOf(const QString &message)
{
    try {
        if (!m_database)
            return message;
        // The message is bound by the name "1" to :1, and the function's result column is read as
        // text.
        db::Query query(*m_database, QStringLiteral("select orvex.pkg_erro_mensagem_erro(:1) mensagem from dual"), this);
        query.setParam(QStringLiteral("1"), message);
        query.open();
        return query.field(QStringLiteral("mensagem")).toText();
    } catch (...) {
        // The connection may be the very cause of the error: show the raw text.
        return message;
    }
}

void TF_Erro::showMessage(const QString &text)
{
    m_memo->setPlainText(text);
    if (isVisible())
        return; // an error raised while this screen is up is already in view
    // exec blocks until the box is closed.
    exec();
}

void TF_Erro::processAccountingInconsistencies()
{
    QString failure;
    try {
        if (!m_database)
            throw Error(tr("Sem conexão com o banco de dados."));
        // The inconsistencies are written to the table first, so the screen's query finds them.
        db::Query(*m_database, QStringLiteral("CALL ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL_GRAVA_INCONSISTENCIA()"))
            .exec();
        // Errors of the screen are caught here so that the cleanup below still runs.
        try {
            TF_ProcessarContabilizacaoInconsistencia screen(*m_database, this);
            screen.abreInconsistencias();
            // The screen opens only when the table holds rows.
            if (screen.Q_Inconsistencia().recordCount() > 0)
                screen.exec();
        } catch (const std::exception &error) {
            failure = messageOf(error);
        }
        // Cleanup runs whether or not the screen was shown. A failure here overwrites any earlier
        // screen failure kept in failure.
        db::Query(*m_database, QStringLiteral(
            "DO $$BEGIN"
            "  CALL ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL_ZERA_INCONSISTENCIA();"
            "  DELETE FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;"
            "END$$")).exec();
    } catch (const std::exception &error) {
        failure = messageOf(error);
    }
    if (!failure.isEmpty()) {
        // A failure is shown as is, without passing through wordingOf, and it also becomes the
        // technical text.
        m_mensagemTecnica = failure;
        showMessage(failure);
    }
}

void TF_Erro::copiarInformacoesTecnicas()
{
    // The displayed wording comes first and the raw message second, separated by a blank line.
    const QStringList lines{tr("****** Mensagem Exibida ******"), m_memo->toPlainText(), QString(),
                            tr("****** Mensagem Técnica ******"), m_mensagemTecnica};
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

} // namespace rot
