#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QTranslator;

namespace rot::ui {

// The library's languages, numbered from 1 in this order. The Portuguese texts
// are the source; the others come from the catalogues built into the library.
// Qt's own texts (standard buttons, file dialogs) follow the same language
// from Qt's installed catalogues; English needs none.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    static const QStringList &languages();
    int activeLanguage() const { return m_active; }
    void setActiveLanguage(int language);

private:
    void removeTranslators();

    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace rot::ui
