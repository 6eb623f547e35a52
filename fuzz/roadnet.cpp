// Roadnet return files: any bytes give routes or fail with a message.
#include "FuzzInput.h"
#include "returns/ReturnFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        rot::returns::parseRoadnet(rot::returns::returnFileLines(fuzzBytes(data, size)));
    } catch (const std::exception &) {
    }
    return 0;
}
