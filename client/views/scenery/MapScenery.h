#pragma once

#include "client/views/scenery/MapLooks.h"
#include "platform/engine/scene/Component.h"

namespace zovu::engine {
class ModelRenderer;
}

namespace zovu::client {

/// Shows a map's sky and scenery, and dresses the objects that stand for its entities and views. Its object must be
/// at the origin. The constructor and the dressing throw JsonError for a faulty look.
class MapScenery : public engine::Component {
public:
    /// The map must outlive this.
    explicit MapScenery(const lockstep::SceneMap& map);

    /// Adds a renderer to the object of a node that has a model of its own.
    engine::ModelRenderer& Dress(engine::SceneObject& object, int node,
                                 const nlohmann::ordered_json* templateLook = nullptr);

    /// The same for an entity that was created in play.
    engine::ModelRenderer& Dress(engine::SceneObject& object, const nlohmann::ordered_json& templateLook);

private:
    void OnCreate() override;

    const lockstep::SceneMap& map_;
    MapLooks looks_;
    std::shared_ptr<const engine::Model> scenery_;
};

}  // namespace zovu::client
