#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QTranslator;

namespace rot::ui {

// The library's languages, numbered from 1 in this order. The Portuguese texts
// are the source; the others come from the catalogues built into the library.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    static const QStringList &languages();
    int activeLanguage() const { return m_active; }
    void setActiveLanguage(int language);

private:
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace rot::ui
