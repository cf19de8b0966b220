/*
 * Computes a collider's world volume when its object's placement version has changed, and keeps
 * the collider in its layer's list exactly while it is active and enabled.
 */
#include "platform/engine/scene/collision/Collider.h"

#include "platform/engine/scene/collision/Colliders.h"

namespace zovu::engine {

const Volume& Collider::WorldVolume() const {
    const SceneObject& object = Object();
    const unsigned version = object.PlacementVersion();
    if (placementVersion_ == version) return volume_;
    placementVersion_ = version;

    QVector3D scale = object.Scale();
    // A mirrored object has a negative scale, which must not turn sizes negative: Size 6 at scale
    // -2 gives a half size of 6.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = std::abs(scale[axis]);

    volume_.Center = object.ToWorld(settings_.Center);
    volume_.Axes = {object.Right(), object.Up(), object.Forward()};
    // A sphere stays round under uneven scale: radius 0.5 at (1, 2, 3) becomes 1.5.
    volume_.Radius = settings_.Radius * std::max({scale.x(), scale.y(), scale.z()});
    volume_.HalfSize = settings_.Radius > 0 ? QVector3D() : settings_.Size * scale / 2;
    volume_.Reach = volume_.Radius + volume_.HalfSize.length();
    return volume_;
}

void Collider::OnActiveAndEnabledChanged() {
    std::vector<Collider*>& enabled = Colliders::OnLayer(settings_.Layer);
    if (IsActiveAndEnabled()) {
        enabled.push_back(this);
    } else {
        std::erase(enabled, this);
    }
}

}  // namespace zovu::engine
