#include "platform/lockstep/physics/geometry/BoxCollision.h"

#include <algorithm>

namespace zovu::lockstep {
namespace {

/// By how much another axis must beat the preferred one, so that the choice does not flicker from tick to tick.
constexpr Fixed64 kPreference = 0.005_fx;

struct FaceAxis {
    int Axis = 0;
    Fixed64 Separation = kFixedMin;
};

struct EdgeAxis {
    int FirstAxis = -1;
    int SecondAxis = -1;
    FixedVector3 Normal;
    Fixed64 Separation;
};

/// One box as the other sees it, which is then centred on the origin and aligned with the axes.
struct RelativeBox {
    FixedVector3 Center;
    FixedMatrix3 Rotation;
    FixedVector3 Half;
    FixedVector3 ViewerHalf;

    RelativeBox(const PlacedShape& box, const PlacedShape& viewer)
        : Center(viewer.ToLocal(box.Center)), Half(box.HalfExtents), ViewerHalf(viewer.HalfExtents) {
        for (int axis = 0; axis < 3; ++axis) Rotation.Axes[axis] = viewer.Rotation.Unrotate(box.Rotation.Axes[axis]);
    }

    FaceAxis BestViewerFace() const {
        return BestFace([this](int axis) {
            return Abs(Center[axis]) - RoundedDot(Abs(Rotation.Row(axis)), Half) - ViewerHalf[axis];
        });
    }

    FaceAxis BestOwnFace() const {
        return BestFace([this](int axis) {
            const FixedVector3& normal = Rotation.Axes[axis];
            return Abs(RoundedDot(Center, normal)) - RoundedDot(Abs(normal), ViewerHalf) - Half[axis];
        });
    }

    /// The pair of edges that separates the boxes best, if any does better than the given separation.
    EdgeAxis BestEdges(Fixed64 toBeat) const {
        EdgeAxis best{.Separation = toBeat};
        for (int own = 0; own < 3; ++own) {
            TryEdges<0>(own, best);
            TryEdges<1>(own, best);
            TryEdges<2>(own, best);
        }
        return best;
    }

private:
    template <class SeparationOn>
    static FaceAxis BestFace(SeparationOn separationOn) {
        const FaceAxis faces[] = {{1, separationOn(1)}, {0, separationOn(0)}, {2, separationOn(2)}};
        return std::ranges::max(faces, {}, &FaceAxis::Separation);
    }

    template <int ViewerAxis>
    void TryEdges(int own, EdgeAxis& best) const {
        constexpr int kU = (ViewerAxis + 1) % 3;
        constexpr int kV = (ViewerAxis + 2) % 3;
        FixedVector3 axis;
        axis[kU] = -Rotation.Axes[own][kV];
        axis[kV] = Rotation.Axes[own][kU];
        const Fixed64 lengthSquared = RoundedDot(axis, axis);
        if (lengthSquared < 0.01_fx) return;

        const int next = (own + 1) % 3;
        const int last = (own + 2) % 3;
        const ProductSum reach = ExactDot(Abs(axis), ViewerHalf) +
                                 Product(Half[next], Abs(Rotation.Axes[last][ViewerAxis])) +
                                 Product(Half[last], Abs(Rotation.Axes[next][ViewerAxis]));
        const Fixed64 offset = RoundedDot(Center, axis);
        const Fixed64 scaled = Abs(offset) - reach.Rounded();

        // The axis is at most one long, which settles most cases without a root.
        if (scaled <= Min(best.Separation, 0)) return;
        const FixedVector3 normal = axis.Normalized();
        const Fixed64 separation = scaled / RoundedDot(axis, normal);
        if (separation > best.Separation) best = {own, ViewerAxis, normal * Sign(offset), separation};
    }
};

/// Four corners, and one more for each side that cuts them.
struct Polygon {
    std::array<FixedVector3, 8> Corners;
    size_t Count = 0;

    void Add(const FixedVector3& corner) {
        if (Count < Corners.size()) Corners[Count++] = corner;
    }

    /// The first of the corners that measure most, each measured once.
    template <class Measure>
    const FixedVector3& Greatest(Measure measure) const {
        size_t greatest = 0;
        auto most = measure(Corners[0]);
        for (size_t i = 1; i < Count; ++i) {
            const auto measured = measure(Corners[i]);
            if (most < measured) {
                greatest = i;
                most = measured;
            }
        }
        return Corners[greatest];
    }

