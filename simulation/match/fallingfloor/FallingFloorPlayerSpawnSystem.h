#pragma once

#include "simulation/match/spawn/PlayerSpawnSystem.h"

namespace zovu::simulation {

/// Starts each character on a free point of the teamless grid, or at the origin once that is full. The other
/// free-for-all modes derive from it.
class FallingFloorPlayerSpawnSystem : public PlayerSpawnSystem {
protected:
    bool IsActiveGameMode(const SimFrame& frame) const override;
    StartPose GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) override;
};

struct TeamSpawnGrid;

/// Gives the grid's first free point to the character. Returns nothing if the grid is full.
std::optional<StartPose> TakeGridPoint(SimFrame& frame, const TeamSpawnGrid& grid, EntityHandle character);

}  // namespace zovu::simulation
