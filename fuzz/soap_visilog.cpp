// The Visilog route service's SOAP answers: the getRotasPer result text, trimmed of its status.
#include "FuzzInput.h"
#include "platform/net/Soap.h"
#include "routing/visilog/VisilogRouteService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const rot::net::XmlElement response = rot::net::readSoapAnswer(fuzzBytes(data, size));
        rot::returns::VisilogRouteService::trimStatus(rot::net::resultText(response));
    } catch (const std::exception &) {
    }
    return 0;
}
