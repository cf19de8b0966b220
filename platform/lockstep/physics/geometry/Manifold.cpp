/*
 * Routes a pair of shapes to the routine that builds their contact manifold. Two boxes go to
 * CollideBoxes; in other pairs a round shape is measured against its partner, and a box that came
 * first is swapped to second place and the result flipped back. A capsule on a box tries for two
 * contacts before it settles for the single nearest point.
 */
#include "platform/lockstep/physics/geometry/Manifold.h"

#include "platform/lockstep/physics/geometry/BoxCollision.h"
#include "platform/lockstep/physics/geometry/Proximity.h"

namespace zovu::lockstep {
namespace {

/// A capsule that lies on a face would rock on a single point, so it gets both ends of the part that is over the face.
bool AddEndsOverFace(Manifold& manifold, const PlacedShape& capsule, const PlacedShape& box, const FixedVector3& normal,
                     Fixed64 margin) {
    const int faceAxis = box.NearestAxis(normal);
    const Fixed64 facing = RoundedDot(box.Rotation.Axes[faceAxis], normal);
    // Beyond about 5.7 degrees from the face's normal, as at an edge or corner, the caller keeps
    // the nearest point.
    if (Abs(facing) < 0.995_fx) return false;

    const bool isAligned = box.IsAxisAligned();
    const FixedVector3 middle = box.ToLocal(capsule.Center, isAligned);
    const FixedVector3 half = isAligned ? capsule.HalfSegment() : box.Rotation.Unrotate(capsule.HalfSegment());
    Fixed64 from = -1;
    Fixed64 to = 1;
    for (const int axis : {(faceAxis + 1) % 3, (faceAxis + 2) % 3}) {
        if (half[axis] == 0) continue;
        // Signing the edge makes the first quotient the lower bound whichever way the capsule
        // points: with middle 0.5, half -2 and extent 1, t runs from -0.25 to 0.75.
        const Fixed64 edge = box.HalfExtents[axis] * Sign(half[axis]);
        from = Max(from, (-edge - middle[axis]) / half[axis]);
        to = Min(to, (edge - middle[axis]) / half[axis]);
    }
    if (from >= to) return false;

    const Fixed64 side = Sign(facing);
    manifold.Normal = box.Rotation.Axes[faceAxis] * side;
    for (const Fixed64 t : {from, to}) {
        FixedVector3 point = middle + RoundedScale(half, t);
        // Must be read before the point is flattened onto the face, which discards its height.
        const Fixed64 separation = point[faceAxis] * side - box.HalfExtents[faceAxis] - capsule.Radius;
        point[faceAxis] = box.HalfExtents[faceAxis] * side;
        if (separation <= margin) manifold.Add({box.ToWorld(point, isAligned), separation});
    }
    return manifold.Count > 0;
}

Manifold CollideRound(const PlacedShape& round, const PlacedShape& other, Fixed64 margin) {
    Manifold manifold;
    const auto nearest = MeasureRound(round, other, margin);
    if (!nearest) return manifold;
    const bool isCapsuleOnBox = round.Type == ShapeType::Capsule && other.Type == ShapeType::Box;
    if (!isCapsuleOnBox || !AddEndsOverFace(manifold, round, other, nearest->Normal, margin)) {
        // Replaces the face normal that a failed attempt may have left behind; such an attempt has
        // added no points.
        manifold.Normal = nearest->Normal;
        manifold.Add({nearest->Point, nearest->Separation});
    }
    return manifold;
}

}  // namespace

void Manifold::Flip() {
    // Needs the normal before it is negated: with normal up and separation -0.1, a point at height
    // 2 moves to 1.9, on the first shape's surface.
    for (size_t i = 0; i < Count; ++i) Storage[i].Position += RoundedScale(Normal, Storage[i].Separation);
    Normal = -Normal;
}

Manifold Collide(const PlacedShape& first, const PlacedShape& second, Fixed64 margin) {
    if (first.Type != ShapeType::Box) return CollideRound(first, second, margin);
    if (second.Type == ShapeType::Box) return CollideBoxes(first, second, margin);
    Manifold manifold = CollideRound(second, first, margin);
    manifold.Flip();
    return manifold;
}

}  // namespace zovu::lockstep
