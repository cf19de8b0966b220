#pragma once

#include <optional>

#include "platform/lockstep/physics/geometry/PlacedShape.h"

namespace zovu::lockstep {

/// Where one shape comes nearest to another, or sinks deepest into it.
struct Proximity {
    FixedVector3 Point;   ///< On the surface of the other shape.
    FixedVector3 Normal;  ///< Out of the other shape.
    Fixed64 Separation;   ///< Negative when they overlap.
};

/// Measures a sphere or a capsule against any shape; nothing when they are farther apart than the margin. Of equally
/// near places along a capsule it takes the one nearest to the lower end.
std::optional<Proximity> MeasureRound(const PlacedShape& round, const PlacedShape& other, Fixed64 margin);

}  // namespace zovu::lockstep
