#pragma once

#include <algorithm>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// A token bucket that starts full.
class RateLimit {
public:
    RateLimit(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), tokens_(burst) {}

    /// False once more was spent than the rate and the burst allow.
    bool Spend(double amount, Time now) {
        tokens_ = std::min(burst_, tokens_ + perSecond_ * std::chrono::duration<double>(now - refilledAt_).count());
        refilledAt_ = now;
        tokens_ -= amount;
        return tokens_ >= 0;
    }

private:
    double perSecond_;
    double burst_;
    double tokens_;
    Time refilledAt_{};
};

}  // namespace zovu::relay
