#include "platform/lockstep/physics/PhysicsQueries.h"

#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/geometry/Proximity.h"

namespace zovu::lockstep {

std::optional<QueryHit> Raycast(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction,
                                Fixed64 length, const QueryFilter& filter) {
    Ray ray{origin, direction.Normalized(), length};
    std::optional<QueryHit> nearest;
    PhysicsScene::Of(frame).VisitAlong(frame, ray, filter, [&](const SceneShape& shape) {
        const std::optional<RayEntry> entry = Intersect(ray, shape.Placed);
        if (!entry) return;
        ray.Length = entry->Distance;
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
    PhysicsScene::Of(frame).VisitAlong(frame, ray, filter, [&](const SceneShape& shape) {
        const std::optional<RayEntry> entry = Intersect(ray, shape.Placed);
        if (!entry) return;
        hits.insert(std::ranges::upper_bound(hits, entry->Distance, {}, &QueryHit::Distance),
                    shape.Hit(ray.PointAt(entry->Distance), entry->Normal, entry->Distance));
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
