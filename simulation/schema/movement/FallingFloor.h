#pragma once

#include <array>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Attached to a tile's static collider.
struct FallingFloorTileConfig : ConfigAsset {
    uint8_t MaxSteps = 0;     ///< the step that starts the destruction
    Fixed64 DamageDuration;   ///< seconds that a counted step lasts
    Fixed64 DestroyDuration;  ///< seconds from the last step to the fall
};
ZOVU_FIELDS(FallingFloorTileConfig, MaxSteps, DamageDuration, DestroyDuration)

/// A singleton. A tile's index is the place of its collider in `GameInitData::FallingFloorTilesIndexes`.
struct FallingFloorTileStates {
    static constexpr size_t kMaxTiles = 1024;

    std::array<uint8_t, kMaxTiles> StepCount{};
    std::array<Fixed64, kMaxTiles> Timers{};  ///< seconds into the step or the destruction
    BitSet<kMaxTiles> IsDestroyed;
    BitSet<kMaxTiles> IsOnTimer;  ///< further steps do not count meanwhile
};
ZOVU_FIELDS(FallingFloorTileStates, StepCount, Timers, IsDestroyed, IsOnTimer)
ZOVU_AUTHORABLE(FallingFloorTileStates)

}  // namespace zovu::simulation
