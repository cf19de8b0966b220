#pragma once

#include <deque>

#include "platform/lockstep/frame/TickInput.h"
#include "platform/relay/protocol/MatchMessages.h"

namespace zovu::relay {

class RealtimeClient;

/// The local player's ticks that are not verified yet: the prediction runs on them, and the relay is sent them.
class LocalTicks {
public:
    /// Inputs go this many ticks to a datagram, which divides the cost of the headers. The first of them waits as
    /// many ticks less one.
    static constexpr Tick kTicksPerSend = 2;

    std::span<const lockstep::PlayerTick> Pending() const { return ticks_; }
    Tick Latest() const { return verified_ + static_cast<Tick>(ticks_.size()); }

    /// Forgets the ticks up to this one. A command that missed its tick is not predicted again: it will land later.
    void ForgetUpTo(Tick verified);

    void Add(lockstep::PlayerTick tick) { ticks_.push_back(std::move(tick)); }

    /// Sends what was added since the last send once there are `kTicksPerSend` ticks of it, and repeats what came
    /// just before it.
    void SendNew(RealtimeClient& client);

private:
    void SendInputs(RealtimeClient& client) const;
    void RepeatPayloads(RealtimeClient& client);
    void SendPayload(RealtimeClient& client, Tick tick, const lockstep::PlayerTick& local);

    Tick verified_ = 0;
    Tick sent_ = 0;
    std::vector<lockstep::PlayerTick> ticks_;
    std::vector<std::pair<Tick, lockstep::PlayerTick>> unsent_;  ///< Verified before they were sent.
    uint32_t nextSequence_ = 0;
    std::deque<message::Submit> repeats_;
};

}  // namespace zovu::relay
