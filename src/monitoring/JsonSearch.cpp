/*
 * Finds the first scalar member with a given name in a JSON text. Every character above 127 is
 * first turned into '?', then the text is parsed and walked depth-first with an explicit stack of
 * member iterators instead of recursion. A shape the walk cannot follow (a root that is not an
 * object, an empty array, or an array whose first element is not an object) raises NotSearchable.
 * getCamposJsonString turns that into an empty result, as it does a parse failure.
 */
#include "monitoring/JsonSearch.h"

#include "platform/net/Json.h"

#include <stdexcept>
#include <vector>

namespace rot::monitoring {

namespace {

struct NotSearchable : std::exception {};

// The members of the objects in document order, an object's members before its
// next sibling's, walked with a list of open objects instead of recursion.
bool search(const net::Json &root, const QString &wanted, QString &found)
{
    struct Open {
        net::Json::const_iterator next;
        net::Json::const_iterator end;
    };
    std::vector<Open> open;
    const auto enter = [&open](const net::Json &object) {
        if (!object.is_object())
            throw NotSearchable();
        open.push_back({object.begin(), object.end()});
    };
    enter(root);
    while (!open.empty()) {
        Open &top = open.back();
        if (top.next == top.end) {
            open.pop_back();
            continue;
        }
        // The iterator is advanced before enter() may push, because push_back can reallocate the
        // vector and leave `top` dangling.
        const auto member = top.next++;
        const net::Json &value = member.value();
        if (value.is_object()) {
            enter(value);
        } else if (value.is_array()) {
            if (value.empty())
                throw NotSearchable();
            // Only an array's first element is searched, and a scalar or array first element
            // throws through enter().
            enter(value.front());
        } else if (QString::fromStdString(member.key()).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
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
