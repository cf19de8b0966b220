#pragma once

#include <deque>

#include "platform/relay/protocol/Messages.h"

namespace zovu::relay {

/// What the latest pings say about the way to the relay.
class LatencyMeter {
public:
    void Add(const message::Pong& pong, Time now);

    /// The median; zero before the first answer.
    Time RoundTrip() const { return roundTrip_; }

    /// Added to the local time, gives the relay's time by which most messages sent now will have arrived. It is
    /// measured one way, so it holds however unlike the two directions are. None before the first answer.
    std::optional<Time> ArrivalOffset() const { return arrivalOffset_; }

private:
    std::deque<Time> roundTrips_;
    std::deque<Time> arrivalOffsets_;
    Time roundTrip_{};
    std::optional<Time> arrivalOffset_;
};

}  // namespace zovu::relay
