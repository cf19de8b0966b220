#include "simulation/match/modes/KingOfTheHillPlayerSpawnSystem.h"

#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

bool KingOfTheHillPlayerSpawnSystem::IsActiveGameMode(const SimFrame& frame) const {
    return InitDataOf(frame).GameMode == GameMode::KingOfTheHill;
}

void KingOfTheHillPlayerSpawnSystem::OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character) {
    FallingFloorPlayerSpawnSystem::OnPlayerCharacterCreate(frame, character);
    // Only the start releases anyone, so a late joiner would stay frozen.
    if (GlobalsOf(frame).GameController.State < GameState::Running) frame.Signal<BlockMovingSignal>(character);
}

}  // namespace zovu::simulation
