#pragma once

#include <QPointer>
#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "client/session/binding/EntityViewBinding.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/scene/content/ObjectTemplate.h"
#include "platform/lockstep/frame/EntityOrigin.h"

namespace zovu::client {

class MapScenery;

/// Builds the objects that a map's nodes and the entity templates describe with `Look` and `View`. Those of the nodes
/// that are no entities it makes at once, nested as in the map. A faulty view is logged and left without components.
class MapViews : public engine::Component, public engine::SceneSingleton<MapViews> {
public:
    MapViews(const lockstep::SceneMap& map, MapScenery& scenery);

    /// The objects of the nodes that a path names, as in `SceneMap::FindNodes`; nodes without one are left out.
    std::vector<engine::SceneObject*> FindObjects(std::string_view pattern, int fromNode = -1) const;

    bool BindsOnPrediction(const lockstep::EntityOrigin& origin);
    /// On an inactive object. Null for an entity that shows nothing.
    EntityViewBinding* BuildEntityView(const lockstep::EntityOrigin& origin, engine::SceneObject& parent);

private:
    using Json = nlohmann::ordered_json;

    struct Recipe {
        engine::ObjectTemplate Object;
        EntityViewBinding::Settings Binding;
    };

    void OnCreate() override;

    const Recipe& RecipeOf(const Json* view, const std::string& owner);
    const Recipe& RecipeOf(const lockstep::EntityOrigin& origin);
    engine::SceneObject& BuildNode(int node, const Recipe& recipe, const Json* templateLook,
                                   engine::SceneObject& parent);
    void BuildViewsBelow(int node, engine::SceneObject& parent);

    const lockstep::SceneMap& map_;
    MapScenery& scenery_;
    std::multimap<int, int> viewsByOwner_;  // by the nearest ancestor with an object of its own, or -1
    std::vector<bool> hasLook_;             // by node: itself, or a plain node below it
    std::vector<QPointer<engine::SceneObject>> objects_;
    std::map<const Json*, Recipe> recipes_;
};

}  // namespace zovu::client
