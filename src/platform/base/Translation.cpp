/*
 * Tries each context in turn and returns the first translation that differs from the source text,
 * else the source.
 */
#include "platform/base/Translation.h"

#include <QCoreApplication>

namespace rot {

QString translatedIn(std::initializer_list<const char *> contexts, const char *text)
{
    const QString source = QString::fromUtf8(text);
    for (const char *context : contexts) {
        const QString translation = QCoreApplication::translate(context, text);
        // A translation identical to the source counts as none.
        if (translation != source)
            return translation;
    }
    return source;
}

} // namespace rot
