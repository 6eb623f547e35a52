#include "platform/ui/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace rot::ui {

namespace {
const char *catalogueCode(int language)
{
    switch (language) {
    case 2: return "es";
    case 3: return "en";
    default: return nullptr;
    }
}
} // namespace

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

const QStringList &LanguageDispatcher::languages()
{
    static const QStringList names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    return names;
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    m_active = language;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const char *code = catalogueCode(language);
    if (!code)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/roteirizacao_%1.qm").arg(QLatin1String(code)))) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    }
}

} // namespace rot::ui
