#pragma once

#include <array>
#include <span>

#include "platform/lockstep/physics/geometry/PlacedShape.h"

namespace zovu::lockstep {

struct ManifoldPoint {
    FixedVector3 Position;  ///< On the surface of the second shape.
    Fixed64 Separation;     ///< Along the normal; negative when the shapes overlap.
};

/// The patch over which two shapes touch or are about to.
struct Manifold {
    static constexpr size_t kMaxPoints = 4;

    FixedVector3 Normal;  ///< From the second shape toward the first.
    std::array<ManifoldPoint, kMaxPoints> Storage;
    size_t Count = 0;

    std::span<const ManifoldPoint> Points() const { return {Storage.data(), Count}; }
    void Add(const ManifoldPoint& point) { Storage[Count++] = point; }

    /// Describes the same patch with the two shapes swapped.
    void Flip();
};

/// The manifold has no points when the shapes are farther apart than the margin.
Manifold Collide(const PlacedShape& first, const PlacedShape& second, Fixed64 margin);

}  // namespace zovu::lockstep
