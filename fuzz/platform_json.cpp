// The monitoring platforms' JSON answers: parsed, searched for the members the
// operations read, and written back as text for the log.
#include "FuzzInput.h"
#include "monitoring/MonitoringClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzBytes(data, size);
    try {
        const auto json = rot::net::parseJson(body);
        if (!json || !json->is_object())
            return 0;
        const rot::monitoring::Answer answer{200, QString::fromUtf8(body), *json};
        answer.succeeded();
        answer.member(QStringLiteral("id"));
        for (const auto &member : json->items()) {
            rot::net::textOf(member.value());
            rot::net::numberOf(member.value(), "member");
        }
        rot::net::toText(*json);
    } catch (const std::exception &) {
    }
    return 0;
}
