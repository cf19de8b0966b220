#pragma once

#include <optional>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// Decides how far the local player runs ahead: just far enough for an input to reach the relay before its tick
/// closes. When the way gets longer or shorter, the game runs a little fast or slow until the lead fits again.
class InputPacer {
public:
    /// `arrival` is the time since the match's tick 0 at which a message sent `now` is expected at the relay.
    void Update(Time now, Time arrival);

    /// The tick that the local player should have reached, with the share of the next that has passed.
    double Position() const;

private:
    Time now_{};
    Time frameTime_{};
    std::optional<Time> lead_;  ///< Match time less local time.
};

}  // namespace zovu::relay
