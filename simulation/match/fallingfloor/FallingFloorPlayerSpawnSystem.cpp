/*
 * Places characters on the spawn points of grids that belong to no team. GetStartSpawnPoint looks
 * through the grids and lets TakeGridPoint pick and reserve a point, so asking for a pose has a
 * lasting effect: each successful call uses up one point.
 */
#include "simulation/match/fallingfloor/FallingFloorPlayerSpawnSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::simulation {

bool FallingFloorPlayerSpawnSystem::IsActiveGameMode(const SimFrame& frame) const {
    return InitDataOf(frame).GameMode == GameMode::FallingFloor;
}

StartPose FallingFloorPlayerSpawnSystem::GetStartSpawnPoint(SimFrame& frame, EntityHandle character,
                                                            PlayerSlot /*player*/) {
    StartPose pose;
    for (auto [entity, grid] : frame.Each<TeamSpawnGrid>()) {
        if (grid.Team == Team::None) {
            // A full grid leaves the pose as it was, which is the default one if no point was
            // found before.
            pose = TakeGridPoint(frame, grid, character).value_or(pose);
        } else {
            frame.Log().Warning("Some grid point has specific team vale: {}, {}", entity.Index,
                                grid.Team == Team::BlueTeam ? "BlueTeam" : "RedTeam");
        }
    }
    return pose;
}

std::optional<StartPose> TakeGridPoint(SimFrame& frame, const TeamSpawnGrid& grid, EntityHandle character) {
    for (const EntityHandle entity : frame.Resolve(grid.SpawnPoints)) {
        auto& point = frame.Get<GridSpawnPoint>(entity);
        if (point.Used) continue;
        // Marks the point through the reference, in the frame itself, so the next character skips
        // it. Nothing here frees it again.
        point = {.Used = true, .PlayerOrBotRef = character};
        return StartPose{frame.Get<EntityTransform>(entity), grid.IsAirDrop};
    }
    return std::nullopt;
}

}  // namespace zovu::simulation
