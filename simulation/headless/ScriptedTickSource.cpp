/*
 * Drives a game from elapsed time, with the local player's ticks predicted at once and verified
 * later together with the opponents' input. Local ticks wait in a queue whose length is the
 * latency.
 */
#include "simulation/headless/ScriptedTickSource.h"

#include "platform/lockstep/session/SimGame.h"

namespace zovu::simulation {

PlayerSlot ScriptedTickSource::AddOpponent(const SimFrame& frame, std::unique_ptr<PlayerScript> script) {
    // Slot 0 is the local player's, so the first opponent gets 1. VerifyOldest relies on the same
    // offset.
    const PlayerSlot slot(static_cast<int>(opponents_.size()) + 1);
    if (!slot) throw SimError("The match is full");
    if (!script) script = MakePlayerScript(frame, slot, SimRandom::FromSeed(slot.Index()));
    opponents_.emplace_back(slot, std::move(script));
    return slot;
}

void ScriptedTickSource::Advance(SimGame& game, SessionTime elapsed, const InputPoll& pollInput) {
    game.SetLocalPlayer(PlayerSlot(0));
    for (unspent_ += elapsed; unspent_ >= Ticks(1); unspent_ -= Ticks(1)) {
        // With a latency of 3, the fourth tick verifies the first and the other three are
        // predicted anew. With 0 nothing is left to predict.
        unverified_.push_back(game.TakeLocalTick(pollInput()));
        while (std::ssize(unverified_) > latency_) VerifyOldest(game);
        game.Predict(unverified_);
    }
}

float ScriptedTickSource::TickProgress() const {
    return std::chrono::duration<float, Ticks::period>(unspent_).count();
}

void ScriptedTickSource::VerifyOldest(SimGame& game) {
    TickInput input{{isLocalPlayerGone_ ? PlayerTick() : unverified_.front()}};
    unverified_.erase(unverified_.begin());
    // Opponents see the verified frame, so mispredictions do not sway their choices.
    for (size_t i = 0; i < opponents_.size(); ++i) input.Players[i + 1] = opponents_[i].NextTick(game.Verified());
    game.Verify(input);
}

}  // namespace zovu::simulation
