#pragma once

#include <map>

#include "platform/lockstep/frame/TickInput.h"
#include "platform/relay/protocol/MatchMessages.h"

namespace zovu::relay {

/// Puts the closed ticks that arrive, repeated, out of order and with gaps, back into one sequence.
class TickInbox {
public:
    explicit TickInbox(const message::StartFrom& start)
        : terms_(start.Terms), run_(start.Run), next_(start.FrameTick + 1), accountedFor_(start.LatestTick) {}

    /// Returns the gap that this message reveals, if any. Throws `ProtocolError` if it is malformed.
    std::optional<message::ResendTicks> Add(const message::Ticks& ticks);

    bool HasNext() const { return waiting_.contains(next_); }
    lockstep::TickInput TakeNext() { return std::move(waiting_.extract(next_++).mapped()); }

private:
    MatchTerms terms_;
    uint8_t run_;
    Tick next_;
    Tick accountedFor_;  ///< Every tick up to here has arrived, or is on its way reliably.
    std::map<Tick, lockstep::TickInput> waiting_;
};

}  // namespace zovu::relay
