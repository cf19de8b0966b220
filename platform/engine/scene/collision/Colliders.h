#pragma once

#include <optional>
#include <vector>

#include "platform/engine/scene/collision/Collider.h"

namespace zovu::engine {

struct RayHit {
    engine::Collider* Collider;
    float Distance;
    QVector3D Point;
    QVector3D Normal;
};

/// Questions to the enabled colliders of all scenes.
class Colliders {
public:
    /// The nearest hit. A ray ignores a collider that it starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
        return SphereCast(ray, 0, maxDistance, layers);
    }

    /// The same for a ball that moves along the ray; the hit's distance and point are those of its centre.
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers);

    /// Replaces the contents of `found`, which a caller that asks every frame keeps to spare the allocation.
    static void OverlapSphere(const QVector3D& center, float radius, LayerMask layers, std::vector<Collider*>& found);

private:
    friend class Collider;
    friend class Trigger;

    static std::vector<Collider*>& OnLayer(Layer layer);
};

}  // namespace zovu::engine
