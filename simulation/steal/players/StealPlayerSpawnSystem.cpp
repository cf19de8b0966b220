/*
 * Ties a character's start and its player's departure to the base that it owns: the start pose
 * comes from the base's spawn point, and a disconnect clears the data of each character linked to
 * that player.
 */
#include "simulation/steal/players/StealPlayerSpawnSystem.h"

#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

void StealPlayerSpawnSystem::PlayerDisconnected(SimFrame& frame, PlayerSlot player) {
    for (const auto [character, link] : frame.Each<PlayerLink>()) {
        if (link.Player == player) StealPlayerHelper::ClearPlayerData(frame, character);
    }
}

bool StealPlayerSpawnSystem::IsActiveGameMode(const SimFrame& frame) const {
    return InitDataOf(frame).GameMode == GameMode::Steal;
}

StartPose StealPlayerSpawnSystem::GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot /*player*/) {
    // Without a base there is no spawn point to read, so the error is logged and the caller gets a
    // default pose.
    const auto* base = frame.Find<StealBaseComponent>(StealPlayerHelper::OwnedBase(frame, character));
    if (!base) {
        frame.Log().Error("Player base reference is not set for player: {}", character);
        return {};
    }
    return {frame.Get<EntityTransform>(base->SpawnPoint)};
}

}  // namespace zovu::simulation
