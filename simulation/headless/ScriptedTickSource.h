#pragma once

#include <vector>

#include "platform/lockstep/session/TickSource.h"
#include "simulation/headless/ScriptedPlayer.h"

namespace zovu::simulation {

/// A session with no relay, in which the local player has slot 0 and scripts play the others.
class ScriptedTickSource final : public TickSource {
public:
    /// The next free slot joins. Without a script it plays the map's usual one.
    PlayerSlot AddOpponent(const SimFrame& frame, std::unique_ptr<PlayerScript> script = nullptr);
    /// Each tick is verified so many ticks after it was predicted, so the opponents are mispredicted.
    void SetLatency(int ticks) { latency_ = ticks; }
    /// The verified ticks go on without the local player, as when a relay has given it up.
    void DropLocalPlayer() { isLocalPlayerGone_ = true; }

    void Advance(SimGame& game, SessionTime elapsed, const InputPoll& pollInput) override;
    float TickProgress() const override;

private:
    void VerifyOldest(SimGame& game);

    std::vector<ScriptedPlayer> opponents_;
    std::vector<PlayerTick> unverified_;
    SessionTime unspent_{};
    int latency_ = 0;
    bool isLocalPlayerGone_ = false;
};

}  // namespace zovu::simulation
