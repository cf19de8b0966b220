/*
 * Serves two game modes, which it reads from the init data, and derives each start from a shared
 * map point and the player's index.
 */
#include "simulation/match/spawn/ZovuPlayerSpawnSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation {

bool ZovuPlayerSpawnSystem::IsActiveGameMode(const SimFrame& frame) const {
    const GameMode mode = InitDataOf(frame).GameMode;
    return mode == GameMode::Zovu || mode == GameMode::Wobblerun;
}

StartPose ZovuPlayerSpawnSystem::GetStartSpawnPoint(SimFrame& frame, EntityHandle /*character*/, PlayerSlot player) {
    StartPose pose;
    if (const auto* point = frame.Find<EntityTransform>(frame.First<SpawnPoint>())) pose.Transform = *point;
    // With the point at X = 10, index 3 starts at X = 13. Without a point, the offset applies to
    // the default pose.
    pose.Transform.Position.X += player.Index();
    return pose;
}

}  // namespace zovu::simulation
