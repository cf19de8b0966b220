#include "platform/lockstep/physics/geometry/BoxCollision.h"

#include <algorithm>

#include "platform/lockstep/physics/geometry/PatchReduction.h"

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
        : Half(box.HalfExtents), ViewerHalf(viewer.HalfExtents) {
        if (viewer.IsAxisAligned()) {
            Center = box.Center - viewer.Center;
            Rotation = box.Rotation;
            return;
        }
        Center = viewer.ToLocal(box.Center);
        for (int axis = 0; axis < 3; ++axis) Rotation.Axes[axis] = viewer.Rotation.Unrotate(box.Rotation.Axes[axis]);
    }
};

/// What the search for the separating axis needs of two boxes that does not depend on where they are. A crate shares
/// it with every tile of a floor that it stands on.
class Reaches {
public:
    /// Those of the last pair, which most often are those of the next.
    static const Reaches& Of(const RelativeBox& box) {
        static thread_local Reaches last;
        if (!last.IsFor(box)) last = Reaches(box);
        return last;
    }

    FaceAxis BestViewerFace(const RelativeBox& box) const {
        return BestFace([&](int axis) { return Abs(box.Center[axis]) - onViewerAxes_[axis] - box.ViewerHalf[axis]; });
    }

    FaceAxis BestOwnFace(const RelativeBox& box) const {
        return BestFace([&](int axis) {
            return Abs(RoundedDot(box.Center, box.Rotation.Axes[axis])) - onOwnAxes_[axis] - box.Half[axis];
        });
    }

    /// The pair of edges that separates the boxes best, if any does better than the given separation.
    EdgeAxis BestEdges(const RelativeBox& box, Fixed64 toBeat) const {
        EdgeAxis best{.Separation = toBeat};
        for (int own = 0; own < 3; ++own) {
            for (int viewerAxis = 0; viewerAxis < 3; ++viewerAxis) {
                const Edge& edge = edges_[own * 3 + viewerAxis];
                if (!edge.IsUsable) continue;
                const Fixed64 offset = RoundedDot(box.Center, edge.Axis);
                const Fixed64 scaled = Abs(offset) - edge.Reach;

                // The axis is at most one long, which settles most cases without a root.
                if (scaled <= Min(best.Separation, 0)) continue;
                const FixedVector3 normal = edge.Axis.Normalized();
                const Fixed64 separation = scaled / RoundedDot(edge.Axis, normal);
                if (separation > best.Separation) best = {own, viewerAxis, normal * Sign(offset), separation};
            }
        }
        return best;
    }

private:
    /// The cross product of an edge of each box, and how far the boxes reach along it, times its length.
    struct Edge {
        FixedVector3 Axis;
        Fixed64 Reach;
        bool IsUsable = false;
    };

    Reaches() = default;
    explicit Reaches(const RelativeBox& box) : rotation_(box.Rotation), half_(box.Half), viewerHalf_(box.ViewerHalf) {
        for (int axis = 0; axis < 3; ++axis) {
            onViewerAxes_[axis] = RoundedDot(Abs(box.Rotation.Row(axis)), box.Half);
            onOwnAxes_[axis] = RoundedDot(Abs(box.Rotation.Axes[axis]), box.ViewerHalf);
        }
        for (int own = 0; own < 3; ++own) {
            for (int viewerAxis = 0; viewerAxis < 3; ++viewerAxis)
                edges_[own * 3 + viewerAxis] = EdgeOf(box, own, viewerAxis);
        }
    }

    bool IsFor(const RelativeBox& box) const {
        const auto& [right, up, forward] = box.Rotation.Axes;
        return rotation_.Axes[0] == right && rotation_.Axes[1] == up && rotation_.Axes[2] == forward &&
               half_ == box.Half && viewerHalf_ == box.ViewerHalf;
    }

    static Edge EdgeOf(const RelativeBox& box, int own, int viewerAxis) {
        const int u = (viewerAxis + 1) % 3;
        const int v = (viewerAxis + 2) % 3;
        Edge edge;
        edge.Axis[u] = -box.Rotation.Axes[own][v];
        edge.Axis[v] = box.Rotation.Axes[own][u];
        if (RoundedDot(edge.Axis, edge.Axis) < 0.01_fx) return edge;

        const int next = (own + 1) % 3;
        const int last = (own + 2) % 3;
        edge.Reach = (ExactDot(Abs(edge.Axis), box.ViewerHalf) +
                      Product(box.Half[next], Abs(box.Rotation.Axes[last][viewerAxis])) +
                      Product(box.Half[last], Abs(box.Rotation.Axes[next][viewerAxis])))
                         .Rounded();
        edge.IsUsable = true;
        return edge;
    }

    template <class SeparationOn>
    static FaceAxis BestFace(SeparationOn separationOn) {
        const FaceAxis faces[] = {{1, separationOn(1)}, {0, separationOn(0)}, {2, separationOn(2)}};
        return std::ranges::max(faces, {}, &FaceAxis::Separation);
    }

