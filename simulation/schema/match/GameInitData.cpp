/*
 * Draws random points inside spawn boxes and rejects match settings whose tile list or bot spawn
 * data is inconsistent, by throwing ContentError at the first broken rule.
 */
#include "simulation/schema/match/GameInitData.h"

#include <algorithm>

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/movement/FallingFloor.h"

namespace zovu::simulation {

FixedVector3 SpawnArea::GetRandomPosition(SimFrame& frame) const {
    // The box is centred on Position, so a size of 4 draws between -2 and 2.
    const auto draw = [&](Fixed64 size) { return frame.Random().Next(-(size / 2), size / 2); };
    // Braces evaluate their elements left to right; a parenthesised call would leave the order of
    // the draws, and so the result, open.
    return Position + Rotation * FixedVector3{draw(Area.X), draw(Area.Y), draw(Area.Z)};
}

void GameInitData::Validate(const AssetDatabase& /*assets*/) const {
    if (FallingFloorTilesIndexes.size() > FallingFloorTileStates::kMaxTiles ||
        !std::ranges::is_sorted(FallingFloorTilesIndexes)) {
        throw ContentError(
            fmt::format("FallingFloorTilesIndexes: expected at most {} colliders, in the order of the map",
                        FallingFloorTileStates::kMaxTiles));
    }
    const auto& bots = BotsSpawnData;
    // With 3 points, 0 to 3 pass and 4 throws.
    if (bots.maxSpawnPointToSpawnBot < 0 || bots.maxSpawnPointToSpawnBot > std::ssize(bots.SpawnPoints)) {
        throw ContentError("BotsSpawnData.maxSpawnPointToSpawnBot: expected from 0 to the number of SpawnPoints");
    }
    // The first point serves when there is nothing to draw from.
    if (std::max(bots.minBotsCount, bots.maxBotsCount) > 0 && bots.SpawnPoints.empty()) {
        throw ContentError("BotsSpawnData.SpawnPoints: expected a point for the bots of minBotsCount and maxBotsCount");
    }
}

}  // namespace zovu::simulation
