#include "monitoring/JsonSearch.h"

#include "platform/net/Json.h"

#include <stdexcept>

namespace rot::monitoring {

namespace {

struct NotSearchable : std::exception {};

bool search(const net::Json &object, const QString &wanted, QString &found)
{
    if (!object.is_object())
        throw NotSearchable();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const net::Json &value = it.value();
        if (value.is_object()) {
            if (search(value, wanted, found))
                return true;
        } else if (value.is_array()) {
            if (value.empty())
                throw NotSearchable();
            if (search(value.front(), wanted, found))
                return true;
        } else if (QString::fromStdString(it.key()).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            found = net::textOf(value);
            return true;
        }
    }
    return false;
}

} // namespace

QString getCamposJsonString(const QString &json, const QString &member)
{
    QString ascii = json;
    for (QChar &c : ascii)
        if (c.unicode() > 127)
            c = QLatin1Char('?');
    const auto parsed = net::parseJson(ascii);
    if (!parsed)
        return {};
    QString found;
    try {
        search(*parsed, member.trimmed(), found);
    } catch (const NotSearchable &) {
        return {};
    }
    return found;
}

} // namespace rot::monitoring
