#pragma once

#include "simulation/headless/PlayerScript.h"

namespace zovu::simulation {

/// Plays Soccer and Hockey: runs round behind the ball, and bats it at the other team's goal.
class StrikerScript final : public PlayerScript {
public:
    using PlayerScript::PlayerScript;

    void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) override;
};

}  // namespace zovu::simulation
