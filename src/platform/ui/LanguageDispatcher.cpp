#include "platform/ui/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rot::ui {

namespace {
// Our catalogue for a language; Portuguese is the source and has none.
const char *catalogueCode(int language)
{
    switch (language) {
    case 2: return "es";
    case 3: return "en";
    default: return nullptr;
    }
}

// Qt's catalogue for a language; Qt's source texts are English.
const char *qtCatalogueCode(int language)
{
    switch (language) {
    case 2: return "es";
    case 3: return nullptr;
    default: return "pt_BR";
    }
}

std::unique_ptr<QTranslator> installed(const QString &file, const QString &folder = {})
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return {};
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// The language of the texts Qt writes itself (calendar month and day names,
// the file dialog's dates and types); numbers keep the workstation's own
// regional settings.
QLocale textLocale(int language)
{
    switch (language) {
    case 2: return QLocale(QLocale::Spanish, QLocale::Spain);
    case 3: return QLocale(QLocale::English, QLocale::UnitedStates);
    default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}
} // namespace

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

const QStringList &LanguageDispatcher::languages()
{
    static const QStringList names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    return names;
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    m_active = language;
    QLocale::setDefault(textLocale(language));
    removeTranslators();
    if (const char *code = qtCatalogueCode(language))
        m_qtTranslator = installed(QStringLiteral("qtbase_%1").arg(QLatin1String(code)),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (const char *code = catalogueCode(language))
        m_translator = installed(QStringLiteral(":/i18n/roteirizacao_%1.qm").arg(QLatin1String(code)));
}

void LanguageDispatcher::removeTranslators()
{
    for (auto *translator : {&m_translator, &m_qtTranslator}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

} // namespace rot::ui
