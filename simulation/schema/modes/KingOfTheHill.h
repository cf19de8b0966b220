#pragma once

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct KingOfTheHillConfig : ConfigAsset {
    uint16_t RingsCount = 2;
    uint32_t PointsToWinn = 30;
    ConfigRef<EntityTemplate> RingPrefab;
    Fixed64 RingExistTime = 60;      ///< seconds at one position
    Fixed64 TimeToGetPoint = 1;      ///< seconds inside a ring
    Fixed64 BlockPositionTime = 20;  ///< seconds before a position takes a ring again
    PhysicsLayerMask GroundLayers{.Bits = 0};
};
ZOVU_FIELDS(KingOfTheHillConfig, RingsCount, PointsToWinn, RingPrefab, RingExistTime, TimeToGetPoint, BlockPositionTime,
            GroundLayers)

/// A singleton, placed in the map.
struct KingOfTheHillConfigHolder {
    ConfigRef<KingOfTheHillConfig> Config;
};
ZOVU_FIELDS(KingOfTheHillConfigHolder, Config)
ZOVU_AUTHORABLE(KingOfTheHillConfigHolder, Config)

/// Throws `SimError` for a map that has no holder.
inline const KingOfTheHillConfig& KingOfTheHillConfigOf(const SimFrame& frame) {
    return frame.Asset(frame.Get<KingOfTheHillConfigHolder>(frame.First<KingOfTheHillConfigHolder>()).Config);
}

struct KingRing {
    EntityHandle OccupiedPosition;
    Fixed64 ExistTimer;  ///< seconds left there
};
ZOVU_FIELDS(KingRing, OccupiedPosition, ExistTimer)
ZOVU_AUTHORABLE(KingRing)

/// A place where a ring may stand.
struct KingRingPosition {
    bool IsUsed = false;
};
ZOVU_FIELDS(KingRingPosition, IsUsed)
ZOVU_AUTHORABLE(KingRingPosition)

struct KingRingPositionBlocker {
    Fixed64 BlockTimer;  ///< seconds left
};
ZOVU_FIELDS(KingRingPositionBlocker, BlockTimer)

/// A singleton.
struct KingRingPositions {
    HeapList<EntityHandle> BlockPositions;  ///< recently left by a ring
    HeapList<EntityHandle> FreePositions;
    HeapList<EntityHandle> OccupiedPosition;
};
ZOVU_FIELDS(KingRingPositions, BlockPositions, FreePositions, OccupiedPosition)

/// A character's score.
struct KingRingReceiver {
    bool InKingRing = false;
    uint32_t Points = 0;
    Fixed64 CollideWithRingTimer;  ///< seconds to the next point
};
ZOVU_FIELDS(KingRingReceiver, InKingRing, Points, CollideWithRingTimer)
ZOVU_AUTHORABLE(KingRingReceiver)

/// A singleton.
struct KingRingsHolder {
    HeapList<EntityHandle> ActiveKingRings;  ///< those whose collider is on
};
ZOVU_FIELDS(KingRingsHolder, ActiveKingRings)

}  // namespace zovu::simulation
