#pragma once

#include "simulation/headless/PlayerScript.h"

namespace zovu::simulation {

/// Keeps moving from tile to tile on Falling Floor, and jumps the holes in its way.
class FallingFloorScript final : public PlayerScript {
public:
    using PlayerScript::PlayerScript;

    void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) override;

private:
    FixedVector3 target_;
    int ticksToNextTarget_ = 0;
};

}  // namespace zovu::simulation
