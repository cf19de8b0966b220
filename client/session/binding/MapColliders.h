#pragma once

#include <vector>

#include "platform/engine/render/geometry/BoundingBox.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/collision/Collider.h"
#include "platform/lockstep/frame/EntityHandle.h"

namespace zovu::lockstep {
struct MapNode;
struct SceneMap;
}  // namespace zovu::lockstep

namespace zovu::client {

/// The map's solids, for the camera and for rays: static ones on the layer `Scenery`, and entities on `Prop`. They
/// follow the predicted frame. What cannot be seen, such as an invisible wall, is left out.
class MapColliders : public engine::Component {
public:
    explicit MapColliders(const lockstep::SceneMap& map) : map_(map) {}

    /// Around the static ones.
    const engine::BoundingBox& Bounds() const { return bounds_; }

private:
    struct StaticSolid {
        int Index;
        engine::Collider* Collider;
    };

    struct MovingSolid {
        lockstep::EntityHandle Entity;
        engine::Collider* Collider;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void AddMovingSolids();
    engine::Collider& AddSolid(const lockstep::MapNode& node, engine::Layer layer);

    const lockstep::SceneMap& map_;
    engine::BoundingBox bounds_;
    std::vector<StaticSolid> staticSolids_;
    std::vector<MovingSolid> movingSolids_;
};

}  // namespace zovu::client
