#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::client {

/// Tells a view which node of the map it stands for: its path, its exact pose and its collider's index.
class MapNodeView : public engine::Component {
public:
    MapNodeView(const lockstep::SceneMap& map, int index) : map_(map), index_(index) {}

    /// Of the nearest node that the component's object is part of. Throws if there is none.
    static MapNodeView& Of(const engine::Component& component);

    const lockstep::MapNode& Node() const { return map_.Nodes[index_]; }
    int Index() const { return index_; }

    /// The nodes that a path such as "Floor*/Lock" names, looked up from this node as the map's own references are.
    std::vector<const lockstep::MapNode*> FindNodes(std::string_view pattern) const;
    /// The objects of those that have one. A node's entity has none until its view is bound.
    std::vector<engine::SceneObject*> FindObjects(std::string_view pattern) const;

private:
    const lockstep::SceneMap& map_;
    int index_;
};

}  // namespace zovu::client
