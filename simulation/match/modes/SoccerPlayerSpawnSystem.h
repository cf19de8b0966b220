#pragma once

#include "simulation/match/spawn/PlayerSpawnSystem.h"

namespace zovu::simulation {

/// Puts each character into the smaller team, and starts it on that team's grid, or at the origin once that is full.
class SoccerPlayerSpawnSystem : public PlayerSpawnSystem {
protected:
    bool IsActiveGameMode(const SimFrame& frame) const override;
    StartPose GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) override;
    /// A team's character is not announced.
    void OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character) override;
};

class HockeyPlayerSpawnSystem final : public SoccerPlayerSpawnSystem {
    bool IsActiveGameMode(const SimFrame& frame) const override;
};

}  // namespace zovu::simulation
