#pragma once

#include "simulation/match/spawn/PlayerSpawnSystem.h"

namespace zovu::simulation {

/// Starts each character in its own base, and gives the base up when the player leaves.
class StealPlayerSpawnSystem final : public PlayerSpawnSystem, public PlayerDisconnectedSignal {
public:
    void PlayerDisconnected(SimFrame& frame, PlayerSlot player) override;

protected:
    bool IsActiveGameMode(const SimFrame& frame) const override;
    StartPose GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) override;
};

}  // namespace zovu::simulation