    FixedMatrix3 rotation_{{{}, {}, {}}};  ///< Of no box, so that the first pair fills it.
    FixedVector3 half_;
    FixedVector3 viewerHalf_;
    FixedVector3 onViewerAxes_;  ///< How far the box reaches along each of the viewer's axes.
    FixedVector3 onOwnAxes_;     ///< How far the viewer reaches along each of the box's axes.
    std::array<Edge, 9> edges_;
};

/// Four corners, and one more for each side that cuts them.
struct Polygon {
    std::array<FixedVector3, 8> Corners;
    size_t Count = 0;

    void Add(const FixedVector3& corner) {
        if (Count < Corners.size()) Corners[Count++] = corner;
    }

    /// Puts into the other polygon the part in which the coordinate, times the side, is at most the limit; returns
    /// false, and leaves the other alone, when that part is the whole.
    bool ClipInto(Polygon& kept, int axis, int side, Fixed64 limit) const {
        std::array<Fixed64, 8> excess;
        bool isCut = false;
        for (size_t i = 0; i < Count; ++i) {
            excess[i] = (side > 0 ? Corners[i][axis] : -Corners[i][axis]) - limit;
            isCut |= excess[i] > 0;
        }
        if (!isCut) return false;

        kept.Count = 0;
        for (size_t i = 0, before = Count - 1; i < Count; before = i++) {
            if ((excess[before] > 0) != (excess[i] > 0)) {
                const Fixed64 t = excess[before] / (excess[before] - excess[i]);
                kept.Add(Corners[before] + RoundedScale(Corners[i] - Corners[before], t));
            }
            if (excess[i] <= 0) kept.Add(Corners[i]);
        }
        return true;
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

Polygon ReduceToFour(const Polygon& patch, const FixedVector3& normal) {
    Polygon reduced{{}, 4};
    const std::array kept = ChooseFourCorners(std::span(patch.Corners.data(), patch.Count), normal);
    for (size_t i = 0; i < kept.size(); ++i) reduced.Corners[i] = patch.Corners[kept[i]];
    return reduced;
}

Manifold CollideWithFace(const RelativeBox& box, const PlacedShape& viewer, int faceAxis, Fixed64 margin) {
    const Fixed64 side = Sign(box.Center[faceAxis]);
    // The cuts go back and forth between two polygons.
    Polygon buffers[2] = {IncidentFace(box, faceAxis, side), {}};
    Polygon* clipped = &buffers[0];
    Polygon* spare = &buffers[1];
    for (const int axis : {(faceAxis + 1) % 3, (faceAxis + 2) % 3}) {
        for (const int cutSide : {1, -1}) {
            if (clipped->ClipInto(*spare, axis, cutSide, viewer.HalfExtents[axis])) std::swap(clipped, spare);
        }
    }

    const auto separationOf = [&](const FixedVector3& corner) {
        return corner[faceAxis] * side - viewer.HalfExtents[faceAxis];
    };
    Polygon& patch = *spare;
    patch.Count = 0;
    for (size_t i = 0; i < clipped->Count; ++i) {
        if (separationOf(clipped->Corners[i]) <= margin) patch.Add(clipped->Corners[i]);
    }
    FixedVector3 normal;
    normal[faceAxis] = side;
    if (patch.Count > Manifold::kMaxPoints) patch = ReduceToFour(patch, normal);

    Manifold manifold{.Normal = viewer.Rotation.Axes[faceAxis] * side};
    const bool isAligned = viewer.IsAxisAligned();
    for (size_t i = 0; i < patch.Count; ++i) {
        FixedVector3 onFace = patch.Corners[i];
        onFace[faceAxis] = viewer.HalfExtents[faceAxis] * side;
        manifold.Add({viewer.ToWorld(onFace, isAligned), separationOf(patch.Corners[i])});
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
    const Reaches& reaches = Reaches::Of(box);
    const FaceAxis secondFace = reaches.BestViewerFace(box);
    if (secondFace.Separation > margin) return {};
    const FaceAxis firstFace = reaches.BestOwnFace(box);
    if (firstFace.Separation > margin) return {};

    const EdgeAxis edges = reaches.BestEdges(box, Max(firstFace.Separation, secondFace.Separation) + 2 * kPreference);
    if (edges.FirstAxis >= 0) return edges.Separation > margin ? Manifold{} : CollideEdges(box, second, edges);
    if (firstFace.Separation <= secondFace.Separation + kPreference)
        return CollideWithFace(box, second, secondFace.Axis, margin);

    Manifold manifold = CollideWithFace(RelativeBox(second, first), first, firstFace.Axis, margin);
    manifold.Flip();
    return manifold;
}

}  // namespace zovu::lockstep
