#pragma once

#include <deque>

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

    /// Every input up to this tick has come, or is no longer needed.
    Tick ReceivedUpTo() const { return receivedUpTo_; }

private:
    struct TimedInput {
        Tick At = -1;
        InputBytes Input{};
    };

    /// Reaches further than a client may lead, so that no input that can still count is overwritten.
    static constexpr Tick kInputWindow = 128;

    void Hold(const TimedInput& input);
    void AdvanceReceived();

    std::optional<Tick> firstTick_;
    Tick restedAt_ = 0;
    /// By tick modulo the window. Only an entry with a tick above `closedUpTo_` counts.
    std::array<TimedInput, kInputWindow> inputs_{};
    TimedInput late_;  ///< The latest input that came after its tick had closed.
    Tick closedUpTo_ = 0;
    Tick receivedUpTo_ = 0;
    InputBytes heldInput_{};
    Tick heldInputTick_ = 0;
    std::deque<message::Submit> payloads_;
    uint32_t nextSequence_ = 0;
    size_t payloadBytes_ = 0;
};

}  // namespace zovu::relay