    /// Keeps the part in which the coordinate, times the side, is at most the limit.
    void Clip(int axis, int side, Fixed64 limit) {
        std::array<Fixed64, 8> excess;
        bool isCut = false;
        for (size_t i = 0; i < Count; ++i) {
            excess[i] = (side > 0 ? Corners[i][axis] : -Corners[i][axis]) - limit;
            isCut |= excess[i] > 0;
        }
        if (!isCut) return;

        Polygon kept;
        for (size_t i = 0, before = Count - 1; i < Count; before = i++) {
            if ((excess[before] > 0) != (excess[i] > 0)) {
                const Fixed64 t = excess[before] / (excess[before] - excess[i]);
                kept.Add(Corners[before] + RoundedScale(Corners[i] - Corners[before], t));
            }
            if (excess[i] <= 0) kept.Add(Corners[i]);
        }
        *this = kept;
    }
};

/// The face of the box that is turned most directly against the viewer's face.
Polygon IncidentFace(const RelativeBox& box, int faceAxis, Fixed64 side) {
    const FixedVector3 facing = box.Rotation.Row(faceAxis);
    const int axis = std::ranges::max({0, 1, 2}, {}, [&facing](int candidate) { return Abs(facing[candidate]); });
    const auto halfEdge = [&box](int along) { return RoundedScale(box.Rotation.Axes[along % 3], box.Half[along % 3]); };
    const FixedVector3 middle = box.Center - halfEdge(axis) * (Sign(facing[axis]) * side);
    const FixedVector3 u = halfEdge(axis + 1);
    const FixedVector3 v = halfEdge(axis + 2);
    return {{middle + u + v, middle - u + v, middle - u - v, middle + u - v}, 4};
}

/// Keeps the deepest corner and the three that span the most with it.
Polygon ReduceToFour(const Polygon& patch, const FixedVector3& normal) {
    // A slight slant decides between corners that are equally deep, so that a resting box keeps the same four.
    constexpr FixedVector3 kSlant{0.031_fx, 0.023_fx, 0.013_fx};
    const FixedVector3 deepest =
        patch.Greatest([&](const FixedVector3& corner) { return RoundedDot(corner, kSlant - normal); });
    const FixedVector3 opposite =
        patch.Greatest([&](const FixedVector3& corner) { return DistanceSquared(corner, deepest); });
    const FixedVector3 across = RoundedCross(opposite - deepest, normal);
    return {{deepest, opposite, patch.Greatest([&](const FixedVector3& corner) { return RoundedDot(corner, across); }),
             patch.Greatest([&](const FixedVector3& corner) { return -RoundedDot(corner, across); })},
            4};
}

Manifold CollideWithFace(const RelativeBox& box, const PlacedShape& viewer, int faceAxis, Fixed64 margin) {
    const Fixed64 side = Sign(box.Center[faceAxis]);
    Polygon clipped = IncidentFace(box, faceAxis, side);
    for (const int axis : {(faceAxis + 1) % 3, (faceAxis + 2) % 3}) {
        clipped.Clip(axis, 1, viewer.HalfExtents[axis]);
        clipped.Clip(axis, -1, viewer.HalfExtents[axis]);
    }

    const auto separationOf = [&](const FixedVector3& corner) {
        return corner[faceAxis] * side - viewer.HalfExtents[faceAxis];
    };
    Polygon patch;
    for (size_t i = 0; i < clipped.Count; ++i) {
        if (separationOf(clipped.Corners[i]) <= margin) patch.Add(clipped.Corners[i]);
    }
    FixedVector3 normal;
    normal[faceAxis] = side;
    if (patch.Count > Manifold::kMaxPoints) patch = ReduceToFour(patch, normal);

    Manifold manifold{.Normal = viewer.Rotation.Axes[faceAxis] * side};
    for (size_t i = 0; i < patch.Count; ++i) {
        FixedVector3 onFace = patch.Corners[i];
        onFace[faceAxis] = viewer.HalfExtents[faceAxis] * side;
        manifold.Add({viewer.ToWorld(onFace), separationOf(patch.Corners[i])});
    }
    return manifold;
}

/// The middle of the edge along an axis that lies farthest in a direction, for a box about the origin.
FixedVector3 FarthestEdge(const FixedVector3& half, int along, const FixedVector3& direction) {
    FixedVector3 middle = Scale(half, {Sign(direction.X), Sign(direction.Y), Sign(direction.Z)});
    middle[along] = 0;
    return middle;
}

Manifold CollideEdges(const RelativeBox& box, const PlacedShape& viewer, const EdgeAxis& edges) {
    const FixedVector3 onBox =
        box.Center + box.Rotation * FarthestEdge(box.Half, edges.FirstAxis, box.Rotation.Unrotate(-edges.Normal));
    FixedVector3 point = FarthestEdge(viewer.HalfExtents, edges.SecondAxis, edges.Normal);

    // Slide along the viewer's edge into the plane that holds the other edge and the normal.
    const FixedVector3 plane = RoundedCross(box.Rotation.Axes[edges.FirstAxis], edges.Normal);
    const Fixed64 limit = viewer.HalfExtents[edges.SecondAxis];
    point[edges.SecondAxis] = Clamp(RoundedDot(onBox - point, plane) / plane[edges.SecondAxis], -limit, limit);

    Manifold manifold{.Normal = viewer.Rotation * edges.Normal};
    manifold.Add({viewer.ToWorld(point), edges.Separation});
    return manifold;
}

}  // namespace

Manifold CollideBoxes(const PlacedShape& first, const PlacedShape& second, Fixed64 margin) {
    const RelativeBox box(first, second);
    const FaceAxis secondFace = box.BestViewerFace();
    if (secondFace.Separation > margin) return {};
    const FaceAxis firstFace = box.BestOwnFace();
    if (firstFace.Separation > margin) return {};

    const EdgeAxis edges = box.BestEdges(Max(firstFace.Separation, secondFace.Separation) + 2 * kPreference);
    if (edges.FirstAxis >= 0) return edges.Separation > margin ? Manifold{} : CollideEdges(box, second, edges);
    if (firstFace.Separation <= secondFace.Separation + kPreference)
        return CollideWithFace(box, second, secondFace.Axis, margin);

    Manifold manifold = CollideWithFace(RelativeBox(second, first), first, firstFace.Axis, margin);
    manifold.Flip();
    return manifold;
}

}  // namespace zovu::lockstep
