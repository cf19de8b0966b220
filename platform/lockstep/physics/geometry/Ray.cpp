#include "platform/lockstep/physics/geometry/Ray.h"

#include "platform/lockstep/physics/geometry/PlacedShape.h"

namespace zovu::lockstep {
namespace {

/// Whether the box is not turned, so that undoing its rotation changes nothing: a unit axis picks out a coordinate
/// exactly.
bool IsUnturned(const FixedMatrix3& rotation) {
    return rotation.Axes[0] == FixedVector3::Right() && rotation.Axes[1] == FixedVector3::Up() &&
           rotation.Axes[2] == FixedVector3::Forward();
}

std::optional<RayEntry> EnterBox(const Ray& ray, const PlacedShape& box) {
    const bool isUnturned = IsUnturned(box.Rotation);
    const FixedVector3 origin = isUnturned ? ray.Origin - box.Center : box.ToLocal(ray.Origin);
    const FixedVector3 direction = isUnturned ? ray.Direction : box.Rotation.Unrotate(ray.Direction);
    Fixed64 entry = kFixedMin;
    Fixed64 exit = ray.Length;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Fixed64 half = box.HalfExtents[axis];
        if (direction[axis] == 0) {
            if (Abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const Fixed64 farSide = direction[axis] < 0 ? -half : half;
        const Fixed64 nearDistance = (-farSide - origin[axis]) / direction[axis];
        if (nearDistance > entry) {
            entry = nearDistance;
            entryAxis = axis;
        }
        exit = Min(exit, (farSide - origin[axis]) / direction[axis]);
    }
    if (entry < 0 || entry > exit) return std::nullopt;
    const FixedVector3& axis = box.Rotation.Axes[entryAxis];
    return RayEntry{entry, direction[entryAxis] < 0 ? axis : -axis};
}

/// How far a line with a unit direction runs before it enters a sphere about the origin; negative if it has already.
std::optional<Fixed64> DistanceToSphere(const FixedVector3& start, const FixedVector3& direction, Fixed64 radius) {
    const Fixed64 toNearest = -RoundedDot(start, direction);
    const FixedVector3 nearest = start + RoundedScale(direction, toNearest);
    const int64_t halfChordSquared = (Product(radius, radius) - ExactDot(nearest, nearest)).Raw();
    if (halfChordSquared < 0) return std::nullopt;
    return toNearest - Fixed64::FromRaw(static_cast<int64_t>(IntegerSqrt(halfChordSquared)));
}

/// The height on a capsule's axis that is nearest to where a line enters the endless cylinder about that axis.
std::optional<Fixed64> EntryHeight(const FixedVector3& origin, const FixedVector3& direction,
                                   const PlacedShape& capsule) {
    const Fixed64 half = capsule.HalfExtents.Y;
    const FixedVector3 across = direction.Horizontal().Normalized();
    const auto distance = DistanceToSphere(origin.Horizontal(), across, capsule.Radius);
    if (!distance) return std::nullopt;
    if (*distance < 0) return Clamp(origin.Y, -half, half);
    return Clamp(origin.Y + direction.Y * *distance / RoundedDot(direction, across), -half, half);
}

/// A capsule is entered where the sphere at the entry height is.
std::optional<RayEntry> EnterRound(const Ray& ray, const PlacedShape& shape) {
    FixedVector3 center = shape.Center;
    if (shape.Type == ShapeType::Capsule) {
        const auto height = EntryHeight(shape.ToLocal(ray.Origin), shape.Rotation.Unrotate(ray.Direction), shape);
        if (!height) return std::nullopt;
        center += RoundedScale(shape.Rotation.Axes[1], *height);
    }
    const auto distance = DistanceToSphere(ray.Origin - center, ray.Direction, shape.Radius);
    if (!distance || *distance < 0 || *distance > ray.Length) return std::nullopt;
    return RayEntry{*distance, (ray.PointAt(*distance) - center).Normalized()};
}

}  // namespace

std::optional<RayEntry> Intersect(const Ray& ray, const PlacedShape& shape) {
    return shape.Type == ShapeType::Box ? EnterBox(ray, shape) : EnterRound(ray, shape);
}

}  // namespace zovu::lockstep
