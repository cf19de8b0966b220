#pragma once

#include "simulation/match/fallingfloor/FallingFloorPlayerSpawnSystem.h"

namespace zovu::simulation {

/// Holds each new character still until the match runs.
class KingOfTheHillPlayerSpawnSystem final : public FallingFloorPlayerSpawnSystem {
    bool IsActiveGameMode(const SimFrame& frame) const override;
    void OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character) override;
};

}  // namespace zovu::simulation
