#pragma once

#include <deque>
#include <map>

#include "platform/relay/protocol/ClosedTick.h"

namespace zovu::relay {

/// One player slot of a match, with what its player has sent for the ticks to come.
class Seat {
public:
    bool IsTaken() const { return firstTick_.has_value(); }

    /// The first tick at which the slot has rested long enough to be played again.
    Tick RestedAt() const { return restedAt_; }

    /// Returns the tick at which the new player becomes present.
    Tick Take(Tick nextTick);
    void Vacate();

    /// An input that comes too late for its tick still replaces an older one as the input to repeat.
    void AddInput(Tick tick, ByteView input, Tick nextTick);

    /// Takes only the next in sequence. Throws `ProtocolError` when more is waiting than an honest client can have
    /// sent.
    void AddPayload(message::Submit submit, Tick nextTick);

    ClosedSlot Close(Tick tick);

private:
    std::optional<Tick> firstTick_;
    Tick restedAt_ = 0;
    std::map<Tick, InputBytes> inputs_;
    InputBytes heldInput_{};
    Tick heldInputTick_ = 0;
    std::deque<message::Submit> payloads_;
    uint32_t nextSequence_ = 0;
    size_t payloadBytes_ = 0;
};

}  // namespace zovu::relay
