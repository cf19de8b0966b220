#pragma once

#include "simulation/headless/PlayerScript.h"

namespace zovu::simulation {

/// Runs about near where it started, and jumps and swings now and then.
class WanderScript final : public PlayerScript {
public:
    using PlayerScript::PlayerScript;

    void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) override;

private:
    std::optional<FixedVector3> home_;
    FixedVector3 target_;
    int ticksToNextTarget_ = 0;
};

}  // namespace zovu::simulation
