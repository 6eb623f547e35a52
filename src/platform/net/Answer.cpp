/*
 * Holds the shared limits on service answers: the error for a refused answer, the body size limit
 * taken from the settings, and the shortened quote of a long answer for messages.
 */
#include "platform/net/Answer.h"

#include "platform/base/Settings.h"

#include <QCoreApplication>

namespace rot::net {

namespace {
constexpr qint64 kDefaultMaxAnswerBytes = 16 * 1024 * 1024;
constexpr qsizetype kQuotedCharacters = 2000;
} // namespace

InvalidAnswer::InvalidAnswer(const QString &reason)
    : Error(QCoreApplication::translate("HttpClient", "Resposta inválida do serviço: %1").arg(reason))
{
}

qint64 maxAnswerBytes()
{
    bool ok = false;
    const qint64 value = Settings::value(QStringLiteral("MAX_ANSWER_BYTES")).toLongLong(&ok);
    return ok && value > 0 ? value : kDefaultMaxAnswerBytes;
}

QString quoteAnswer(const QString &answer)
{
    if (answer.size() <= kQuotedCharacters)
        return answer;
    // The limit counts characters, while the suffix reports the whole answer's size in UTF-8
    // bytes.
    return answer.left(kQuotedCharacters)
           + QStringLiteral("... (%1 bytes)").arg(answer.toUtf8().size());
}

} // namespace rot::net
