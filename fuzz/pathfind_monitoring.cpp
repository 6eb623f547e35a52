// PathFind return files of the trip-monitoring layout: any bytes give routes, are refused by their header or fail with a message.
#include "FuzzInput.h"
#include "returns/ReturnFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        rot::returns::parsePathFind(rot::returns::returnFileLines(fuzzBytes(data, size)), true);
    } catch (const std::exception &) {
    }
    return 0;
}
