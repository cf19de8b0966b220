/*
 * Answers casts and overlaps by testing each enabled collider on the wanted layers. The lists
 * belong to the application, and colliders enter and leave them through OnLayer.
 */
#include "platform/engine/scene/collision/Colliders.h"

#include <map>

#include "platform/engine/core/Application.h"

namespace zovu::engine {
namespace {

// Plain lists: most colliders fail one cheap test, which is quick enough for the few queries of a frame.
struct EnabledColliders {
    std::map<Layer, std::vector<Collider*>> ByLayer;
};

template <class Visit>
void ForEachOn(LayerMask layers, Visit visit) {
    // The lists are walked in place, so a visitor must not enable or disable colliders.
    for (const auto& [layer, colliders] : App().Get<EnabledColliders>().ByLayer) {
        if (layers.testFlag(layer)) std::ranges::for_each(colliders, visit);
    }
}

}  // namespace

std::optional<RayHit> Colliders::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    ForEachOn(layers, [&](Collider* collider) {
        // Each hit shortens the search: after one at 5, a collider first met at 8 is refused. At
        // equal distances the later one wins.
        if (const auto hit = collider->WorldVolume().Cast(ray, nearest ? nearest->Distance : maxDistance, radius)) {
            nearest = {collider, hit->Distance, ray.At(hit->Distance), hit->Normal};
        }
    });
    return nearest;
}

void Colliders::OverlapSphere(const QVector3D& center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    ForEachOn(layers, [&](Collider* collider) {
        if (collider->WorldVolume().DistanceTo(center) <= radius) found.push_back(collider);
    });
}

std::vector<Collider*>& Colliders::OnLayer(Layer layer) {
    // A layer's list is made on first use, and its reference stays valid as other layers are
    // added.
    return App().Get<EnabledColliders>().ByLayer[layer];
}

}  // namespace zovu::engine
