#pragma once

#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Trades everything in a player's base for the next level. The client checks the requirements and pays the reward.
class StealRebirthSystem final : public StealSystem<FilteredSystem<PlayerLink>> {
protected:
    void UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link) override;
};

}  // namespace zovu::simulation
