/*
 * Wraps nlohmann's ordered JSON for service answers: a strict parse that refuses deep nesting
 * while it reads, compact writing, and member reads that turn a missing or mistyped member into an
 * Error naming it.
 */
#include "platform/net/Json.h"

#include "platform/base/Error.h"
#include "platform/net/Answer.h"

#include <QCoreApplication>

namespace rot::net {

namespace {
// The context of this file's texts in the catalogues.
struct JsonTexts {
    Q_DECLARE_TR_FUNCTIONS(rot::net)
};
} // namespace

std::optional<Json> parseJson(const QByteArray &utf8)
{
    // The parser itself keeps no call stack per level; a deeper value is
    // dropped as it is read and the whole text refused below.
    bool tooDeep = false;
    // Returning false drops the value being read; once tooDeep is set every later event returns
    // false too, so the rest of the document is skipped instead of built.
    const Json::parser_callback_t depthGuard = [&tooDeep](int depth, Json::parse_event_t event, Json &) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            && depth >= kMaxAnswerNesting)
            tooDeep = true;
        return !tooDeep;
    };
    // No exceptions and no comments: a syntax error yields a discarded value instead of a throw.
    Json value = Json::parse(utf8.cbegin(), utf8.cend(), depthGuard, false, false);
    if (tooDeep)
        throw InvalidAnswer(JsonTexts::tr("JSON com mais de %1 níveis.").arg(kMaxAnswerNesting));
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<Json> parseJson(const QString &text)
{
    return parseJson(text.toUtf8());
}

QString toText(const Json &value)
{
    // No ASCII escaping, and invalid UTF-8 inside strings is replaced instead of raising.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json fromText(const QString &text)
{
    return Json(text.toStdString());
}

const Json *findMember(const Json &object, const char *name)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

const Json &requireMember(const Json &object, const char *name)
{
    if (const Json *member = findMember(object, name))
        return *member;
    throw Error(JsonTexts::tr("Membro \"%1\" não encontrado no objeto JSON.").arg(QString::fromLatin1(name)));
}

QString textOf(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return toText(value);
}

double numberOf(const Json &value, const char *name)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double number = QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&ok);
        if (ok)
            return number;
    }
    throw Error(JsonTexts::tr("O membro \"%1\" não é um número: %2").arg(QString::fromLatin1(name), quoteAnswer(toText(value))));
}

} // namespace rot::net
