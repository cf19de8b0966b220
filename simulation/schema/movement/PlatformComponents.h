#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct PlatformConfig;
struct RotationConfig;

/// Moves and turns along its config's curves. Times are seconds into a curve; deltas are those of the last tick.
struct Platform {
    int32_t MovementBlockerCount = 0;
    bool ReverseXMovement = false;  ///< flips each time the curve loops
    bool ReverseYMovement = false;
    bool ReverseZMovement = false;
    ConfigRef<PlatformConfig> Config;
    Fixed64 LastRotationCurveEvaluation;
    Fixed64 RotationAccumulatedTime;
    Fixed64 XMovementAccumulatedTime;
    Fixed64 YMovementAccumulatedTime;
    Fixed64 ZMovementAccumulatedTime;
    FixedVector3 LastMovementCurveEvaluation;
    FixedVector3 PositionDelta;
    FixedVector3 PreviousPosition;
    FixedQuaternion PreviousRotation;
    FixedQuaternion RotationDelta;

    bool CanMove() const { return MovementBlockerCount == 0; }
    void ResetMovementBlockers() { MovementBlockerCount = 0; }
};
ZOVU_FIELDS(Platform, MovementBlockerCount, ReverseXMovement, ReverseYMovement, ReverseZMovement, Config,
            LastRotationCurveEvaluation, RotationAccumulatedTime, XMovementAccumulatedTime, YMovementAccumulatedTime,
            ZMovementAccumulatedTime, LastMovementCurveEvaluation, PositionDelta, PreviousPosition, PreviousRotation,
            RotationDelta)
ZOVU_AUTHORABLE(Platform, Config, PreviousRotation, RotationDelta)

/// A rotating obstacle.
struct Rotation {
    bool RandomInitialAccumulation = false;  ///< start each curve at a random time
    ConfigRef<RotationConfig> Config;
    Fixed64 XAccumulatedTime;
    Fixed64 YAccumulatedTime;
    Fixed64 ZAccumulatedTime;
    FixedVector3 InitialRotation;  ///< Euler angles at set-up
    FixedVector3 LastRotationCurveEvaluation;
};
ZOVU_FIELDS(Rotation, RandomInitialAccumulation, Config, XAccumulatedTime, YAccumulatedTime, ZAccumulatedTime,
            InitialRotation, LastRotationCurveEvaluation)
ZOVU_AUTHORABLE(Rotation, Config, RandomInitialAccumulation)

struct TransformFollower {
    EntityHandle Target;
    FixedVector3 Offset;          ///< from the target at set-up
    FixedVector3 RotationOffset;  ///< the target's Euler angles at set-up
};
ZOVU_FIELDS(TransformFollower, Target, Offset, RotationOffset)
ZOVU_AUTHORABLE(TransformFollower, Target)

}  // namespace zovu::simulation
