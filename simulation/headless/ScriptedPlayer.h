#pragma once

#include "simulation/headless/PlayerScript.h"

namespace zovu::simulation {

/// Stands in for a client: it joins, spawns, reports ready, lets its script play, and respawns after a death.
class ScriptedPlayer {
public:
    ScriptedPlayer(PlayerSlot player, std::unique_ptr<PlayerScript> script)
        : player_(player), script_(std::move(script)) {}

    /// The player's share of the tick that follows this frame.
    PlayerTick NextTick(const SimFrame& frame);

private:
    PlayerTick Join(const SimFrame& frame);
    void Play(const SimFrame& frame, EntityHandle character);

    PlayerSlot player_;
    std::unique_ptr<PlayerScript> script_;
    PlayerHands hands_;
    bool hasJoined_ = false;
    int ticksDead_ = 0;
};

}  // namespace zovu::simulation
