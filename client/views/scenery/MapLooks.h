#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/render/draw/Environment.h"
#include "platform/engine/render/model/Model.h"

namespace zovu::lockstep {
struct MapNode;
struct SceneMap;
}  // namespace zovu::lockstep

namespace zovu::client {

/// Turns the looks in a map into models, in the map's palette. A faulty look throws JsonError.
class MapLooks {
public:
    /// The map must outlive this.
    explicit MapLooks(const lockstep::SceneMap& map);

    /// An entity, or a node with a view, has a model of its own, which includes the plain nodes below it.
    static bool HasOwnModel(const lockstep::MapNode& node);

    const engine::Environment& Surroundings() const { return environment_; }

    /// All that has no model of its own, in world space.
    std::shared_ptr<const engine::Model> BuildScenery() const;

    /// In the node's space. `templateLook` stands in where the node has no look. Nodes that look alike share a model.
    std::shared_ptr<const engine::Model> ModelOfNode(int node, const nlohmann::ordered_json* templateLook = nullptr);

    /// For an entity that is created in play from a template with this look.
    std::shared_ptr<const engine::Model> ModelOfLook(const nlohmann::ordered_json& look);

private:
    struct PlacedLook {
        std::string Text;
        std::string Source;
        engine::Affine Pose;
        std::optional<engine::Shape> Shape;
    };

    static constexpr int kRoot = -1;

    PlacedLook Place(int node, const nlohmann::ordered_json& look, const engine::Affine& pose) const;
    void CollectBelow(int node, const engine::Affine& pose, std::vector<PlacedLook>& looks) const;
    std::shared_ptr<const engine::Model> Build(const std::vector<PlacedLook>& looks) const;
    std::shared_ptr<const engine::Model> Share(const std::vector<PlacedLook>& looks);

    const lockstep::SceneMap& map_;
    std::string file_;
    std::multimap<int, int> childrenOfNodes_;
    engine::Palette palette_;
    engine::Environment environment_;
    std::map<std::string, std::shared_ptr<const engine::Model>> sharedModels_;
};

}  // namespace zovu::client
