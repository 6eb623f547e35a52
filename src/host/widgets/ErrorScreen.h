#pragma once

#include <QDialog>

class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace rot {

namespace db {
class Database;
}

// The library-wide error handler: shows the database's wording of an error and
// keeps the raw text for support. One instance lives from load to exit.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    // Set once the session is bound; the wording and the accounting path need it.
    void setDatabase(db::Database *database) { m_database = database; }

    void Translate(QObject *sender, const QString &message);

    QPlainTextEdit *Memo1() const { return m_memo; }
    const QString &sMensagemTecnica() const { return m_mensagemTecnica; }
    // "Copiar informações técnicas"
    void copiarInformacoesTecnicas();

private:
    void showMessage(const QString &message);
    void processAccountingInconsistencies();
    QString wordingOf(const QString &message);

    db::Database *m_database = nullptr;
    QPlainTextEdit *m_memo;
    QToolButton *m_ok;
    QMenu *m_popupMenu1;
    QString m_mensagemTecnica;
};

} // namespace rot
