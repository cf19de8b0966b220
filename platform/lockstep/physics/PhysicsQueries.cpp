/*
 * Answers rays and overlaps in two steps: the `PhysicsScene` finds shapes by their bounds and the
 * query's filter, and an exact test against the placed shape then decides. For the nearest hit,
 * the search and `NearestHit` share one `Ray`, which shrinks with each hit that is kept, so that
 * the rest of the search has less to cover. `RaycastAll` keeps its ray whole and sorts what it
 * meets. Ties are settled by the shapes' order in the scene, since a search along a ray promises
 * no order of its own.
 */
#include "platform/lockstep/physics/PhysicsQueries.h"

#include <tuple>

#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/geometry/Proximity.h"

namespace zovu::lockstep {

namespace {

/// The nearest hit of the shapes that a ray meets, in any order. It shortens the ray to that hit.
class NearestHit {
public:
    NearestHit(const PhysicsScene& scene, Ray& ray) : scene_(scene), ray_(ray) {}

    void Meet(const SceneShape& shape) {
        const std::optional<RayEntry> entry = Intersect(ray_, shape.Placed);
        if (!entry) return;
        // Of shapes hit at the same distance, the last in the scene's order counts, whichever the search meets first.
        const size_t order = scene_.OrderOf(shape);
        // Once there is a hit, the ray ends at it, so a tie shows as an entry at the ray's very
        // end; this counts on `Intersect` to report none beyond. With a hit of order 3 at distance
        // 5, order 7 at 5 replaces it, and order 4 at 5 is then dropped.
        if (nearest_ && entry->Distance == ray_.Length && order < nearestOrder_) return;
        ray_.Length = entry->Distance;
        nearestOrder_ = order;
        nearest_ = &shape;
        entry_ = *entry;
    }

    std::optional<QueryHit> Nearest() const {
        if (!nearest_) return std::nullopt;
        return nearest_->Hit(ray_.PointAt(entry_.Distance), entry_.Normal, entry_.Distance);
    }

private:
    const PhysicsScene& scene_;
    Ray& ray_;
    const SceneShape* nearest_ = nullptr;
    RayEntry entry_;
    size_t nearestOrder_ = 0;
};

}  // namespace

std::optional<QueryHit> Raycast(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction,
                                Fixed64 length, const QueryFilter& filter) {
    Ray ray{origin, direction.Normalized(), length};
    const PhysicsScene& scene = PhysicsScene::Of(frame);
    NearestHit nearest(scene, ray);
    scene.VisitAlong(frame, ray, filter, [&](const SceneShape& shape) { nearest.Meet(shape); });
    return nearest.Nearest();
}

RayBatch::RayBatch(const SimFrame& frame, const Bounds& bounds, const FixedVector3& direction,
                   const QueryFilter& filter)
    : scene_(PhysicsScene::Of(frame)), bounds_(bounds), direction_(direction.Normalized()) {
    // The filter is applied here once and not again for each ray. The pointers lead into the scene
    // and last until its next refresh.
    scene_.VisitNear(frame, bounds, filter, [&](const SceneShape& shape) { shapes_.push_back(&shape); });
}

std::optional<QueryHit> RayBatch::Raycast(const FixedVector3& origin, Fixed64 length) const {
    Ray ray{origin, direction_, length};
    // `VisitAlong` turns these rays away for the other queries, but a batch does not go through
    // it.
    if (ray.Length < 0 || ray.Direction == FixedVector3{}) return std::nullopt;
    const Bounds extent = BoundsTree::Sweep::ExtentOf(ray);
    Bounds joined = bounds_;
    joined.Include(extent);
    // Joining changes nothing for a ray that lies inside. On an axis with bounds from -10 to 10, a
    // ray from 4 to 12 raises the high end to 12 and throws, where it might otherwise miss a shape
    // that was never gathered.
    if (joined.Low != bounds_.Low || joined.High != bounds_.High)
        throw SimError("A ray of a batch leaves the place where the batch gathered its shapes.");

    NearestHit nearest(scene_, ray);
    for (const SceneShape* shape : shapes_) {
        if (shape->Extent.Overlaps(extent)) nearest.Meet(*shape);
    }
    return nearest.Nearest();
}

std::optional<QueryHit> Linecast(const SimFrame& frame, const FixedVector3& from, const FixedVector3& to,
                                 const QueryFilter& filter) {
    // For equal ends the direction is zero, and nothing is hit.
    return Raycast(frame, from, to - from, Distance(from, to), filter);
}

QueryHits RaycastAll(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction, Fixed64 length,
                     const QueryFilter& filter) {
    const Ray ray{origin, direction.Normalized(), length};
    QueryHits hits;
    ScratchVector<size_t> orders;  // of the hits' shapes in the scene, which rank hits at the same distance
    const PhysicsScene& scene = PhysicsScene::Of(frame);
    scene.VisitAlong(frame, ray, filter, [&](const SceneShape& shape) {
        const std::optional<RayEntry> entry = Intersect(ray, shape.Placed);
        if (!entry) return;
        const size_t order = scene.OrderOf(shape);
        size_t place = hits.size();
        // With hits at 2 and 5, a new one at 3 goes to place 1. At equal distance the lower order
        // comes first, whereas `Raycast` gives the hit of the highest order, so the two may name
        // different shapes.
        while (place > 0 && std::tie(hits[place - 1].Distance, orders[place - 1]) > std::tie(entry->Distance, order))
            --place;
        hits.insert(hits.begin() + static_cast<ptrdiff_t>(place),
                    shape.Hit(ray.PointAt(entry->Distance), entry->Normal, entry->Distance));
        orders.insert(orders.begin() + static_cast<ptrdiff_t>(place), order);
    });
    return hits;
}

QueryHits OverlapSphere(const SimFrame& frame, const FixedVector3& center, Fixed64 radius, const QueryFilter& filter) {
    const PlacedShape sphere{.Center = center, .Radius = radius};
    QueryHits hits;
    PhysicsScene::Of(frame).VisitNear(frame, sphere.WorldBounds(), filter, [&](const SceneShape& shape) {
        if (const auto overlap = MeasureRound(sphere, shape.Placed, 0)) {
            hits.push_back(shape.Hit(overlap->Point, overlap->Normal, overlap->Separation));
        }
    });
    return hits;
}

void RefreshColliders(const SimFrame& frame) {
    // Merely marks the scene as out of date: several calls before the next query cost one refresh.
    PhysicsScene::Invalidate(frame);
}

}  // namespace zovu::lockstep
