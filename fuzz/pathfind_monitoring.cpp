// PathFind return files of the trip-monitoring layout: any bytes give routes, are refused or fail with a message.
#include "ReturnFileInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzReturnFile(data, size, rot::returns::Roteirizador::PathFindMonitoramento);
}
