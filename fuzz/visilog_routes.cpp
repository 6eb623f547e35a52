// The Visilog routes: the service's text read as JSON, then as routes and their orders.
#include "FuzzInput.h"
#include "routing/visilog/VisilogRoutes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const auto answer = rot::net::parseJson(QString::fromUtf8(fuzzBytes(data, size)));
        if (answer)
            rot::returns::parseVisilogRoutes(*answer);
    } catch (const std::exception &) {
    }
    return 0;
}
