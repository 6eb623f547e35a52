#pragma once

#include "platform/db/Database.h"
#include "platform/ui/LanguageDispatcher.h"

#include <QObject>
#include <QString>

namespace rot {

// The library's single data module: the connection every query runs on and
// the translation dispatcher.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // hostFolder: where the host's executable lives (the grid captions file is looked for there).
    explicit TDataModule_Library(const QString &hostFolder, QObject *parent = nullptr);

    db::Database &Database1() { return m_database; }
    ui::LanguageDispatcher &siLangDispatcher_Main() { return m_languages; }

    // The host's connection parameters left in ORVEX.ORVEX_SESSION, one
    // "NAME=value" line each in n_value order; the rows read are deleted.
    QString LeParametrosSessao();
    void SetEmpresa(double codigoEmpresa);

    // The list the connection logs in with when no host handle is bound.
    static QStringList builtInParams();

private:
    void DataModuleCreate(const QString &hostFolder);
    void Database1AfterConnect(db::Database &database);

    db::Database m_database;
    ui::LanguageDispatcher m_languages;
};

} // namespace rot
