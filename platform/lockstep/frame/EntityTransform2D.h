#pragma once

#include "platform/lockstep/frame/types/MathFields.h"

namespace zovu::lockstep {

/// A pose on the ground plane: X and Y are the world's X and Z.
struct EntityTransform2D {
    FixedVector2 Position;
    Fixed64 Rotation;  ///< degrees of yaw
};
ZOVU_FIELDS(EntityTransform2D, Position, Rotation)
ZOVU_AUTHORABLE(EntityTransform2D, Position, Rotation)

}  // namespace zovu::lockstep
