// The postal-code service's SOAP answers: the CepStructArray of the response.
#include "FuzzInput.h"
#include "platform/net/Soap.h"
#include "registration/CepService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        rot::registration::readCepStructArray(rot::net::readSoapAnswer(fuzzBytes(data, size)));
    } catch (const std::exception &) {
    }
    return 0;
}
