#include "platform/lockstep/physics/PhysicsQueries.h"

#include <tuple>

#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/geometry/Proximity.h"

namespace zovu::lockstep {

std::optional<QueryHit> Raycast(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction,
                                Fixed64 length, const QueryFilter& filter) {
    Ray ray{origin, direction.Normalized(), length};
    std::optional<QueryHit> nearest;
    size_t nearestOrder = 0;
    const PhysicsScene& scene = PhysicsScene::Of(frame);
    scene.VisitAlong(frame, ray, filter, [&](const SceneShape& shape) {
        const std::optional<RayEntry> entry = Intersect(ray, shape.Placed);
        if (!entry) return;
        // Of shapes hit at the same distance, the last in the scene's order counts, whichever the search meets first.
        const size_t order = scene.OrderOf(shape);
        if (nearest && entry->Distance == ray.Length && order < nearestOrder) return;
        ray.Length = entry->Distance;
        nearestOrder = order;
        nearest = shape.Hit(ray.PointAt(entry->Distance), entry->Normal, entry->Distance);
    });
    return nearest;
}

std::optional<QueryHit> Linecast(const SimFrame& frame, const FixedVector3& from, const FixedVector3& to,
                                 const QueryFilter& filter) {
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
    PhysicsScene::Invalidate(frame);
}

}  // namespace zovu::lockstep
