#pragma once

#include <QtGlobal>

namespace rot::monitoring {

// The trip-mode operations of one load on one platform. "Envia" is each
// platform's own; "Resolve" and "Cancela" do nothing where a platform has none.
class TripPlatform {
public:
    virtual ~TripPlatform() = default;
    virtual void operacaoEnvia() = 0;
    // status: the load status the validation read before the command.
    virtual void operacaoResolve(int status) { Q_UNUSED(status); }
    virtual void operacaoCancela() {}
};

} // namespace rot::monitoring
