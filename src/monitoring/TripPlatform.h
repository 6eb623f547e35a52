#pragma once

#include <QtGlobal>

namespace rot::monitoring {

// The trip-mode operations of one load on one platform. "Envia" is each
// platform's own; "Resolve" and "Cancela" only some have, and say so.
class TripPlatform {
public:
    virtual ~TripPlatform() = default;
    virtual void operacaoEnvia() = 0;
    // Whether the platform has "Resolve" and "Cancela": the others are refused in words.
    virtual bool resolves() const { return false; }
    virtual bool cancels() const { return false; }
    // status: the load status the validation read before the command.
    virtual void operacaoResolve(int status) { Q_UNUSED(status); }
    virtual void operacaoCancela() {}
};

} // namespace rot::monitoring
