#include "simulation/schema/match/GameInitData.h"

#include <algorithm>

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/movement/FallingFloor.h"

namespace zovu::simulation {

FixedVector3 SpawnArea::GetRandomPosition(SimFrame& frame) const {
    const auto draw = [&](Fixed64 size) { return frame.Random().Next(-(size / 2), size / 2); };
    return Position + Rotation * FixedVector3{draw(Area.X), draw(Area.Y), draw(Area.Z)};
}

void GameInitData::Validate(const AssetDatabase& /*assets*/) const {
    if (FallingFloorTilesIndexes.size() > FallingFloorTileStates::kMaxTiles ||
        !std::ranges::is_sorted(FallingFloorTilesIndexes)) {
        throw ContentError(
            fmt::format("FallingFloorTilesIndexes: expected at most {} colliders, in the order of the map",
                        FallingFloorTileStates::kMaxTiles));
    }
    if (BotsSpawnData.maxSpawnPointToSpawnBot > std::ssize(BotsSpawnData.SpawnPoints)) {
        throw ContentError("BotsSpawnData.maxSpawnPointToSpawnBot: expected at most the number of SpawnPoints");
    }
}

}  // namespace zovu::simulation
