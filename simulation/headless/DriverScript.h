#pragma once

#include "simulation/headless/PlayerScript.h"

namespace zovu::simulation {

/// Races a kart along the bots' path points, with the turbo and a hop now and then, and backs away from what stops it.
class DriverScript final : public PlayerScript {
public:
    using PlayerScript::PlayerScript;

    void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) override;

private:
    bool ShouldBackUp(const SimFrame& frame, EntityHandle kart);

    Fixed64 lane_ = random_.Next(Fixed64(-2), Fixed64(2));  ///< metres to the right of the path
    int ticksStuck_ = 0;
    int ticksToBackUp_ = 0;
    bool usesTurbo_ = true;
};

}  // namespace zovu::simulation
