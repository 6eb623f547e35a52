// The member search over JSON texts: the first line names the member, the rest is the text.
#include "FuzzInput.h"
#include "monitoring/JsonSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto [member, json] = fuzzFirstLineAndRest(data, size);
    try {
        rot::monitoring::getCamposJsonString(json, member);
    } catch (const std::exception &) {
    }
    return 0;
}
