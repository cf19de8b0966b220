#pragma once

#include "simulation/match/spawn/PlayerSpawnSystem.h"

namespace zovu::simulation {

/// On the obstacle courses the players start in a row, one unit apart along X from the map's first `SpawnPoint`.
class ZovuPlayerSpawnSystem final : public PlayerSpawnSystem {
    bool IsActiveGameMode(const SimFrame& frame) const override;
    StartPose GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) override;
};

}  // namespace zovu::simulation
