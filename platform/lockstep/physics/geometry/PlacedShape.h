#pragma once

#include "platform/lockstep/math/FixedMatrix3.h"
#include "platform/lockstep/physics/Shape.h"
#include "platform/lockstep/physics/geometry/Bounds.h"

namespace zovu::lockstep {

/// A shape in world space: a core, which is a box, a segment along the local Y axis or a point, and a radius about it.
struct PlacedShape {
    ShapeType Type = ShapeType::Sphere;
    FixedVector3 Center;
    FixedMatrix3 Rotation;
    FixedVector3 HalfExtents;  ///< Of the core.
    Fixed64 Radius;

    static PlacedShape Of(const Shape& shape, const FixedVector3& position, const FixedQuaternion& rotation);

    friend bool operator==(const PlacedShape&, const PlacedShape&) = default;

    FixedVector3 ToLocal(const FixedVector3& point) const { return Rotation.Unrotate(point - Center); }
    FixedVector3 ToWorld(const FixedVector3& point) const { return Center + Rotation * point; }
    /// The same for a shape that is known to be unturned.
    FixedVector3 ToLocal(const FixedVector3& point, bool isAxisAligned) const {
        return isAxisAligned ? point - Center : ToLocal(point);
    }
    FixedVector3 ToWorld(const FixedVector3& point, bool isAxisAligned) const {
        return isAxisAligned ? Center + point : ToWorld(point);
    }

    /// Whether the shape is unturned, as most of a map is. Its rotation then gives back each coordinate unchanged,
    /// within the two billion units where a ProductSum holds, and may be skipped.
    bool IsAxisAligned() const {
        constexpr FixedMatrix3 kUnturned;
        return Rotation.Axes[0] == kUnturned.Axes[0] && Rotation.Axes[1] == kUnturned.Axes[1] &&
               Rotation.Axes[2] == kUnturned.Axes[2];
    }

    /// From the centre to the upper end of a capsule's core; zero for a sphere.
    FixedVector3 HalfSegment() const { return RoundedScale(Rotation.Axes[1], HalfExtents.Y); }

    /// How far the shape reaches from its centre along a unit direction.
    Fixed64 Reach(const FixedVector3& direction) const {
        return RoundedDot(Abs(Rotation.Unrotate(direction)), HalfExtents) + Radius;
    }

    /// The index of the local axis that is most nearly parallel to a direction.
    int NearestAxis(const FixedVector3& direction) const;

    /// How far the shape reaches from its centre along each world axis, with an allowance for rounding.
    FixedVector3 WorldReach() const {
        constexpr Fixed64 kRoundingAllowance = 0.001_fx;
        // A sphere has no core to turn, and an unturned core reaches as far as its half extents.
        if (HalfExtents == FixedVector3{}) return FixedVector3::One() * (Radius + kRoundingAllowance);
        if (IsAxisAligned()) return HalfExtents + FixedVector3::One() * (Radius + kRoundingAllowance);
        const auto reachOn = [&](int axis) {
            return RoundedDot(Abs(Rotation.Row(axis)), HalfExtents) + Radius + kRoundingAllowance;
        };
        return {reachOn(0), reachOn(1), reachOn(2)};
    }
    Bounds WorldBounds(Fixed64 margin = 0) const {
        return Bounds::Around(Center, WorldReach() + FixedVector3::One() * margin);
    }
};

}  // namespace zovu::lockstep
