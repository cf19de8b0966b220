#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct RespawnRequest {
    bool IsActive = false;  ///< a respawn is due at the next pass
};
ZOVU_FIELDS(RespawnRequest, IsActive)
ZOVU_AUTHORABLE(RespawnRequest)

struct RespawnPosition {
    bool IsAirDrop = false;
    bool PositionCanBeChanged = false;  ///< by checkpoints
    FixedVector3 position;
    FixedVector3 prevPosition;  ///< before the last change
    FixedQuaternion rotation;

    void SetDataWithoutNotification(const FixedVector3& newPosition, const FixedQuaternion& newRotation,
                                    bool isAirDrop);
    /// Raises `EventRespawnPositionChanged` and `OnRespawnPositionChanged` if the position itself changes.
    void SetData(SimFrame& frame, EntityHandle entity, const FixedVector3& newPosition,
                 const FixedQuaternion& newRotation, bool isAirDrop);
};
ZOVU_FIELDS(RespawnPosition, IsAirDrop, PositionCanBeChanged, position, prevPosition, rotation)
ZOVU_AUTHORABLE(RespawnPosition, PositionCanBeChanged)

struct VisitedRespawnPointsStorage {
    HeapSet<FixedVector3> visitedRespawns;  ///< the checkpoints reached
};
ZOVU_FIELDS(VisitedRespawnPointsStorage, visitedRespawns)

/// The next respawn picks a random start point.
struct RespawnAtRandomRespawnPointComp {};
ZOVU_FIELDS(RespawnAtRandomRespawnPointComp)

/// A start point of the map.
struct SpawnPoint {
    int32_t Team = 0;
};
ZOVU_FIELDS(SpawnPoint, Team)
ZOVU_AUTHORABLE(SpawnPoint, Team)

/// A checkpoint's trigger.
struct RespawnPoint {};
ZOVU_FIELDS(RespawnPoint)
ZOVU_AUTHORABLE(RespawnPoint)

}  // namespace zovu::simulation
