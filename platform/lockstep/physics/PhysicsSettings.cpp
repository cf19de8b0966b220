/*
 * Finds the physics settings of a frame and translates between layer names and their indices in
 * `Layers`. Validation uses the same lookup to reject ignored pairs that name no layer.
 */
#include "platform/lockstep/physics/PhysicsSettings.h"

#include <algorithm>

#include "platform/lockstep/physics/PhysicsScene.h"

namespace zovu::lockstep {

void SurfaceMaterial::Validate(const AssetDatabase& /*assets*/) const {
    if (Friction < 0) throw ContentError("Friction: expected 0 or more");
    if (Restitution < 0 || Restitution > 1) throw ContentError("Restitution: expected 0 to 1");
}

const PhysicsSettings& PhysicsSettings::Of(const SimFrame& frame) {
    return frame.Context().Extension<PhysicsScene>().Settings();
}

std::optional<PhysicsLayer> PhysicsSettings::FindLayer(std::string_view name) const {
    // A linear search in which the first match wins, so a later duplicate cannot be found by name.
    const auto layer = std::ranges::find(Layers, name);
    if (layer == Layers.end()) return std::nullopt;
    return PhysicsLayer{static_cast<uint8_t>(layer - Layers.begin())};
}

std::string_view PhysicsSettings::LayerName(PhysicsLayer layer) const {
    // An index need not have a name: with only "Default" listed, layer 5 gives an empty view.
    return layer.Index < Layers.size() ? Layers[layer.Index] : std::string_view();
}

void PhysicsSettings::Validate(const AssetDatabase& /*assets*/) const {
    if (Layers.size() > kPhysicsLayerCount) throw ContentError("Layers: expected at most 32 names");
    for (const auto& pair : IgnoredPairs) {
        for (const std::string& name : pair) {
            if (!FindLayer(name)) throw ContentError("IgnoredPairs: expected the name of a layer, found " + name);
        }
    }
}

}  // namespace zovu::lockstep
