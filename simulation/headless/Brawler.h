#pragma once

#include "simulation/headless/PlayerScript.h"

namespace zovu::simulation {

/// How a scripted player fights: it goes through the weapons that it has, and uses each as that weapon is meant.
class Brawler {
public:
    /// Chases and attacks the target for one tick.
    void Fight(const SimFrame& frame, EntityHandle character, EntityHandle target, PlayerHands& hands,
               SimRandom& random);

private:
    int ticksToNextWeapon_ = 0;
    int ticksOfCharge_ = 0;
};

}  // namespace zovu::simulation
