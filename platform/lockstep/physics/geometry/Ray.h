#pragma once

#include <optional>

#include "platform/lockstep/math/FixedMatrix3.h"

namespace zovu::lockstep {

struct PlacedShape;

struct Ray {
    FixedVector3 Origin;
    FixedVector3 Direction;  ///< Of unit length.
    Fixed64 Length;

    constexpr FixedVector3 PointAt(Fixed64 distance) const { return Origin + RoundedScale(Direction, distance); }
};

struct RayEntry {
    Fixed64 Distance;
    FixedVector3 Normal;
};

/// Where the ray enters the shape, both of its ends included. A ray that starts inside never enters.
std::optional<RayEntry> Intersect(const Ray& ray, const PlacedShape& shape);

}  // namespace zovu::lockstep
